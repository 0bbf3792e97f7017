#pragma once

#include <string>
#include <vector>

namespace vn {

// A script as the simulator plays it: every non-empty line is a statement.
struct HostScript {
  struct Statement {
    int line;    // from 1
    int column;  // first non-blank character, from 1
  };

  std::string sourceName;
  std::vector<std::string> lines;  // without line ends
  std::vector<Statement> statements;

  // Throws std::runtime_error when the file cannot be read.
  static HostScript load(const std::string& path);
  static HostScript fromText(std::string sourceName, const std::string& text);
};

}  // namespace vn
