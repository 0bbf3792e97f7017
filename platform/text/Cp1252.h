#pragma once

#include <string>
#include <string_view>

namespace vn {

// Files, the wire and the core carry Windows-1252; wide string values and Qt
// carry UTF-16. Characters that Windows-1252 lacks come back as "?" (one for a
// surrogate pair). The five codes the code page leaves undefined map to the C1
// controls of the same number, as Windows maps them.
std::u16string cp1252ToUtf16(std::string_view bytes);
char16_t cp1252ToUnit(unsigned char byte);
std::string utf16ToCp1252(std::u16string_view units);

}  // namespace vn
