/*
 * Strips blanks and control characters from both ends and returns a view into the caller's text.
 */
#include "designer/document/TextTrim.h"

namespace vn {

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace vn
