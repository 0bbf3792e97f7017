/*
 * Tests formatFixedPoint(value, precision, decimals, separator). It writes a value with a fixed
 * number of decimals after rounding to a number of significant digits, and it switches to
 * scientific notation when the value is too large. Every suite runs once per separator; expected
 * texts use '#' for the separator and are passed through localized.
 */
#include "controls/FixedPointFormat.h"

#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
  double value;
  int precision;
  int decimals;
  const char* expected;
};

class FixedPointFormat : public testing::TestWithParam<char> {};

// Precision limits the significant digits before the decimals are padded, so 12.345 with three
// digits becomes 12.3 and is written 12#30. A negative value that rounds to zero loses its sign,
// and 30 decimals are cut to 18.
TEST_P(FixedPointFormat, FormatsByPrecisionAndDecimals) {
  const char separator = GetParam();
  const FormatCase cases[] = {
      {3, 15, 2, "3#00"},
      {0, 15, 2, "0#00"},
      {-0.0, 15, 2, "0#00"},
      {-7, 15, 2, "-7#00"},
      {3, 15, 0, "3"},
      {1234.5678, 15, 2, "1234#57"},
      {0.0001, 15, 4, "0#0001"},
      {1e-10, 15, 2, "0#00"},
      {-0.001, 15, 2, "0#00"},
      {2147483647, 15, 2, "2147483647#00"},
      {-2147483648.0, 15, 2, "-2147483648#00"},
      {12.345, 3, 2, "12#30"},
      {123.456, 3, 2, "123#00"},
      {123456789012345.67, 15, 2, "123456789012346#00"},
      {0.5, 15, 30, "0#500000000000000000"},
      {3.7, 0, 2, "4#00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vn::formatFixedPoint(c.value, c.precision, c.decimals, separator), localized(c.expected, separator))
        << c.value << " P" << c.precision << " D" << c.decimals;
}

// Ties are judged on the stored double. 1.005 is stored just below the half and gives 1#00, while
// 0.005 is stored just above it and gives 0#01. -0.005 keeps its sign and gives -0#01.
TEST_P(FixedPointFormat, RoundsHalvesAwayFromZeroOnTheExactBinaryValue) {
  const char separator = GetParam();
  const FormatCase cases[] = {
      {0.125, 15, 2, "0#13"},  // exactly representable tie
      {-0.125, 15, 2, "-0#13"}, {2.5, 15, 0, "3"},           {-2.5, 15, 0, "-3"},      {0.375, 15, 2, "0#38"},
      {9.5, 15, 0, "10"},       {999.999, 15, 2, "1000#00"}, {0.005, 15, 2, "0#01"},  // stored slightly above the half
      {1.005, 15, 2, "1#00"},                                                         // stored slightly below the half
      {2.675, 15, 2, "2#67"},   {0.95, 15, 1, "0#9"},        {-0.005, 15, 2, "-0#01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vn::formatFixedPoint(c.value, c.precision, c.decimals, separator), localized(c.expected, separator))
        << c.value << " D" << c.decimals;
}

// Scientific form starts once the integer part needs more digits than the precision allows,
// including after rounding: 999999999999999.5 rounds to 16 digits and becomes 1E15. Trailing zeros
// of the mantissa are dropped and decimals no longer apply, so 1234 with precision 3 gives 1#23E3.
TEST_P(FixedPointFormat, SwitchesToScientificWhenTheIntegerPartExceedsThePrecision) {
  const char separator = GetParam();
  const FormatCase cases[] = {
      {1e20, 15, 2, "1E20"},
      {1.5e20, 15, 2, "1#5E20"},
      {-1.5e20, 15, 2, "-1#5E20"},
      {1e15, 15, 2, "1E15"},
      {999999999999999.0, 15, 2, "999999999999999#00"},
      {999999999999999.5, 15, 2, "1E15"},
      {1234567890123456789.0, 15, 2, "1#23456789012346E18"},
      {1234, 3, 2, "1#23E3"},
      {1250, 3, 0, "1#25E3"},
      {1e308, 15, 2, "1E308"},
      {34, 1, 2, "3E1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vn::formatFixedPoint(c.value, c.precision, c.decimals, separator), localized(c.expected, separator))
        << c.value << " P" << c.precision;
}

TEST_P(FixedPointFormat, NamesNonFiniteValues) {
  const char separator = GetParam();
  // Infinities and NaN are written as words, so the separator plays no part.
  EXPECT_EQ(vn::formatFixedPoint(std::numeric_limits<double>::infinity(), 15, 2, separator), "INF");
  EXPECT_EQ(vn::formatFixedPoint(-std::numeric_limits<double>::infinity(), 15, 2, separator), "-INF");
  EXPECT_EQ(vn::formatFixedPoint(std::numeric_limits<double>::quiet_NaN(), 15, 2, separator), "NAN");
}

INSTANTIATE_TEST_SUITE_P(BothLocales, FixedPointFormat, testing::Values(GermanSeparator, EnglishSeparator));

}  // namespace
