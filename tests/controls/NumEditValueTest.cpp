/*
 * Tests the pure functions beneath the numeric edit. FormatValue and TextToValue turn a number
 * into text and back under a precision, a unit and a separator. StripUnit, ClampValue and
 * roundToIncrement prepare the read value. gaugeBar, gaugeColor, gaugeDragValue and the trackBar
 * functions map values to pixels and track positions and back. Expected texts are written with ','
 * and converted by local() for each separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/NumEditGauge.h"
#include "controls/NumEditValue.h"

namespace vn {
namespace {

// Texts are written with ',' and turned into the locale's separator.
std::string local(std::string s, char sep) {
  // Only ',' is replaced; a '.' in an expectation stays a point in both suites.
  for (char& c : s)
    if (c == ',') c = sep;
  return s;
}

class BothLocales : public testing::TestWithParam<char> {};

struct FormatCase {
  double value;
  int precision;
  const char* unit;
  const char* text;
};

TEST_P(BothLocales, FormatValue) {
  const char sep = GetParam();
  // Precision -1 gives about four significant digits and switches to an exponent without '+' or
  // leading zeros for large or tiny values, as 12345678 gives "1,235E7" and 99999 gives "1E5",
  // while 1000 and 0.00012 stay in plain form. Precision 0 turns -0.5 into "-1".
  const FormatCase cases[] = {
      {1.5, 2, "", "1,50"},   {1.23456, -1, "", "1,235"},    {3, 2, "mm", "3,00 mm"},    {-0.5, 0, "", "-1"},
      {0, 6, "", "0,000000"}, {12345678, -1, "", "1,235E7"}, {0.000001, -1, "", "1E-6"}, {0.00012, -1, "", "0,00012"},
      {1000, -1, "", "1000"}, {-2.5, -1, "kg", "-2,5 kg"},   {0, -1, "", "0"},           {99999, -1, "", "1E5"},
  };
  // The locale field is the separator under test, so each value is checked in both forms.
  for (const auto& c : cases)
    EXPECT_EQ(FormatValue(c.value, {c.precision, c.unit, sep}), local(c.text, sep))
        << c.value << " precision " << c.precision;
}

struct ReadCase {
  const char* text;
  const char* unit;
  std::optional<double> value;
};

// Both separators are read whatever the locale. Empty text and a lone "-" read as 0, while blanks
// only, a lone separator with a sign, a second separator or an inner '-' fail. A blank between
// digits is skipped, so "12 3" gives 123.
TEST_P(BothLocales, TextToValueTakesBothSeparatorsAndFailsOnNonNumbers) {
  const char sep = GetParam();
  // huge has 400 nines, beyond the range of double, so it must fail; tiny is a positive value too
  // small for a double and must read as 0.
  const std::string huge(400, '9'), tiny = "0," + std::string(400, '0') + "1";
  const ReadCase cases[] = {
      {"1.5", "", 1.5},
      {"1,5", "", 1.5},
      {"3,00 mm", "mm", 3.0},
      {"", "", 0.0},
      {"-", "", 0.0},
      {",5", "", 0.5},
      {"5,", "", 5.0},
      {"   ", "", std::nullopt},
      {"abc", "", std::nullopt},
      {"1,2,3", "", std::nullopt},
      {",-", "", std::nullopt},
      {"+,", "", std::nullopt},
      {"1-2", "", std::nullopt},
      {"12 3", "", 123.0},
      {"7 cm", "mm", 7.0},
      {"4mm", "mm", std::nullopt},
      {"12mm", "mm", 12.0},
      {"99999999999999999999999999", "", 1e26},
      {huge.c_str(), "", std::nullopt},  // beyond double
      {tiny.c_str(), "", 0.0},
  };
  for (const auto& c : cases) {
    // The precision stays 2 here; only the unit and the separator change from case to case.
    auto got = TextToValue(local(c.text, sep), {2, c.unit, sep});
    EXPECT_EQ(got.has_value(), c.value.has_value()) << c.text;
    // The value is compared only when both sides hold one; a mismatch in presence was already
    // reported by the line before.
    if (got && c.value) EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(NumEdit, BothLocales, testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

TEST(NumEdit, StripUnitFindsTheUnitFromThirdPositionOrCutsAtTheFirstBlank) {
  // The unit is found only from the third character on, so "12mm" loses it but "mm" alone is kept.
  // Without the unit, the text is cut at the first blank after the first character: "5 x" gives
  // "5", and " 5" stays as it is.
  EXPECT_EQ(StripUnit("3,00 mm", "mm"), "3,00");
  EXPECT_EQ(StripUnit("12mm", "mm"), "12");
  EXPECT_EQ(StripUnit("mm", "mm"), "mm");
  EXPECT_EQ(StripUnit("5 x", "mm"), "5");
  EXPECT_EQ(StripUnit(" 5", "mm"), " 5");
  EXPECT_EQ(StripUnit("anything", ""), "anything");
}

TEST(NumEdit, ClampValueByTheEnabledLimits) {
  // The brace pairs give the two checks first and then min and max; a limit whose check is off has
  // no effect.
  EXPECT_EQ(ClampValue(2, {true, true, 5, 10}), 5);
  EXPECT_EQ(ClampValue(12, {true, true, 5, 10}), 10);
  EXPECT_EQ(ClampValue(12, {true, false, 5, 10}), 12);
  EXPECT_EQ(ClampValue(-3, {false, true, 5, 10}), -3);
  // 7.4 / 2.5 = 2.96, which rounds to 3 steps, so 7.5; an increment of 0 leaves the value
  // unchanged.
  EXPECT_EQ(roundToIncrement(7.4, 2.5), 7.5);
  EXPECT_EQ(roundToIncrement(7.4, 0), 7.4);
}

TEST(NumEditGauge, AroundTheCentreTheBarRunsFromValueToCentreInTheMiddleColour) {
  // Client width 101: usable width 100, so positions are percentages + 1.
  GaugeBar bar = gaugeBar(25, {0, 100}, 50, 101);
  // With a centre of 50, the bar runs from value 25 to the centre. Its colour fraction counts the
  // distance from the centre on a 0..256 scale.
  EXPECT_TRUE(bar.drawn);
  EXPECT_EQ(bar.x1, 26);
  EXPECT_EQ(bar.x2, 51);
  EXPECT_EQ(bar.centerX, 51);
  EXPECT_EQ(bar.fraction, 129);  // (50-25)*256/(50-0)+1
  // The fraction 128 gives the mix half way between the two colours, and 256 gives the second
  // colour exactly.
  EXPECT_EQ(gaugeColor(0x000000, 0xFFFFFF, 128), 0x7F7F7F);
  EXPECT_EQ(gaugeColor(0x0000FF, 0xFF0000, 256), 0xFF0000);
  // A value on the centre leaves no bar to draw.
  EXPECT_FALSE(gaugeBar(50, {0, 100}, 50, 101).drawn);
}

TEST(NumEditGauge, WithoutCentreFromTheLeftAndEmptyBoundsUseTheRange100) {
  // Centre 0 means no centre, so the bar starts at the left edge. Empty bounds count as the range
  // 0..100, so 50 reaches x=51.
  GaugeBar bar = gaugeBar(50, {0, 0}, 0, 101);
  EXPECT_EQ(bar.x1, 0);
  EXPECT_EQ(bar.x2, 51);
  EXPECT_FALSE(bar.centerX);
  EXPECT_EQ(gaugeBar(1000, {0, 100}, 0, 101).x2, 100);        // never past the end
  EXPECT_EQ(gaugeBar(1000, {0, 100}, 0, 101).fraction, 256);  // colour stays at the end colour
  // GaugeBounds::of takes the second pair when the first pair is 0,0, and the first pair
  // otherwise.
  EXPECT_EQ(GaugeBounds::of(0, 0, 5, 10).lo, 5);
  EXPECT_EQ(GaugeBounds::of(1, 2, 5, 10).hi, 2);
}

TEST(NumEditGauge, DraggingMapsTheMouseAndRoundsToTheGaugeIncrement) {
  // The mouse x is clamped to the bounds, so -5 gives 0; 46 with increment 10 rounds to 50.
  EXPECT_EQ(gaugeDragValue(-5, 102, {0, 100}, 0), 0);
  EXPECT_EQ(gaugeDragValue(49, 102, {0, 100}, 0), 50);
  EXPECT_EQ(gaugeDragValue(46, 102, {0, 100}, 10), 50);
  // Empty bounds give no value, while a gauge of width 0 still gives one.
  EXPECT_FALSE(gaugeDragValue(10, 102, {0, 0}, 0));
  EXPECT_TRUE(gaugeDragValue(10, 0, {0, 100}, 0));  // a gauge without width does not divide by zero
}

TEST(NumEditGauge, TrackBarPositionAndValueStayInTheirRanges) {
  // The value maps onto 0..1000 over min..max and is clamped, so 50 gives 1000 and -1 gives 0; an
  // empty range counts as 0..100, so 7 gives 70.
  EXPECT_EQ(trackBarPosition(5, 0, 10), 500);
  EXPECT_EQ(trackBarPosition(50, 0, 10), 1000);
  EXPECT_EQ(trackBarPosition(-1, 0, 10), 0);
  EXPECT_EQ(trackBarPosition(7, 0, 0), 70);  // an empty range counts as 100
  // Position over track width is scaled back to min..max and clamped. 33/100 of 10 with increment
  // 1 gives 3. An empty range or a track width of 0 gives 0.
  EXPECT_EQ(trackBarValue(50, 100, 0, 10, 0), 5);
  EXPECT_EQ(trackBarValue(150, 100, 0, 10, 0), 10);
  EXPECT_EQ(trackBarValue(-3, 100, 0, 10, 0), 0);
  EXPECT_EQ(trackBarValue(33, 100, 0, 10, 1), 3);
  EXPECT_EQ(trackBarValue(40, 100, 0, 0, 0), 0);
  EXPECT_EQ(trackBarValue(40, 0, 0, 10, 0), 0);
}

}  // namespace
}  // namespace vn
