#pragma once

#include <cstdint>

namespace vn {

// The 10-byte 80-bit floating-point format of the binary stream, little-endian.
void doubleToExtended(double value, std::uint8_t out[10]);
double extendedToDouble(const std::uint8_t in[10]);

}  // namespace vn
