#pragma once

#include <string_view>

namespace vn {

// Blanks and control characters (codes 0 to 32) count as white space; bytes of
// 128 and above are letters of the code page, not white space.
constexpr bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimBlanks(std::string_view text);

}  // namespace vn
