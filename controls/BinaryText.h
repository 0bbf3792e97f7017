#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// The lowest Count bits of Value as '0'/'1', most significant first; empty unless 1 <= Count <= 32.
std::string IntToBin(std::int32_t Value, int Count);

// Reads from the last character towards the first with weights 1, 2, 4...; the first character that
// is neither '0' nor '1' ends the reading. Empty texts and texts longer than 32 characters give 0.
std::int32_t BinToInt(std::string_view Text);

}  // namespace vn
