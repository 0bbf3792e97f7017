#pragma once

#include <string>
#include <string_view>

namespace vn {

// Registry names compare without regard to case, as on Windows. Names are
// Windows-1252 bytes, so the accented capitals of that code page fold as well.
std::string foldName(std::string_view name);
bool namesEqual(std::string_view a, std::string_view b);

}  // namespace vn
