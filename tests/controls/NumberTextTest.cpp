/*
 * Tests the number helpers the controls use to read and write text. readLenientInteger takes
 * whatever integer starts a text and saturates at the int32 range. readHexInteger and readFloat
 * accept only a complete number and otherwise throw ConversionError with a fixed message.
 * formatHex and roundHalfEven go the other way, from numbers to text and from double to int32. In
 * the float patterns '#' marks the separator under test, which localized() fills in for both
 * separators.
 */
#include "controls/ConversionError.h"
#include "controls/NumberText.h"

#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(ReadLenientInteger, StopsAtTheFirstNonDigit) {
  // Leading blanks and one sign are skipped, and reading stops at the first non-digit. No digits
  // give 0. Values outside int32 are clamped to INT_MAX or INT_MIN.
  const std::pair<std::string, std::int32_t> cases[] = {
      {"", 0},
      {"12", 12},
      {"12,75", 12},
      {"12.75", 12},
      {"  -7x", -7},
      {"+5", 5},
      {"-", 0},
      {"abc", 0},
      {"--5", 0},
      {"1E5", 1},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"2147483648", INT_MAX},
      {" 4 2", 4},
  };
  // The text is quoted in the failure output so that leading blanks can be seen.
  for (const auto& [text, expected] : cases) EXPECT_EQ(vn::readLenientInteger(text), expected) << '"' << text << '"';
}

TEST(ReadHexInteger, AcceptsUpToEightSignificantDigitsInEitherCase) {
  const std::pair<std::string, std::int32_t> cases[] = {
      {"0", 0},         {"FF", 255},           {"ff", 255},
      {"aBcD", 0xABCD}, {"7FFFFFFF", INT_MAX}, {"80000000", INT_MIN},
      {"FFFFFFFF", -1}, {"000000001", 1},      {"0000000000FFFFFFFF", -1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(vn::readHexInteger(text), expected) << text;
}

TEST(ReadHexInteger, RejectsOtherTextsWithTheIntegerMessage) {
  // Rejected are an empty text, nine significant digits, non-hex characters, blanks, a sign and
  // any prefix such as '$' or 0x.
  for (std::string text : {"", "FFFFFFFFF", "100000000", "G", "1G", " 1", "1 ", "-1", "$1", "0x1"}) {
    try {
      vn::readHexInteger(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const vn::ConversionError& error) {
      // The message puts '$' before the text inside the quotes.
      EXPECT_EQ(std::string(error.what()), "'$" + text + "' ist kein g\xFCltiger Integerwert");
    }
  }
}

class ReadFloat : public testing::TestWithParam<char> {};

TEST_P(ReadFloat, ReadsSignMantissaAndExponent) {
  const char separator = GetParam();
  // Accepted are an optional sign, digits with the separator before, inside or after them, and an
  // exponent with E or e and an optional sign. Underflow gives 0, and the largest double is read
  // exactly.
  const std::pair<std::string, double> cases[] = {
      {"0", 0},
      {"3#5", 3.5},
      {"-3#5", -3.5},
      {"+2", 2},
      {"#5", 0.5},
      {"5#", 5},
      {"1E3", 1000},
      {"1e3", 1000},
      {"1#5E-2", 0.015},
      {"-1#25E+2", -125},
      {"007#50", 7.5},
      {"1E-400", 0},
      {"0#000001E-320", 0},
      {"1#7976931348623157E308", 1.7976931348623157e308},
      {"0#1", 0.1},
  };
  for (const auto& [pattern, expected] : cases) {
    const std::string text = localized(pattern, separator);
    EXPECT_EQ(vn::readFloat(text, separator), expected) << text;
  }
}

TEST_P(ReadFloat, RejectsNonNumbersAndOverflowWithTheFloatMessage) {
  const char separator = GetParam();
  // Rejected are a missing exponent, doubled signs or separators, blanks, a separator after the
  // exponent, and overflow beyond the largest double, such as 1000E306.
  for (const char* pattern : {"", "1E", "1E+", "-5-", "1#2#3", "E5", "#", "-", "-#", "1~5", " 1", "1 ", "1E5#5", "abc",
                              "1E999", "-1E999", "1000E306", "0#5E309"}) {
    const std::string text = localized(pattern, separator);
    try {
      vn::readFloat(text, separator);
      ADD_FAILURE() << "no error for " << text;
    } catch (const vn::ConversionError& error) {
      // Unlike the integer message, this one quotes the text without a '$'.
      EXPECT_EQ(std::string(error.what()), "'" + text + "' ist kein g\xFCltiger Gleitkommawert");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, ReadFloat, testing::Values(GermanSeparator, EnglishSeparator));

TEST(FormatHex, PadsToTheWidthAndKeepsTheLastDigits) {
  const std::tuple<std::int32_t, int, std::string> cases[] = {
      {255, 4, "00FF"},       {255, 2, "FF"},       {255, 1, "F"},  {-1, 4, "FFFF"},           {-1, 8, "FFFFFFFF"},
      {-1, 10, "00FFFFFFFF"}, {0x12345, 4, "2345"}, {0, 4, "0000"}, {0xABCDEF, 8, "00ABCDEF"},
  };
  for (const auto& [value, digits, expected] : cases)
    EXPECT_EQ(vn::formatHex(value, digits), expected) << value << " in " << digits;
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  const std::pair<double, std::int32_t> cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {2.5001, 3},
      {-2.6, -3},
      {7, 7},
      {0, 0},
      {1e12, INT_MAX},
      {-1e12, INT_MIN},
      {2147483647.4, INT_MAX},
      {-2147483648.4, INT_MIN},
      {std::numeric_limits<double>::infinity(), INT_MAX},
      {std::nan(""), 0},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(vn::roundHalfEven(value), expected) << value;
}

}  // namespace
