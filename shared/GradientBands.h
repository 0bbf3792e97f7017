#pragma once

#include <cstdint>
#include <vector>

namespace vn {

// The platform's multiply-then-divide: a * b / c rounded to the nearest
// integer, halves away from zero.
int mulDiv(int a, int b, int c);

struct Rgb {
  int red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// One solid band of a gradient fill: columns [left, right), rows [top, bottom).
struct GradientBand {
  int left, top, right, bottom;
  Rgb color;
};

// The bands of a gradient from `from` to `to` across a width x height area:
// n bands (n >= 1) stacked vertically (rows) or side by side (columns), band i
// spanning MulDiv(i, size, n) to MulDiv(i + 1, size, n) and coloured
// from + MulDiv(i, to - from, n - 1) per channel.
std::vector<GradientBand> gradientBands(int width, int height, bool vertical, Rgb from, Rgb to, int n);

}  // namespace vn
