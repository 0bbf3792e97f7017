#pragma once

#include <string>

namespace vn {

// A leading '-' for negative values, at least one digit before the separator, exactly decimals
// digits after it, no thousands separators. When the integer part needs more than precision digits,
// scientific notation with up to precision significant digits ("1,5E20") is used instead; its
// exponent carries no '+' so that the result only holds characters a float edit accepts.
// Rounding is half away from zero on the exact binary value; precision is taken within 1..18 and
// decimals within 0..18. Infinities and NaN give "INF", "-INF" and "NAN".
std::string formatFixedPoint(double value, int precision, int decimals, char decimalSeparator);

}  // namespace vn
