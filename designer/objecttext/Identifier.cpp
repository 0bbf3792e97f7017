/*
 * Checks identifier syntax. `start` is true at the start of each dotted segment, so an empty
 * string, a trailing dot or a leading digit fails ("a.b" passes, "a." fails).
 */
#include "designer/objecttext/Identifier.h"

namespace vn {

bool isIdentifier(std::string_view s, bool dotted) {
  bool start = true;
  for (char c : s) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (start) {
      if (!letter) return false;
      start = false;
    } else if (dotted && c == '.') {
      start = true;
    } else if (!letter && !(c >= '0' && c <= '9')) {
      return false;
    }
  }
  return !start;
}

}  // namespace vn
