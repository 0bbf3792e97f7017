/*
 * Tests the checking and reformatting path of the core: IsTextInvalid, CheckLimits and
 * UpdateValue, each run on a fresh EditUnderTest per case and for both separators. Case texts use
 * '#' and '~' and pass through localized before reaching the host. For numeric types,
 * IsTextInvalid writes trimmed text back to the host. CheckLimits combines that check with the
 * optional inclusive min/max range. UpdateValue rewrites the text in the type's own format, sets
 * Invalid and the colour, and repaints exactly once. The last test requires that already formatted
 * text comes out of UpdateValue unchanged.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

namespace {

using vn::TEditType;

class MultiEditCheck : public testing::TestWithParam<char> {};

struct InvalidCase {
  TEditType type;
  // after is the host text once the check has run, which shows whether trimming was written back.
  const char* text;  // '#' the locale separator, '~' the other locale's
  bool invalid;
  const char* after;
};

// The table pins the exact outcomes. Surrounding whitespace, tabs and line ends are trimmed, but
// an inner space still fails. "-5-" passes the integer check while "5-" and a lone "-" fail. A
// lone "E" passes as float while a lower-case "1e3" fails. Hex demands upper-case digits. Plain
// text is neither trimmed nor rejected when empty.
TEST_P(MultiEditCheck, IsTextInvalidTrimsAndChecksTheModesCharacters) {
  const char separator = GetParam();
  const InvalidCase cases[] = {
      {TEditType::etInteger, " 42 ", false, "42"},
      {TEditType::etInteger, "\t-5\r\n", false, "-5"},
      {TEditType::etInteger, "", true, ""},
      {TEditType::etInteger, "   ", true, ""},
      {TEditType::etInteger, "-", true, "-"},
      {TEditType::etInteger, "5-", true, "5-"},
      {TEditType::etInteger, "-5-", false, "-5-"},
      {TEditType::etInteger, "1 2", true, "1 2"},
      {TEditType::etInteger, "1#5", true, "1#5"},
      {TEditType::etInteger, "abc", true, "abc"},
      {TEditType::etFloat, "1#5E3", false, "1#5E3"},
      {TEditType::etFloat, "-#5", false, "-#5"},
      {TEditType::etFloat, "1~5", true, "1~5"},
      {TEditType::etFloat, "1e3", true, "1e3"},
      {TEditType::etFloat, "E", false, "E"},
      {TEditType::etFloat, "-", true, "-"},
      {TEditType::etFloat, "2-", true, "2-"},
      {TEditType::etHex, "00FF", false, "00FF"},
      {TEditType::etHex, "ff", true, "ff"},
      {TEditType::etHex, "-1", true, "-1"},
      {TEditType::etHex, "G", true, "G"},
      {TEditType::etBinary, " 0101 ", false, "0101"},
      {TEditType::etBinary, "012", true, "012"},
      {TEditType::etBinary, "", true, ""},
      {TEditType::etString, "", false, ""},
      {TEditType::etString, " x ", false, " x "},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(separator);
    edit.core.SetEditType(c.type);
    edit.host.setText(localized(c.text, separator));
    EXPECT_EQ(edit.core.IsTextInvalid(), c.invalid) << vn::EditTypeName(c.type) << " '" << c.text << "'";
    EXPECT_EQ(edit.host.text(), localized(c.after, separator)) << vn::EditTypeName(c.type) << " '" << c.text << "'";
  }
}

struct LimitCase {
  TEditType type;
  const char* text;
  bool limitCheck;
  double min;
  double max;
  // The value CheckLimits is expected to return.
  bool error;
};

// Invalid text is an error even with limitCheck off. The range is tested only when limitCheck is
// on, and both bounds are inclusive: for [10,20] the texts "10" and "20" pass, "21" fails. Hex and
// binary compare their numeric value, so "0100" is 256 above 255 and binary "1010" is 10 above 9.
TEST_P(MultiEditCheck, CheckLimitsReportsInvalidTextAndValuesOutsideTheLimits) {
  const char separator = GetParam();
  const LimitCase cases[] = {
      {TEditType::etString, "abc", true, 10, 20, false},
      {TEditType::etInteger, "abc", false, 0, 100, true},
      {TEditType::etInteger, "5", false, 10, 20, false},
      {TEditType::etInteger, "5", true, 10, 20, true},
      {TEditType::etInteger, "10", true, 10, 20, false},
      {TEditType::etInteger, "20", true, 10, 20, false},
      {TEditType::etInteger, "21", true, 10, 20, true},
      {TEditType::etInteger, "-1", true, 0, 2147483647, true},
      {TEditType::etInteger, "2147483647", true, 0, 2147483647, false},
      {TEditType::etFloat, "2#5", true, 0, 2, true},
      {TEditType::etFloat, "2#0", true, 0, 2, false},
      {TEditType::etFloat, "1#99", true, 0, 2, false},
      {TEditType::etFloat, "-0#5", true, 0, 2, true},
      {TEditType::etFloat, "0#5", true, 0.25, 0.75, false},
      {TEditType::etHex, "FF", true, 0, 255, false},
      {TEditType::etHex, "0100", true, 0, 255, true},
      {TEditType::etBinary, "1010", true, 0, 9, true},
      {TEditType::etBinary, "1001", true, 0, 9, false},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(separator);
    edit.core.SetEditType(c.type);
    edit.core.SetLimitCheck(c.limitCheck);
    edit.core.SetMin(c.min);
    edit.core.SetMax(c.max);
    edit.host.setText(localized(c.text, separator));
    EXPECT_EQ(edit.core.CheckLimits(), c.error) << vn::EditTypeName(c.type) << " '" << c.text << "'";
  }
}

struct UpdateCase {
  TEditType type;
  // 0 lets the type pick its own width, as the cases show: 4 hex digits, 8 binary digits.
  int maxLength;
  int decimals;
  const char* before;
  const char* after;
  bool invalid;
};

// The text is rewritten even when it is invalid: an empty or non-numeric text becomes zero in the
// type's format, and integer "12#75" becomes "12" but stays marked invalid. Hex "ff" becomes
// "00FF" yet is invalid, because the check saw lower case. With Decimals 0 the float "2#5" becomes
// "3". A maxLength of 2 cuts hex "0FF" to "FF", and plain text is cut only to maxLength.
TEST_P(MultiEditCheck, UpdateValueReformatsAndColours) {
  const char separator = GetParam();
  const UpdateCase cases[] = {
      {TEditType::etInteger, 0, 2, "", "0", true},
      {TEditType::etInteger, 0, 2, " 42 ", "42", false},
      {TEditType::etInteger, 0, 2, "abc", "0", true},
      {TEditType::etInteger, 0, 2, "007", "7", false},
      {TEditType::etInteger, 0, 2, "-0", "0", false},
      {TEditType::etInteger, 0, 2, "12#75", "12", true},
      {TEditType::etFloat, 0, 2, "3", "3#00", false},
      {TEditType::etFloat, 0, 2, "abc", "0#00", true},
      {TEditType::etFloat, 0, 2, "", "0#00", true},
      {TEditType::etFloat, 0, 2, "2#675", "2#67", false},
      {TEditType::etFloat, 0, 2, "1E3", "1000#00", false},
      {TEditType::etFloat, 0, 2, "1#5E20", "1#5E20", false},
      {TEditType::etFloat, 0, 0, "2#5", "3", false},
      {TEditType::etFloat, 0, 2, "1~5", "0#00", true},
      {TEditType::etHex, 0, 2, "ff", "00FF", true},
      {TEditType::etHex, 0, 2, "", "0000", true},
      {TEditType::etHex, 2, 2, "0FF", "FF", false},
      {TEditType::etBinary, 0, 2, "11", "00000011", false},
      {TEditType::etBinary, 3, 2, "", "000", true},
      {TEditType::etString, 3, 2, "abcdef", "abc", false},
      {TEditType::etString, 0, 2, "abcdef", "abcdef", false},
      {TEditType::etString, 0, 2, " x ", " x ", false},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(separator);
    edit.core.SetEditType(c.type);
    edit.core.SetDecimals(static_cast<std::uint8_t>(c.decimals));
    edit.host.setMaxLength(c.maxLength);
    edit.host.setText(localized(c.before, separator));
    // Taken just before UpdateValue so the assertion below counts exactly one repaint for the
    // update.
    const int repaints = edit.host.repaints();
    edit.core.UpdateValue();
    EXPECT_EQ(edit.host.text(), localized(c.after, separator)) << vn::EditTypeName(c.type) << " '" << c.before << "'";
    EXPECT_EQ(edit.core.Invalid(), c.invalid) << vn::EditTypeName(c.type) << " '" << c.before << "'";
    EXPECT_EQ(edit.host.repaints(), repaints + 1);
    // The colour follows the Invalid flag set by the same update.
    EXPECT_EQ(edit.host.color(), c.invalid ? vn::MultiEditInvalidColor : vn::MultiEditValidColor);
  }
}

// A value outside [-1,1] is still formatted ("5" becomes "5#00") but marked invalid; an in-range
// value clears the mark and restores the valid colour.
TEST_P(MultiEditCheck, UpdateValueWithLimitsColoursOutOfRangeValues) {
  EditUnderTest edit(GetParam());
  edit.core.SetEditType(TEditType::etFloat);
  edit.core.SetLimitCheck(true);
  edit.core.SetMin(-1);
  edit.core.SetMax(1);
  edit.host.setText("5");
  edit.core.UpdateValue();
  EXPECT_EQ(edit.host.text(), localized("5#00", GetParam()));
  EXPECT_TRUE(edit.core.Invalid());
  EXPECT_EQ(edit.host.color(), vn::MultiEditInvalidColor);
  edit.host.setText("0");
  edit.core.UpdateValue();
  EXPECT_FALSE(edit.core.Invalid());
  EXPECT_EQ(edit.host.color(), vn::MultiEditValidColor);
}

TEST_P(MultiEditCheck, FormattedTextIsAFixedPoint) {
  // Writing back an already formatted text must not notify again, or the re-formatting would not settle.
  for (TEditType type : {TEditType::etBinary, TEditType::etFloat, TEditType::etHex, TEditType::etInteger}) {
    for (double value : {0.0, 1.0, -1.0, 255.0, 12345.678, -98765.4321, 1.5e20}) {
      EditUnderTest edit(GetParam());
      edit.core.SetEditType(type);
      // SetAsFloat already writes formatted text. Comparing the history size before and after
      // UpdateValue proves that no second write happens. The values include negatives for hex and
      // binary and 1.5e20, which float writes in exponent form.
      edit.core.SetAsFloat(value);
      const auto changes = edit.host.history().size();
      edit.core.UpdateValue();
      EXPECT_EQ(edit.host.history().size(), changes) << vn::EditTypeName(type) << ' ' << value;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditCheck, testing::Values(GermanSeparator, EnglishSeparator));

}  // namespace
