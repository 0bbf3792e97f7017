/*
 * Tests rotatedPlacement on a 100 x 20 pixel text. For each angle it gives the offset of the
 * text's start point and the size of the rotated bounding box, one case per quadrant and on the
 * axes. Every figure is truncated, not rounded.
 */
#include "shared/RotatedText.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(RotatedText, OffsetsAndBoxPerQuadrant) {
  // Text 100 x 20 pixels.
  struct Case {
    int degrees, left, top, width, height;
  };
  const Case cases[] = {
      {90, 0, 100, 0 + 20, 100 + 0},  // trunc(cos 90 * 100) is 0 (6e-15)
      {30, 0, 49, 86 + 9, 49 + 17},   // sin 30 * 100 = 49.999...: the fraction is dropped
      {180, 100, 20, 100, 20},        {135, 70, 84, 70 + 14, 70 + 14},  // 70.71 + 14.14 = 84.85
      {270, 20, 0, 20, 100},          {225, 84, 14, 84, 84},
      {300, 17, 0, 50 + 17, 86 + 10}, {360, 0, 0, 100, 20},
  };
  for (const Case& c : cases) {
    RotatedPlacement p = rotatedPlacement(c.degrees, 100, 20);
    EXPECT_EQ(p.left, c.left) << c.degrees;
    EXPECT_EQ(p.top, c.top) << c.degrees;
    EXPECT_EQ(p.width, c.width) << c.degrees;
    EXPECT_EQ(p.height, c.height) << c.degrees;
  }
}

}  // namespace
}  // namespace vn
