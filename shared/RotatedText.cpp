/*
 * The start corner and bounding box of rotated text, with one formula for each quadrant of the
 * angle; every term is truncated toward zero on its own.
 */
#include "shared/RotatedText.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace vn {

namespace {
double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }
int trunc(double x) { return static_cast<int>(std::trunc(x)); }
}  // namespace

RotatedPlacement rotatedPlacement(int a, int w, int h) {
  const double s = std::sin(rad(a)), c = std::cos(rad(a));
  RotatedPlacement p;
  // The quadrant decides which corner the text starts from; up to 90 degrees the text only moves
  // down, by the height its rotated width rises.
  if (a <= 90) {
    p.top = trunc(s * w);
  } else if (a <= 180) {
    p.left = trunc(-c * w);
    p.top = trunc(s * w + std::cos(rad(180 - a)) * h);
  } else if (a <= 270) {
    p.left = trunc(-c * w + std::sin(rad(a - 180)) * h);
    p.top = trunc(std::sin(rad(270 - a)) * h);
  } else {
    p.left = trunc(std::sin(rad(360 - a)) * h);
  }
  // The box adds the projections of both sides: at 90 degrees with w 100 and h 20, it is 20 wide
  // and 100 high.
  p.width = std::abs(trunc(c * w)) + std::abs(trunc(s * h));
  p.height = std::abs(trunc(s * w)) + std::abs(trunc(c * h));
  return p;
}

}  // namespace vn
