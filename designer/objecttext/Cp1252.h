#pragma once

#include <string>
#include <string_view>

namespace vn {

// Files carry Windows-1252; wide string values carry UTF-16. A wide string put
// into an 8-bit property loses the characters Windows-1252 lacks ("?").
std::u16string cp1252ToUtf16(std::string_view bytes);
char16_t cp1252ToUnit(unsigned char byte);
std::string utf16ToCp1252(std::u16string_view units);

}  // namespace vn
