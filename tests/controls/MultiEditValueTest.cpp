/*
 * Covers reading and writing the value through GetAsInteger, SetAsInteger, GetAsFloat and
 * SetAsFloat. The getters parse the current host text in the type's notation. The setters write
 * text formatted for the type and maxLength, and a maxLength of 0 or below picks a default of 8
 * binary or 4 hex digits. prepare sets the text before Loaded, so it is not reformatted. Float and
 * hex conversion failures throw ConversionError quoting the text and leave the host text as it
 * was.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using vn::TEditType;

class MultiEditValues : public testing::TestWithParam<char> {
 protected:
  // A control in the given mode showing text, set by the program before loading so it stays as is.
  void prepare(TEditType type, const std::string& pattern, int maxLength = 0) {
    edit_.core.SetEditType(type);
    edit_.host.setMaxLength(maxLength);
    edit_.host.setText(localized(pattern, GetParam()));
  }
  std::string shown(const char* pattern) const { return localized(pattern, GetParam()); }

  EditUnderTest edit_{GetParam()};
};

struct GetIntegerCase {
  TEditType type;
  std::string text;
  std::int32_t expected;
};

// Binary reads up to the first character that is not a binary digit, so "10x1" gives 1. Thirty-two
// ones give -1 as a 32-bit pattern, and 33 or more give 0. Hex reads either case and allows
// leading zeros beyond eight digits. Integer skips leading spaces, stops at the first other
// character and saturates at INT_MAX. Float truncates toward zero and ignores the exponent: "-3#9"
// gives -3, "1E5" gives 1.
TEST_P(MultiEditValues, GetAsIntegerReadsTheModesNotation) {
  const GetIntegerCase cases[] = {
      {TEditType::etBinary, "", 0},
      {TEditType::etBinary, "101", 5},
      {TEditType::etBinary, "10x1", 1},
      {TEditType::etBinary, std::string(32, '1'), -1},
      {TEditType::etBinary, std::string(33, '1'), 0},
      {TEditType::etBinary, std::string(300, '1'), 0},
      {TEditType::etHex, "", 0},
      {TEditType::etHex, "FF", 255},
      {TEditType::etHex, "ff", 255},
      {TEditType::etHex, "FFFFFFFF", -1},
      {TEditType::etHex, "000000001", 1},
      {TEditType::etInteger, "", 0},
      {TEditType::etInteger, "12", 12},
      {TEditType::etInteger, " -7x", -7},
      {TEditType::etInteger, "12#75", 12},
      {TEditType::etInteger, "abc", 0},
      {TEditType::etInteger, "99999999999", INT_MAX},
      {TEditType::etFloat, "12#75", 12},
      {TEditType::etFloat, "-3#9", -3},
      {TEditType::etFloat, "1E5", 1},
      {TEditType::etString, "42", 0},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(c.type);
    edit.host.setText(localized(c.text, GetParam()));
    EXPECT_EQ(edit.core.GetAsInteger(), c.expected) << vn::EditTypeName(c.type) << " '" << c.text << "'";
  }
}

struct SetIntegerCase {
  TEditType type;
  int maxLength;
  std::int32_t value;
  std::string expected;
};

// Binary pads or cuts to maxLength: 2 is "10", so a width of 1 keeps "0". A width of 40 still
// yields 32 digits. Hex keeps the low digits, so 0x12345 in four digits shows "2345" and -1 shows
// "FFFF", while a width of 10 pads to "00FFFFFFFF". Integer ignores maxLength, float uses
// Decimals, and plain text stays "abc".
TEST_P(MultiEditValues, SetAsIntegerWritesTheModesNotation) {
  const SetIntegerCase cases[] = {
      {TEditType::etBinary, 0, 5, "00000101"},
      {TEditType::etBinary, -1, 5, "00000101"},
      {TEditType::etBinary, 3, 5, "101"},
      {TEditType::etBinary, 1, 2, "0"},
      {TEditType::etBinary, 32, -1, std::string(32, '1')},
      {TEditType::etBinary, 40, 5, std::string(29, '0') + "101"},
      {TEditType::etHex, 0, -1, "FFFF"},
      {TEditType::etHex, 2, 255, "FF"},
      {TEditType::etHex, 0, 255, "00FF"},
      {TEditType::etHex, 3, 1, "001"},
      {TEditType::etHex, 8, -1, "FFFFFFFF"},
      {TEditType::etHex, 10, -1, "00FFFFFFFF"},
      {TEditType::etHex, 0, 0x12345, "2345"},
      {TEditType::etInteger, 0, -42, "-42"},
      {TEditType::etInteger, 2, 12345, "12345"},
      {TEditType::etInteger, 0, INT_MIN, "-2147483648"},
      {TEditType::etFloat, 0, 3, "3#00"},
      {TEditType::etFloat, 0, -7, "-7#00"},
      {TEditType::etFloat, 0, INT_MAX, "2147483647#00"},
      {TEditType::etString, 0, 5, "abc"},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(c.type);
    edit.host.setMaxLength(c.maxLength);
    edit.host.setText("abc");
    edit.core.SetAsInteger(c.value);
    EXPECT_EQ(edit.host.text(), localized(c.expected, GetParam()))
        << vn::EditTypeName(c.type) << " MaxLength " << c.maxLength << " value " << c.value;
  }
}

// Texts that are empty, only a sign, end in '-', use lower-case 'e', the other locale's separator
// or letters all read as 0 without throwing; types other than etFloat always give 0 here.
TEST_P(MultiEditValues, GetAsFloatReadsValidFloatTextsOnly) {
  const std::tuple<TEditType, const char*, double> cases[] = {
      {TEditType::etFloat, "3#5", 3.5},
      {TEditType::etFloat, "-1#25E2", -125},
      {TEditType::etFloat, "#5", 0.5},
      {TEditType::etFloat, "5#", 5},
      {TEditType::etFloat, "1E-400", 0},
      {TEditType::etFloat, "1e3", 0},  // lower-case exponent is not an allowed character
      {TEditType::etFloat, "1~5", 0},
      {TEditType::etFloat, "", 0},
      {TEditType::etFloat, "-", 0},
      {TEditType::etFloat, "5-", 0},
      {TEditType::etFloat, "abc", 0},
      {TEditType::etInteger, "12", 0},
      {TEditType::etHex, "FF", 0},
      {TEditType::etString, "3#5", 0},
  };
  for (const auto& [type, text, expected] : cases) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(type);
    edit.host.setText(localized(text, GetParam()));
    EXPECT_EQ(edit.core.GetAsFloat(), expected) << vn::EditTypeName(type) << " '" << text << "'";
  }
}

// Reading trims the host text as a side effect, as the second assertion shows.
TEST_P(MultiEditValues, GetAsFloatTrimsTheText) {
  prepare(TEditType::etFloat, " \t2#5 \r\n");
  EXPECT_EQ(edit_.core.GetAsFloat(), 2.5);
  EXPECT_EQ(edit_.host.text(), shown("2#5"));
}

// Integer, hex and binary round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2. In hex, 255.5 becomes 256 ("0100") and 254.5 becomes 254 ("00FE"). Values beyond the 32-bit
// range saturate and NaN gives 0. Float uses two decimals and switches to exponent form for
// 1.5e20.
TEST_P(MultiEditValues, SetAsFloatFormatsOrRoundsHalvesToEven) {
  const std::tuple<TEditType, int, double, const char*> cases[] = {
      {TEditType::etFloat, 0, 3.14159, "3#14"},
      {TEditType::etFloat, 0, -2.5, "-2#50"},
      {TEditType::etFloat, 0, 1.5e20, "1#5E20"},
      {TEditType::etInteger, 0, 2.5, "2"},
      {TEditType::etInteger, 0, 3.5, "4"},
      {TEditType::etInteger, 0, -2.5, "-2"},
      {TEditType::etInteger, 0, -3.5, "-4"},
      {TEditType::etInteger, 0, 0.5, "0"},
      {TEditType::etInteger, 0, 1.5, "2"},
      {TEditType::etInteger, 0, 2.4999, "2"},
      {TEditType::etInteger, 0, 2.6, "3"},
      {TEditType::etInteger, 0, 1e12, "2147483647"},
      {TEditType::etInteger, 0, -1e12, "-2147483648"},
      {TEditType::etInteger, 0, std::nan(""), "0"},
      {TEditType::etHex, 0, 255.5, "0100"},
      {TEditType::etHex, 0, 254.5, "00FE"},
      {TEditType::etBinary, 0, 4.5, "00000100"},
      {TEditType::etBinary, 0, 5.5, "00000110"},
      {TEditType::etString, 0, 1.0, "abc"},
  };
  for (const auto& [type, maxLength, value, expected] : cases) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(type);
    edit.host.setMaxLength(maxLength);
    edit.host.setText("abc");
    edit.core.SetAsFloat(value);
    EXPECT_EQ(edit.host.text(), localized(expected, GetParam())) << vn::EditTypeName(type) << ' ' << value;
  }
}

// With Decimals 0, 2.5 gives "3", unlike the halves-to-even rounding in integer mode. With
// Precision 3, 1234 keeps three significant digits as "1#23E3". SetAsInteger in float mode also
// uses Decimals, giving "999#0000".
TEST_P(MultiEditValues, FloatFormatFollowsPrecisionAndDecimals) {
  prepare(TEditType::etFloat, "");
  edit_.core.SetDecimals(0);
  edit_.core.SetAsFloat(2.5);
  EXPECT_EQ(edit_.host.text(), "3");
  edit_.core.SetDecimals(4);
  edit_.core.SetAsFloat(2.5);
  EXPECT_EQ(edit_.host.text(), shown("2#5000"));
  edit_.core.SetPrecision(3);
  edit_.core.SetAsFloat(1234);
  EXPECT_EQ(edit_.host.text(), shown("1#23E3"));
  edit_.core.SetAsInteger(999);
  EXPECT_EQ(edit_.host.text(), shown("999#0000"));
}

// The message quotes the text exactly as the host shows it, separator included, and the host text
// stays unchanged after the throw.
TEST_P(MultiEditValues, FloatConversionErrorsCarryTheExactMessage) {
  for (const char* pattern : {"1E", "-5-", "1#2#3", "E5", "#", "1E999", "-#"}) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(TEditType::etFloat);
    const std::string text = localized(pattern, GetParam());
    edit.host.setText(text);
    try {
      edit.core.GetAsFloat();
      ADD_FAILURE() << "no error for " << text;
    } catch (const vn::ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + text + "' ist kein g\xFCltiger Gleitkommawert");
    }
    EXPECT_EQ(edit.host.text(), text);
  }
}

// The hex message puts '$' before the text inside the quotes. "XYZ" and "-1" throw here, and nine
// significant digits overflow, while "000000001" read earlier gives 1, so leading zeros do not
// count.
TEST_P(MultiEditValues, HexConversionErrorsShowTheTextAfterADollar) {
  for (const char* text : {"123456789", "FFFFFFFFF", "XYZ", "-1"}) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(TEditType::etHex);
    edit.host.setText(text);
    try {
      edit.core.GetAsInteger();
      ADD_FAILURE() << "no error for " << text;
    } catch (const vn::ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), std::string("'$") + text + "' ist kein g\xFCltiger Integerwert");
    }
    EXPECT_EQ(edit.host.text(), text);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditValues, testing::Values(GermanSeparator, EnglishSeparator));

}  // namespace
