/*
 * Tests EditDecoration against a fake host that stores text, focus and colour and records focus
 * moves, and also checks the ButtonEditRules sizes. The decoration sets the host colour from four
 * inputs: whether a required field is empty, whether the edit has focus, the edit style, and a
 * saved colour it restores when a temporary colour ends. Calls reach it in the order a real edit
 * makes them: the focus flag changes before OnEnter or OnExit, and OnChange follows each key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ButtonEditRules.h"
#include "controls/EditDecoration.h"

namespace vn {
namespace {

constexpr std::int32_t LightBlue = 0xFFE0C0, ParentGray = -16777201, Green = 0x00FF00;

// moves records the direction of each focusNext call, with true meaning forward, so tests can
// check both the number of moves and their direction.
struct FakeHost : EditDecorationHost {
  std::string text_;
  bool focused_ = false;
  std::int32_t color_ = DecorationWindowColor;
  std::vector<bool> moves;
  int repaints = 0;

  std::string text() const override { return text_; }
  bool focused() const override { return focused_; }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t c) override { color_ = c; }
  std::int32_t parentColor() const override { return ParentGray; }
  void focusNext(bool forward) override { moves.push_back(forward); }
  void repaint() override { ++repaints; }
};

struct Fixture {
  FakeHost host;
  EditDecoration deco{host};
  // The focus flag is set before the event so that the decoration sees the new state while it
  // handles the event.
  void enter() {
    host.focused_ = true;
    deco.OnEnter();
  }
  void exit() {
    host.focused_ = false;
    deco.OnExit();
  }
  // Each character goes through OnKeyPress first. A zero result means the key was swallowed and is
  // not added to the text, but OnChange still runs.
  void type(const std::string& text) {
    for (char c : text) {
      char k = deco.OnKeyPress(c);
      if (k) host.text_ += k;
      deco.OnChange();
    }
  }
  void erase() {
    host.text_.clear();
    deco.OnChange();
  }
};

TEST(EditDecoration, RequiredEmptyFieldIsYellowUntilTypedAndAgainWhenEmptied) {
  Fixture f;
  f.deco.SetRequired(true);
  EXPECT_EQ(f.host.color_, DecorationRequiredColor);
  f.type("x");
  EXPECT_EQ(f.host.color_, DecorationWindowColor);
  f.erase();
  EXPECT_EQ(f.host.color_, DecorationRequiredColor);
}

TEST(EditDecoration, FocusColourComesAndGoesAndIsNotSavedFromYellow) {
  Fixture f;
  f.deco.SetFocusedColor(LightBlue);
  f.enter();
  EXPECT_EQ(f.host.color_, LightBlue);
  f.exit();
  EXPECT_EQ(f.host.color_, DecorationWindowColor);

  f.deco.SetRequired(true);
  ASSERT_EQ(f.host.color_, DecorationRequiredColor);
  f.enter();
  // The saved colour is the window colour rather than the required colour that was showing, so
  // typing brings the window colour back.
  EXPECT_EQ(f.deco.savedColor(), DecorationWindowColor);
  EXPECT_EQ(f.host.color_, LightBlue);
  f.type("a");  // the first character replaces the focus colour by the saved one
  EXPECT_EQ(f.host.color_, DecorationWindowColor);
  f.erase();
  f.exit();
  // Emptying the field while it has focus and then leaving it shows the required colour again.
  EXPECT_EQ(f.host.color_, DecorationRequiredColor);
}

TEST(EditDecoration, FocusedColourAssignedWhileFocusedShowsAtOnce) {
  Fixture f;
  f.enter();
  // Assigning a focus colour while the edit already has focus applies it at once, without waiting
  // for another OnEnter.
  f.deco.SetFocusedColor(Green);
  EXPECT_EQ(f.host.color_, Green);
}

TEST(EditDecoration, RequiredColourAssignedToAnEmptyRequiredFieldShowsAtOnce) {
  Fixture f;
  f.deco.SetRequired(true);
  f.deco.SetRequiredColor(Green);
  EXPECT_EQ(f.host.color_, Green);
}

TEST(EditDecoration, UnderlineTakesParentColourAndBackToCtl3DRestoresSavedColour) {
  Fixture f;
  // The underline style drops the border and takes the parent colour from the host.
  f.deco.SetEditStyle(TEditStyle::esUnderline);
  EXPECT_FALSE(f.deco.bordered());
  EXPECT_TRUE(f.deco.takesParentColor());
  EXPECT_EQ(f.host.color_, ParentGray);
  // Lowered swaps the two line colours, putting shadow above and highlight below. The default
  // raised style has highlight above.
  f.deco.SetLineStyle(TBevelStyle::bsLowered);
  EXPECT_EQ(f.deco.underlineColors().upper, DecorationBtnShadowColor);
  EXPECT_EQ(f.deco.underlineColors().lower, DecorationBtnHighlightColor);
  f.deco.SetEditStyle(TEditStyle::esCtl3D);
  EXPECT_TRUE(f.deco.bordered());
  EXPECT_TRUE(f.deco.ctl3D());
  EXPECT_FALSE(f.deco.takesParentColor());
  EXPECT_EQ(f.host.color_, DecorationWindowColor);
}

TEST(EditDecoration, LeavingAnUnderlinedEditTakesTheParentColourAgain) {
  Fixture f;
  f.deco.SetEditStyle(TEditStyle::esUnderline);
  f.deco.SetFocusedColor(LightBlue);
  f.enter();
  EXPECT_EQ(f.host.color_, LightBlue);
  // Focus overrides the parent colour, so the flag is off while the edit has focus and comes back
  // on exit.
  EXPECT_FALSE(f.deco.takesParentColor());
  f.exit();
  EXPECT_EQ(f.host.color_, ParentGray);
  EXPECT_TRUE(f.deco.takesParentColor());
}

TEST(EditDecoration, RequiredClearedOnAnUnderlinedEditReturnsToTheParentColour) {
  Fixture f;
  f.deco.SetEditStyle(TEditStyle::esUnderline);
  f.deco.SetRequired(true);
  EXPECT_EQ(f.host.color_, DecorationRequiredColor);
  f.deco.SetRequired(false);
  EXPECT_EQ(f.host.color_, DecorationWindowColor);  // the saved colour: yellow ended taking the parent's
  // Switching to Ctl2D and back enters the underline style again. After that, typing into the
  // required field returns it to the parent colour.
  f.deco.SetEditStyle(TEditStyle::esCtl2D);
  f.deco.SetEditStyle(TEditStyle::esUnderline);
  f.deco.SetRequired(true);
  f.type("a");
  EXPECT_EQ(f.host.color_, ParentGray);
}

TEST(EditDecoration, LineStyleOutsideTheUnderlineStyleIsIgnored) {
  Fixture f;
  f.deco.SetLineStyle(TBevelStyle::bsLowered);
  EXPECT_EQ(f.deco.lineStyle(), TBevelStyle::bsRaised);
  EXPECT_EQ(f.deco.underlineColors().upper, DecorationBtnHighlightColor);
}

// keys is a mask of ksReturn and ksEscape. An expected value of 0 means the key was swallowed.
// moves lists the focus moves the key caused.
struct KeyCase {
  const char* name;
  unsigned keys;
  bool upperFirst;
  std::string before;
  char key;
  char expected;
  std::vector<bool> moves;
};

class DecorationKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DecorationKeys, Table) {
  const KeyCase& c = GetParam();
  Fixture f;
  f.deco.SetKeys(c.keys);
  f.deco.SetFirstCharUpperCase(c.upperFirst);
  f.host.text_ = c.before;
  EXPECT_EQ(f.deco.OnKeyPress(c.key), c.expected);
  EXPECT_EQ(f.host.moves, c.moves);
}

// Return (13) and Escape (27) move focus forward or back only when their flag is set. Return
// without its flag is still swallowed, while Escape without its flag passes through, and a line
// feed (10) is swallowed even with both flags set. The first character is uppercased only when the
// text is empty and the key is a to z, so a non-ASCII byte passes unchanged.
INSTANTIATE_TEST_SUITE_P(EditDecoration, DecorationKeys,
                         testing::Values(KeyCase{"ReturnWithKsReturnMovesOn", ksReturn, false, "", 13, 0, {true}},
                                         KeyCase{"EscapeWithKsEscapeMovesBack", ksEscape, false, "", 27, 0, {false}},
                                         KeyCase{"ReturnWithoutKeysIsSwallowed", 0, false, "x", 13, 0, {}},
                                         KeyCase{"LineFeedIsSwallowed", ksReturn | ksEscape, false, "", 10, 0, {}},
                                         KeyCase{"EscapeWithoutKeysPasses", ksReturn, false, "", 27, 27, {}},
                                         KeyCase{"FirstCharUpper", 0, true, "", 'a', 'A', {}},
                                         KeyCase{"SecondCharKeepsCase", 0, true, "A", 'b', 'b', {}},
                                         KeyCase{"UpperOnlyAtoZ", 0, true, "", '\xe4', '\xe4', {}},
                                         KeyCase{"NoUpperWhenOff", 0, false, "", 'a', 'a', {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A button is one pixel narrower than the edit height, so 21 gives 20, but a height of 0 gives 0.
// The text's right margin is one button wide, or two with the second flag set. ctrlReturnButton
// gives 1 for (false, true) and for (true, false), and 2 for (true, true).
TEST(ButtonEditRules, ButtonsAreOnePixelNarrowerThanHighAndCtrlReturnPicksOne) {
  EXPECT_EQ(ButtonEditRules::buttonWidth(21), 20);
  EXPECT_EQ(ButtonEditRules::textRightMargin(21, false), 20);
  EXPECT_EQ(ButtonEditRules::textRightMargin(21, true), 40);
  EXPECT_EQ(ButtonEditRules::buttonWidth(0), 0);
  EXPECT_EQ(ButtonEditRules::ctrlReturnButton(false, true), 1);
  EXPECT_EQ(ButtonEditRules::ctrlReturnButton(true, true), 2);
  EXPECT_EQ(ButtonEditRules::ctrlReturnButton(true, false), 1);
}

}  // namespace
}  // namespace vn
