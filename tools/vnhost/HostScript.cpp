/*
 * Reads a script file whole and splits it into lines. Every line holding a character other than
 * space or tab is recorded as a statement, with its 1-based line number and the column of its
 * first such character. `load` keeps only the part of the path after the last '/' as the source
 * name.
 */
#include "tools/vnhost/HostScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vn {

HostScript HostScript::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  const auto slash = path.find_last_of('/');
  return fromText(slash == std::string::npos ? path : path.substr(slash + 1), text.str());
}

HostScript HostScript::fromText(std::string sourceName, const std::string& text) {
  HostScript script;
  script.sourceName = std::move(sourceName);
  std::size_t start = 0;
  // Empty text yields no lines. A final '\n' does not add an empty last line, because `start` then
  // equals the size.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Drops a carriage return so CRLF files give the same lines as LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    script.lines.push_back(std::move(line));
    start = end + 1;
  }
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    const auto first = script.lines[i].find_first_not_of(" \t");
    if (first != std::string::npos) script.statements.push_back({static_cast<int>(i + 1), static_cast<int>(first + 1)});
  }
  return script;
}

}  // namespace vn
