#pragma once

#include <string>

namespace vn {

// Floating-point spellings of object text, with "." whatever the locale.
// Fixed: 16 significant digits and 18 after the point (1.5 -> 1.500000000000000000);
// values of 1E16 and above in exponent form (1.000000000000000E+0016).
// General: up to 15 significant digits, no trailing zeros, exponent form below
// 0.00001 and from 1E15 on (1E20, 1.5E-6).
// Both throw ObjectTextError for NaN and infinities, which no reader accepts.
std::string fixedFloatText(double value);
std::string generalFloatText(double value);

}  // namespace vn
