#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// Skips leading blanks, takes one optional sign and the digits up to the first non-digit; a text
// without digits gives 0. Values beyond the 32-bit range stick at its bounds.
std::int32_t readLenientInteger(std::string_view text);

// One to eight significant hexadecimal digits in either case, taken as a 32-bit pattern
// ("FFFFFFFF" is -1). Anything else throws ConversionError with the text shown after '$'.
std::int32_t readHexInteger(std::string_view text);

// Optional sign, digits with at most one decimal separator (at least one digit in all), optional
// exponent 'E'/'e' with optional sign and at least one digit. Anything else, and values beyond the
// range of a double, throw ConversionError; values too small for a double give 0.
double readFloat(std::string_view text, char decimalSeparator);

// Upper-case hexadecimal of the 32-bit pattern, zero-padded to digits; when longer, only the
// last digits characters are kept.
std::string formatHex(std::int32_t value, int digits);

std::string formatDecimal(std::int32_t value);

// Nearest integer, halves to the even neighbour; NaN gives 0 and values beyond the 32-bit range
// stick at its bounds.
std::int32_t roundHalfEven(double value);

}  // namespace vn
