/*
 * Converts between double and the 80-bit extended format: a 64-bit mantissa with an explicit
 * leading bit, a 15-bit exponent biased by 16383 and a sign bit, all little-endian. For example,
 * 1.0 gives frexp values 0.5 and e=1, so the mantissa is 0x8000000000000000 and the exponent is
 * 16383. Zero keeps only its sign.
 */
#include "designer/objecttext/ExtendedFloat.h"

#include <cmath>
#include <limits>

namespace vn {

void doubleToExtended(double value, std::uint8_t out[10]) {
  std::uint64_t mantissa = 0;
  std::uint16_t exponent = 0;
  std::uint16_t sign = std::signbit(value) ? 0x8000 : 0;
  if (std::isnan(value)) {
    exponent = 0x7FFF;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = 0x7FFF;
    mantissa = 0x8000000000000000ull;
  } else if (value != 0) {
    int e = 0;
    double m = std::frexp(std::fabs(value), &e);  // m in [0.5, 1)
    mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
    exponent = static_cast<std::uint16_t>(e - 1 + 16383);
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  std::uint16_t top = sign | exponent;
  out[8] = static_cast<std::uint8_t>(top);
  out[9] = static_cast<std::uint8_t>(top >> 8);
}

double extendedToDouble(const std::uint8_t in[10]) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  int top = in[8] | in[9] << 8;
  bool negative = top & 0x8000;
  int exponent = top & 0x7FFF;
  double value;
  // The maximum exponent means infinity when the mantissa is zero apart from its top bit. Any
  // other mantissa means NaN. Exponent 0 is scaled as 1, which keeps denormals in range.
  if (exponent == 0x7FFF) {
    value = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  } else {
    value = std::ldexp(static_cast<double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
  }
  return negative ? -value : value;
}

}  // namespace vn
