/*
 * Splits an area into n strips whose edges and colours are both computed with mulDiv, so the
 * strips tile the area exactly and the colour steps are rounded evenly.
 */
#include "shared/GradientBands.h"

#include <cstdlib>

namespace vn {

int mulDiv(int a, int b, int c) {
  // A zero divisor returns -1 instead of dividing.
  if (c == 0) return -1;
  // Multiplying in 64 bits means a * b cannot overflow before the division.
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  // The magnitude is rounded first and the sign applied afterwards, so halves go away from zero:
  // mulDiv(1, 5, 2) = 3 and mulDiv(-1, 5, 2) = -3.
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::vector<GradientBand> gradientBands(int width, int height, bool vertical, Rgb from, Rgb to, int n) {
  std::vector<GradientBand> bands;
  if (n < 1) return bands;
  bands.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    GradientBand band{0, 0, width, height, from};
    if (vertical) {
      // Band i ends where band i + 1 starts, using the same call, so there is no gap or overlap:
      // height 10 with n = 3 gives rows 0-3, 3-7 and 7-10.
      band.top = mulDiv(i, height, n);
      band.bottom = mulDiv(i + 1, height, n);
    } else {
      band.left = mulDiv(i, width, n);
      band.right = mulDiv(i + 1, width, n);
    }
    // A single band keeps `from`, since there is no n - 1 to divide by; with n = 3 and red going
    // from 0 to 255, the bands get 0, 128 and 255.
    if (n >= 2) {
      band.color = {from.red + mulDiv(i, to.red - from.red, n - 1),
                    from.green + mulDiv(i, to.green - from.green, n - 1),
                    from.blue + mulDiv(i, to.blue - from.blue, n - 1)};
    }
    bands.push_back(band);
  }
  return bands;
}

}  // namespace vn
