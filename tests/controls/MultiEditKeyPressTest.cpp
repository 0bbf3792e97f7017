/*
 * Covers character filtering while typing. The table types whole strings through the host over a
 * chosen selection. The single-key tests call OnKeyPress directly, which changes the passed
 * character in place: to an upper-case form, or to 0 to cancel it. The cases show the rules per
 * mode: where a minus sign may go, a single separator, upper-casing of 'E' and hex letters, and
 * backspace.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

namespace {

using vn::TEditType;
using vn::TStringCharSet;

struct TypingCase {
  TEditType type;
  TStringCharSet stringCharSet;
  const char* before;  // '#' the locale separator, '~' the other locale's
  // selStart and selLength define the selection that the typed text replaces; a length of 0 is a
  // plain caret.
  int selStart;
  int selLength;
  const char* typed;
  const char* after;
};

constexpr auto Full = TStringCharSet::scFull;

class MultiEditTyping : public testing::TestWithParam<char> {};

// For integers, '-' typed at caret 1 or 2 with nothing selected is refused, at caret 0 it is taken
// unless a minus already leads, and typing "-1-2" keeps only the first sign. Backspace deletes the
// selection or the character before the caret, and at caret 0 it does nothing. In float mode
// "-2#5E-3" loses the second '-', and a second separator is refused while the first one is outside
// the selection. Plain text accepts everything unless a string char set narrows it, e.g. scDate
// refuses ','.
TEST_P(MultiEditTyping, FiltersEachModesCharacters) {
  const char separator = GetParam();
  const TypingCase cases[] = {
      // integer: '-' only at the start or over a selection
      {TEditType::etInteger, Full, "", 0, 0, "12", "12"},
      {TEditType::etInteger, Full, "12", 1, 0, "-", "12"},
      {TEditType::etInteger, Full, "12", 2, 0, "-", "12"},
      {TEditType::etInteger, Full, "12", 0, 0, "-", "-12"},
      {TEditType::etInteger, Full, "-12", 0, 0, "-", "-12"},
      {TEditType::etInteger, Full, "-12", 3, 0, "-", "-12"},
      {TEditType::etInteger, Full, "-12", 1, 1, "-", "-"},
      {TEditType::etInteger, Full, "-12", 0, 3, "-", "-"},
      {TEditType::etInteger, Full, "-12", 1, 2, "-5", "-5"},
      {TEditType::etInteger, Full, "12", 1, 1, "-", "1-"},
      {TEditType::etInteger, Full, "", 0, 0, "-1-2", "-12"},
      {TEditType::etInteger, Full, "", 0, 0, "abcE+ ", ""},
      {TEditType::etInteger, Full, "5", 1, 0, "#~", "5"},
      {TEditType::etInteger, Full, "1#5", 0, 1, "#", ""},  // cleared, then refused as not allowed
      {TEditType::etInteger, Full, "12", 2, 0, "\b", "1"},
      {TEditType::etInteger, Full, "12", 0, 0, "\b", "12"},
      {TEditType::etInteger, Full, "123", 1, 2, "\b", "1"},
      // float: upper-cased 'E', one separator
      {TEditType::etFloat, Full, "", 0, 0, "1#5e3", "1#5E3"},
      {TEditType::etFloat, Full, "", 0, 0, "-2#5E-3", "-2#5E3"},
      {TEditType::etFloat, Full, "1#5", 3, 0, "#", "1#5"},
      {TEditType::etFloat, Full, "1#5", 0, 3, "#", "#"},
      {TEditType::etFloat, Full, "1#5", 2, 1, "#", "#"},
      {TEditType::etFloat, Full, "1#5", 2, 1, "7", "1#7"},
      {TEditType::etFloat, Full, "", 0, 0, "~", ""},
      {TEditType::etFloat, Full, "3", 1, 0, "-", "3"},
      {TEditType::etFloat, Full, "3", 0, 0, "-", "-3"},
      {TEditType::etFloat, Full, "", 0, 0, "xyz+", ""},
      // hex: upper-cased digits and letters up to F
      {TEditType::etHex, Full, "", 0, 0, "0aF9g-#", "0AF9"},
      {TEditType::etHex, Full, "A", 0, 0, "\b", "A"},
      {TEditType::etHex, Full, "AB", 2, 0, "\b", "A"},
      // binary
      {TEditType::etBinary, Full, "", 0, 0, "0121a-", "011"},
      {TEditType::etBinary, Full, "10", 2, 0, "\b", "1"},
      // plain text: no case change, no sign rules
      {TEditType::etString, Full, "", 0, 0, "aZ-#~\xE9", "aZ-#~\xE9"},
      {TEditType::etString, Full, "12", 1, 0, "-", "1-2"},
      {TEditType::etString, Full, "1#2", 3, 0, "#", "1#2#"},
      {TEditType::etString, TStringCharSet::scAlpha, "", 0, 0, "a1B-z", "aBz"},
      {TEditType::etString, TStringCharSet::scDigit, "", 0, 0, "a1B2", "12"},
      {TEditType::etString, TStringCharSet::scTime, "", 0, 0, "12:3a", "12:3"},
      {TEditType::etString, TStringCharSet::scDate, "", 0, 0, "1.2,3", "1.23"},
      {TEditType::etString, TStringCharSet::scDigit, "12", 2, 0, "\b", "1"},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(separator);
    edit.core.SetStringCharSet(c.stringCharSet);
    edit.core.SetEditType(c.type);
    edit.host.setText(localized(c.before, separator));
    edit.host.select(c.selStart, c.selLength);
    edit.host.type(localized(c.typed, separator));
    EXPECT_EQ(edit.host.text(), localized(c.after, separator))
        << vn::EditTypeName(c.type) << " '" << c.before << "' [" << c.selStart << ',' << c.selLength << "] typing '"
        << c.typed << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditTyping, testing::Values(GermanSeparator, EnglishSeparator));

struct KeyCase {
  TEditType type;
  char key;
  char result;
};

// OnKeyPress gets the character by reference, and 0 means cancelled. Backspace passes in numeric
// modes, while tab is cancelled in integer mode. In etString a zero character is passed through
// unchanged.
TEST(MultiEditKeyPress, ReplacesOrCancelsTheCharacter) {
  const KeyCase cases[] = {
      {TEditType::etFloat, 'e', 'E'},    {TEditType::etFloat, 'E', 'E'},        {TEditType::etFloat, 'x', 0},
      {TEditType::etHex, 'a', 'A'},      {TEditType::etHex, 'f', 'F'},          {TEditType::etHex, 'g', 0},
      {TEditType::etBinary, '\b', '\b'}, {TEditType::etInteger, '\b', '\b'},    {TEditType::etInteger, '\t', 0},
      {TEditType::etString, 'e', 'e'},   {TEditType::etString, '\xE4', '\xE4'}, {TEditType::etInteger, '\xE4', 0},
      {TEditType::etString, '\0', '\0'},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(GermanSeparator);
    edit.core.SetEditType(c.type);
    char key = c.key;
    edit.core.OnKeyPress(key);
    EXPECT_EQ(key, c.result) << vn::EditTypeName(c.type) << " key " << static_cast<int>(c.key);
  }
}

// UserInput is set before the filter decides, so a cancelled character still counts as input.
TEST(MultiEditKeyPress, MarksUserInputEvenWhenRejected) {
  EditUnderTest edit(GermanSeparator);
  edit.core.SetEditType(TEditType::etBinary);
  char key = 'x';
  edit.core.OnKeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(edit.core.UserInput());
}

// The history shows "0" written by SetEditType on the empty text. Loaded and focus entry add
// nothing, because "0" is already formatted. After that, the empty text and a lone "-" stay as
// typed, although both are invalid integers.
TEST(MultiEditKeyPress, TypingIsNotReformattedWhileTheUserTypes) {
  EditUnderTest edit(GermanSeparator);
  edit.core.SetEditType(TEditType::etInteger);
  edit.core.Loaded();
  edit.host.focusIn();
  edit.host.type("\b");
  edit.host.type("-");
  EXPECT_EQ(edit.host.text(), "-");
  EXPECT_EQ(edit.host.history(), (std::vector<std::string>{"0", "", "-"}));
}

}  // namespace
