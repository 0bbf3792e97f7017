#pragma once

#include <string>
#include <string_view>

namespace vn {

// Windows-1252 bytes as UTF-8; the five codes the code page leaves undefined
// become U+FFFD.
std::string utf8FromCp1252(std::string_view bytes);

}  // namespace vn
