#pragma once

#include <string_view>

namespace vn {

// Identifiers of the language compare without regard to ASCII letter case.
bool sameText(std::string_view a, std::string_view b);

}  // namespace vn
