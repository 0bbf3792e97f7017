/*
 * Tests mulDiv, which computes a*b/c rounded to the nearest integer, and gradientBands, which
 * splits a width-by-height area into bands stacked as rows (true) or laid side by side as columns
 * (false), each band with a colour stepped evenly from a start colour to an end colour.
 */
#include "shared/GradientBands.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

// Halves round away from zero for both signs: 1*5/2 = 2.5 gives 3, and 5*-51/10 = -25.5 gives -26.
// A zero divisor is expected to give -1.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  const Case cases[] = {
      {1, 5, 2, 3},    {1, -5, 2, -3},    {1, 7, 3, 2},  {2, 7, 3, 5}, {1, 100, 3, 33},
      {2, 100, 3, 67}, {5, -51, 10, -26}, {0, 10, 7, 0}, {7, 7, 7, 7}, {1, 1, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(GradientBands, SplitRowsByRoundedMulDiv) {
  // 10 rows in 4 bands: MulDiv gives the edges 0, 3 (2.5 rounded up), 5, 8 (7.5), 10.
  auto bands = gradientBands(7, 10, true, {0, 0, 0}, {90, 0, 255}, 4);
  ASSERT_EQ(bands.size(), 4u);
  const int edges[] = {0, 3, 5, 8, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bands[i].top, edges[i]);
    EXPECT_EQ(bands[i].bottom, edges[i + 1]);
    EXPECT_EQ(bands[i].left, 0);
    EXPECT_EQ(bands[i].right, 7);
  }
  // Channel steps: MulDiv(i, 90, 3) = 0, 30, 60, 90; MulDiv(i, 255, 3) = 0, 85, 170, 255.
  EXPECT_EQ(bands[1].color, (Rgb{30, 0, 85}));
  EXPECT_EQ(bands[3].color, (Rgb{90, 0, 255}));
}

// With false the bands split the width. Colours also step downwards: red goes 200, 100, 0, which
// is half of the -200 difference per band.
TEST(GradientBands, NegativeDifferencesAndColumns) {
  auto bands = gradientBands(5, 3, false, {200, 100, 0}, {0, 0, 0}, 3);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].color, (Rgb{200, 100, 0}));
  EXPECT_EQ(bands[1].color, (Rgb{100, 50, 0}));
  EXPECT_EQ(bands[2].color, (Rgb{0, 0, 0}));
  EXPECT_EQ(bands[1].left, 2);   // MulDiv(1, 5, 3) = 1.67 -> 2
  EXPECT_EQ(bands[1].right, 3);  // MulDiv(2, 5, 3) = 3.33 -> 3
  EXPECT_EQ(bands[1].top, 0);
  EXPECT_EQ(bands[1].bottom, 3);
}

// A single band covers the whole area and takes the start colour, not the end one.
TEST(GradientBands, OneBandHasTheStartColour) {
  auto bands = gradientBands(4, 4, true, {1, 2, 3}, {200, 200, 200}, 1);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].color, (Rgb{1, 2, 3}));
  EXPECT_EQ(bands[0].bottom, 4);
}

}  // namespace
}  // namespace vn
