/*
 * A source name and a line, compared member by member when breakpoints are looked up.
 */
#pragma once

#include <string>

namespace vn {

struct TSourcePosition {
  std::string SourceName;
  int Line = 0;

  bool operator==(const TSourcePosition&) const = default;
};

}  // namespace vn
