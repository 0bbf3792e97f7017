/*
 * Checks which characters the core accepts for each edit type and string char set, and the values
 * a new core starts with. Each case builds a fresh EditUnderTest with the test parameter as
 * decimal separator, applies the setters and reads the accepted set back through
 * allowedCharacters. A string char set takes effect only in etString mode, and etFloat takes the
 * decimal separator that is current when the type is set.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using vn::TEditType;
using vn::TStringCharSet;

// Walks the byte values 0 to 255 in order, so the result is already in ascending order and
// compares directly with the sorted expectations; a full set yields all 256 characters, the zero
// byte included.
std::string allowedCharacters(const vn::MultiEditCore& core) {
  std::string allowed;
  for (int c = 0; c < 256; ++c)
    if (core.CharSet().test(static_cast<std::size_t>(c))) allowed += static_cast<char>(c);
  return allowed;
}

// A new core is expected to have written no text and requested no repaint, since both the history
// and the repaint count are still empty.
TEST(MultiEditConstruction, StartsAsAPlainTextEditWithTheDocumentedValues) {
  EditUnderTest edit(GermanSeparator);
  const auto& core = edit.core;
  EXPECT_EQ(core.Precision(), 15);
  EXPECT_EQ(core.Decimals(), 2);
  EXPECT_EQ(core.EditType(), TEditType::etString);
  EXPECT_EQ(core.NextPriorStep(), 1);
  EXPECT_FALSE(core.LimitCheck());
  EXPECT_EQ(core.Min(), 0.0);
  EXPECT_EQ(core.Max(), 2147483647.0);
  EXPECT_EQ(core.StringCharSet(), TStringCharSet::scFull);
  EXPECT_TRUE(core.AutoSelect());
  EXPECT_TRUE(core.CharSet().all());
  EXPECT_FALSE(core.Invalid());
  EXPECT_FALSE(core.UserInput());
  EXPECT_FALSE(core.IsLoaded());
  EXPECT_TRUE(edit.host.history().empty());
  EXPECT_EQ(edit.host.repaints(), 0);
}

struct CharSetCase {
  TEditType type;
  TStringCharSet stringCharSet;
  // The '#' is replaced through localized, so one table serves both separators.
  std::string allowed;  // '#' is the locale separator
};

class MultiEditCharSet : public testing::TestWithParam<char> {};

TEST_P(MultiEditCharSet, FollowsModeAndStringCharSet) {
  const char separator = GetParam();
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  // Sorting is needed because allowedCharacters returns ascending order: with ',' the expected set
  // is ",-0123456789E", with '.' it is "-.0123456789E".
  std::string numericFloat = localized("#", separator) + "-0123456789E";
  std::sort(numericFloat.begin(), numericFloat.end());
  const CharSetCase cases[] = {
      {TEditType::etBinary, TStringCharSet::scFull, "01"},
      {TEditType::etFloat, TStringCharSet::scFull, numericFloat},
      {TEditType::etHex, TStringCharSet::scFull, "0123456789ABCDEF"},
      {TEditType::etInteger, TStringCharSet::scFull, "-0123456789"},
      {TEditType::etString, TStringCharSet::scFull, all},
      {TEditType::etString, TStringCharSet::scAlpha, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
      {TEditType::etString, TStringCharSet::scDigit, "0123456789"},
      {TEditType::etString, TStringCharSet::scTime, "0123456789:"},
      {TEditType::etString, TStringCharSet::scDate, ".0123456789"},
  };
  for (const auto& c : cases) {
    // Both assignment orders must end in the same set.
    EditUnderTest first(separator);
    first.core.SetStringCharSet(c.stringCharSet);
    first.core.SetEditType(c.type);
    EXPECT_EQ(allowedCharacters(first.core), c.allowed) << vn::EditTypeName(c.type);

    EditUnderTest second(separator);
    second.core.SetEditType(c.type);
    second.core.SetStringCharSet(c.stringCharSet);
    EXPECT_EQ(allowedCharacters(second.core), c.allowed)
        << vn::EditTypeName(c.type) << ' ' << vn::StringCharSetName(c.stringCharSet);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditCharSet, testing::Values(GermanSeparator, EnglishSeparator));

// Setting scDigit while the type is etHex leaves the hex set in place, but the choice is kept and
// applied as soon as the type becomes etString.
TEST(MultiEditCharSet, StringCharSetOutsidePlainTextModeWaitsForIt) {
  EditUnderTest edit(GermanSeparator);
  edit.core.SetEditType(TEditType::etHex);
  edit.core.SetStringCharSet(TStringCharSet::scDigit);
  EXPECT_EQ(allowedCharacters(edit.core), "0123456789ABCDEF");
  edit.core.SetEditType(TEditType::etString);
  EXPECT_EQ(allowedCharacters(edit.core), "0123456789");
}

// SetDecimalSeparator alone does not rebuild the float set; only the second SetEditType(etFloat)
// swaps '.' for ','.
TEST(MultiEditCharSet, FloatModeKeepsTheSeparatorOfTheTimeOfAssignment) {
  EditUnderTest edit(EnglishSeparator);
  edit.core.SetEditType(TEditType::etFloat);
  edit.core.SetDecimalSeparator(GermanSeparator);
  EXPECT_TRUE(edit.core.CharSet().test('.'));
  EXPECT_FALSE(edit.core.CharSet().test(','));
  edit.core.SetEditType(TEditType::etFloat);
  EXPECT_FALSE(edit.core.CharSet().test('.'));
  EXPECT_TRUE(edit.core.CharSet().test(','));
}

}  // namespace
