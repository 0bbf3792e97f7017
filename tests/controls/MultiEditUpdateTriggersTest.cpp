/*
 * Checks when the core reformats the host text by itself: on focus entry and exit, on program text
 * changes once Loaded has been called, on SetEditType, and through the colour set before painting.
 * The fixture keeps one EditUnderTest per test with references to its host and core, and shown
 * localizes patterns for the parameter's separator. The host history records every text written,
 * so the intermediate rewrites can be seen. While UserInput is set, neither typed nor program
 * changes are reformatted until focus leaves.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vn::MultiEditCore;
using vn::TEditType;
using Texts = std::vector<std::string>;

class MultiEditTriggers : public testing::TestWithParam<char> {
 protected:
  std::string shown(const char* pattern) const { return localized(pattern, GetParam()); }
  // Declared before host_ and core_, so the references below bind to members that are already
  // constructed.
  EditUnderTest edit_{GetParam()};
  FakeMultiEditHost& host_ = edit_.host;
  MultiEditCore& core_ = edit_.core;
};

// Focus entry first formats "3" as "3#00" and then selects all four characters, so the selection
// covers the reformatted text.
TEST_P(MultiEditTriggers, FocusEntryReformatsThenSelectsAll) {
  core_.SetEditType(TEditType::etFloat);
  host_.setText("3");
  host_.setCaret(1);
  host_.focusIn();
  EXPECT_EQ(host_.text(), shown("3#00"));
  EXPECT_EQ(host_.selStart(), 0);
  EXPECT_EQ(host_.selLength(), 4);
}

TEST_P(MultiEditTriggers, FocusEntryWithoutAutoSelectKeepsTheCaret) {
  core_.SetEditType(TEditType::etFloat);
  core_.SetAutoSelect(false);
  host_.setText(shown("3#00"));
  host_.setCaret(2);
  host_.focusIn();
  EXPECT_EQ(host_.selStart(), 2);
  EXPECT_EQ(host_.selLength(), 0);
}

// Backspace on focus entry removes the selected "0", leaving an empty text. Leaving focus clears
// UserInput and reformats the text to "0", which stays marked invalid because the text it came
// from was empty.
TEST_P(MultiEditTriggers, FocusExitEndsUserInputAndReformats) {
  core_.SetEditType(TEditType::etInteger);
  host_.focusIn();
  host_.type("\b");
  EXPECT_EQ(host_.text(), "");
  EXPECT_TRUE(core_.UserInput());
  host_.focusOut();
  EXPECT_FALSE(core_.UserInput());
  EXPECT_EQ(host_.text(), "0");
  EXPECT_TRUE(core_.Invalid());
  EXPECT_EQ(host_.color(), vn::MultiEditInvalidColor);
}

TEST_P(MultiEditTriggers, TypedTextWaitsForFocusExitEvenWhenLoaded) {
  core_.SetEditType(TEditType::etFloat);
  core_.Loaded();
  host_.focusIn();
  host_.type("3");
  EXPECT_EQ(host_.text(), "3");
  host_.setText("4");  // a program change while the user is typing is not reformatted either
  EXPECT_EQ(host_.text(), "4");
  host_.focusOut();
  EXPECT_EQ(host_.text(), shown("4#00"));
}

// Before Loaded the text "4" stays as set. Loaded formats it once, and from then on each setText
// is followed by its formatted rewrite. The history shows these pairs, led by "0" and "0#00" from
// SetEditType on the empty text.
TEST_P(MultiEditTriggers, ProgramChangesAreReformattedOnlyOnceLoaded) {
  core_.SetEditType(TEditType::etFloat);
  host_.setText("4");
  EXPECT_EQ(host_.text(), "4");
  core_.Loaded();
  EXPECT_TRUE(core_.IsLoaded());
  EXPECT_EQ(host_.text(), shown("4#00"));
  host_.setText("5");
  EXPECT_EQ(host_.text(), shown("5#00"));
  EXPECT_EQ(host_.history(), (Texts{"0", shown("0#00"), "4", shown("4#00"), "5", shown("5#00")}));
}

// Text set before loading is not cut; the next update, here on focus entry, cuts it to three
// characters. Once loaded, setText is cut at once.
TEST_P(MultiEditTriggers, PlainTextIsCutToMaxLengthByTheNextUpdate) {
  host_.setMaxLength(3);
  host_.setText("abcdef");
  EXPECT_EQ(host_.text(), "abcdef");
  host_.focusIn();
  EXPECT_EQ(host_.text(), "abc");

  EditUnderTest loaded(GetParam());
  loaded.host.setMaxLength(3);
  loaded.core.Loaded();
  loaded.host.setText("abcdef");
  EXPECT_EQ(loaded.host.text(), "abc");
}

// Invalid text is first replaced by "0" and then formatted; the result is valid, so Invalid stays
// false.
TEST_P(MultiEditTriggers, SetEditTypeReplacesInvalidTextByZeroAndReformats) {
  host_.setText("abc");
  core_.SetEditType(TEditType::etFloat);
  EXPECT_EQ(host_.history(), (Texts{"abc", "0", shown("0#00")}));
  EXPECT_FALSE(core_.Invalid());
}

// SetEditType reads the text in the new type's notation: '7' and 'F' are not digits there and
// become zero, while "0012" keeps its digits when passing through hex and back to integer.
TEST_P(MultiEditTriggers, SetEditTypeKeepsValidTextAndReformatsIt) {
  host_.setText("7");
  core_.SetEditType(TEditType::etBinary);
  EXPECT_EQ(host_.text(), "00000000");  // '7' is no binary digit
  core_.SetEditType(TEditType::etHex);
  EXPECT_EQ(host_.text(), "0000");
  host_.setText("1F");
  core_.SetEditType(TEditType::etHex);
  EXPECT_EQ(host_.text(), "001F");
  core_.SetEditType(TEditType::etInteger);
  EXPECT_EQ(host_.text(), "0");  // 'F' is no decimal digit
  host_.setText("0012");
  core_.SetEditType(TEditType::etHex);
  core_.SetEditType(TEditType::etInteger);
  EXPECT_EQ(host_.text(), "12");  // the digits are kept, not the hexadecimal value
}

// Switching to etString leaves even invalid text as it is and requests no repaint.
TEST_P(MultiEditTriggers, SwitchingToPlainTextChangesNothing) {
  core_.SetEditType(TEditType::etInteger);
  host_.setText("abc");
  const int repaints = host_.repaints();
  core_.SetEditType(TEditType::etString);
  EXPECT_EQ(host_.text(), "abc");
  EXPECT_EQ(host_.repaints(), repaints);
}

TEST_P(MultiEditTriggers, FormLoadChecksTheTextReadBeforeTheMode) {
  // Property order in a form file: the inherited Text comes before EditType.
  host_.setText(shown("12#5"));
  core_.SetDecimals(1);
  core_.SetEditType(TEditType::etFloat);
  EXPECT_EQ(host_.text(), shown("12#5"));
  core_.Loaded();
  EXPECT_EQ(host_.text(), shown("12#5"));
  EXPECT_TRUE(core_.IsLoaded());

  // In integer mode "12#5" is invalid and is replaced by "0" right in SetEditType, before Loaded;
  // Loaded then leaves it alone.
  EditUnderTest integer(GetParam());
  integer.host.setText(shown("12#5"));
  integer.core.SetEditType(TEditType::etInteger);
  EXPECT_EQ(integer.host.history(), (Texts{shown("12#5"), "0"}));
  integer.core.Loaded();
  EXPECT_EQ(integer.host.text(), "0");
}

// With max 10, step 5 and "8", PageUp gives "13". Only a loaded core reformats at that moment and
// so marks it invalid. The next PageUp changes nothing because 13 is not below the max.
TEST_P(MultiEditTriggers, PageUpPastMaxTurnsRedOnlyWhenLoaded) {
  for (bool loaded : {false, true}) {
    EditUnderTest edit(GetParam());
    edit.core.SetEditType(TEditType::etInteger);
    edit.core.SetMax(10);
    edit.core.SetNextPriorStep(5);
    edit.core.SetLimitCheck(true);
    edit.host.setText("8");
    if (loaded) edit.core.Loaded();
    edit.host.focusIn();
    edit.host.pressKey(MultiEditCore::VirtualKeyPageUp);
    EXPECT_EQ(edit.host.text(), "13");
    EXPECT_EQ(edit.core.Invalid(), loaded);
    EXPECT_EQ(edit.host.color(), loaded ? vn::MultiEditInvalidColor : vn::MultiEditValidColor);
    edit.host.pressKey(MultiEditCore::VirtualKeyPageUp);
    EXPECT_EQ(edit.host.text(), "13");
    // Once the user has pressed a key, program changes wait for the focus to leave.
    edit.host.pressKey(MultiEditCore::VirtualKeyPageDown);
    EXPECT_EQ(edit.host.text(), "8");
    // UserInput keeps this PageDown from reformatting, so the Invalid flag left by the earlier
    // step stays until focus exit checks again.
    EXPECT_EQ(edit.core.Invalid(), loaded);
    edit.host.focusOut();
    EXPECT_FALSE(edit.core.Invalid());
    EXPECT_EQ(edit.host.color(), vn::MultiEditValidColor);
  }
}

// The outer update sees "ff" as invalid, but its own rewrite to "00FF" runs a nested update, which
// finds the text valid; the valid colour that results comes from the nested run.
TEST_P(MultiEditTriggers, NestedRunDecidesTheColourOfTheReformattedText) {
  core_.SetEditType(TEditType::etHex);
  core_.Loaded();
  host_.setText("ff");
  EXPECT_EQ(host_.text(), "00FF");
  EXPECT_FALSE(core_.Invalid());
  EXPECT_EQ(host_.color(), vn::MultiEditValidColor);
}

// BeforePaint replaces a colour set directly on the host with the one matching Invalid, both while
// valid and after an update marked the text invalid.
TEST_P(MultiEditTriggers, TheFirstRepaintReplacesAnAssignedColour) {
  host_.setColor(0x00FF00);
  core_.BeforePaint();
  EXPECT_EQ(host_.color(), vn::MultiEditValidColor);
  core_.SetEditType(TEditType::etInteger);
  host_.setText("");
  core_.UpdateValue();
  host_.setColor(0x00FF00);
  core_.BeforePaint();
  EXPECT_EQ(host_.color(), vn::MultiEditInvalidColor);
}

// Focus entry selects all of "0#00", so backspace clears it and "1e" arrives as "1E". The
// ConversionError on exit leaves focusOut uncaught with the text unchanged, yet UserInput is
// already cleared.
TEST_P(MultiEditTriggers, ConversionErrorOnExitLeavesTheText) {
  core_.SetEditType(TEditType::etFloat);
  host_.focusIn();
  host_.type("\b1e");
  EXPECT_EQ(host_.text(), "1E");
  try {
    host_.focusOut();
    ADD_FAILURE() << "no conversion error";
  } catch (const vn::ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'1E' ist kein g\xFCltiger Gleitkommawert");
  }
  EXPECT_EQ(host_.text(), "1E");
  EXPECT_FALSE(core_.UserInput());
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditTriggers, testing::Values(GermanSeparator, EnglishSeparator));

}  // namespace
