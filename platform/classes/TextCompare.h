#pragma once

#include <string>
#include <string_view>

namespace vn {

// Identifiers of the language compare without regard to ASCII letter case.
bool sameText(std::string_view a, std::string_view b);

// The key under which sameText considers texts equal: ASCII letters lowered.
std::string foldedText(std::string_view text);

}  // namespace vn
