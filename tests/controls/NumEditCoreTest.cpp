/*
 * Drives a NumEditCore through FakeNumEdit, a host that records the text, the caret and two
 * notification counters, so typing, leaving, stepping, clamping and gauge moves can be checked
 * without a widget. Each typed character goes through type(): it is inserted at the caret, the
 * caret moves on, and then OnTextChange and OnKeyUp run in that order, as for a real keystroke.
 * The text suites run once with ',' and once with '.' as decimal separator. Expected texts are
 * written with ',' and converted by local(). A last suite checks NumEditMinHeight against font,
 * border and gauge sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/NumEditCore.h"

namespace vn {
namespace {

// A text field like the platform's: setting a different text notifies the core.
struct FakeNumEdit : NumEditHost {
  // Members are initialised in declaration order, so text_, caret_ and both counters already hold
  // their start values when the core, declared last, is built around this host.
  explicit FakeNumEdit(char sep) : core(*this, sep) {}
  std::string text_;
  int caret_ = 0;
  // changes counts valueChanged and shown counts valueShown; tests compare differences of these
  // counts rather than absolute values.
  int changes = 0, shown = 0;
  NumEditCore core;

  std::string text() const override { return text_; }
  // An unchanged text returns early, so the core is only notified when it writes a text that
  // differs from the current one.
  void setText(const std::string& t) override {
    if (t == text_) return;
    text_ = t;
    // The caret goes back to 0 on every change, so a test that expects another caret position
    // afterwards only passes if the core sets that position itself.
    caret_ = 0;
    core.OnTextChange();
  }
  int caret() const override { return caret_; }
  void setCaret(int p) override { caret_ = p; }
  void valueChanged() override { ++changes; }
  void valueShown() override { ++shown; }

  // The user types at the caret.
  void type(const std::string& s) {
    for (char c : s) {
      // The character goes in at the caret, not at the end; this is how the unit test types
      // between '3' and ','.
      text_.insert(static_cast<std::size_t>(caret_), 1, c);
      ++caret_;
      // OnTextChange runs before OnKeyUp for each character, so the core sees the raw text first
      // and the key release second.
      core.OnTextChange();
      core.OnKeyUp();
    }
  }
  void clear() {
    // The text is emptied directly instead of through setText, so the caret reset and the
    // notification happen here even when the text was already empty.
    text_.clear();
    caret_ = 0;
    core.OnTextChange();
    // Only after OnKeyUp does the emptied text become a number; the emptied-text test checks its
    // result at this point.
    core.OnKeyUp();
  }
};

class NumEditCoreBoth : public testing::TestWithParam<char> {
 protected:
  std::string local(std::string s) {
    // Each ',' in the expectation becomes the separator under test, so "1,50" also serves as
    // "1.50".
    for (char& c : s)
      if (c == ',') c = GetParam();
    return s;
  }
};

TEST_P(NumEditCoreBoth, TypedPointOrCommaGivesTheValueAndTheFormatOnLeaving) {
  FakeNumEdit e(GetParam());
  // The value is set and then the text and caret are cleared by hand, without notifying the core,
  // so typing starts on an empty field.
  e.core.SetValue(0);
  e.text_.clear();
  e.caret_ = 0;
  // "1.5" is typed with a point in both suites, so the core must accept a point even when ',' is
  // the separator.
  e.type("1.5");
  EXPECT_DOUBLE_EQ(e.core.Value(), 1.5);
  // Leaving the field reformats with the default precision of two decimals: 1.5 becomes "1,50".
  e.core.OnExit();
  EXPECT_EQ(e.text_, local("1,50"));
  e.core.SetPrecision(-1);
  // With precision -1, 1.23456 is shown as "1,235", and the value is taken back from that text, so
  // Value() is 1.235 and not 1.23456.
  e.core.SetValue(1.23456);
  EXPECT_EQ(e.text_, local("1,235"));
  EXPECT_DOUBLE_EQ(e.core.Value(), 1.235);
  e.core.SetPrecision(9);
  // A precision above the limit is stored as 6.
  EXPECT_EQ(e.core.format().precision, 6);
}

TEST_P(NumEditCoreBoth, TheUnitStaysBehindWhatIsTypedWithTheCaretAfterTheDigit) {
  FakeNumEdit e(GetParam());
  e.core.SetValueUnit("mm");
  e.core.SetValue(3);
  EXPECT_EQ(e.text_, local("3,00 mm"));
  // Caret 1 lies between '3' and ','; the typed '7' gives "37,00 mm" with the caret after the new
  // digit, and the unit stays at the end.
  e.caret_ = 1;
  e.type("7");
  EXPECT_EQ(e.text_, local("37,00 mm"));
  EXPECT_EQ(e.caret_, 2);
  EXPECT_DOUBLE_EQ(e.core.Value(), 37);
}

TEST_P(NumEditCoreBoth, AnUnreadableTextFallsBackToTheLastGoodValueWithTheCaretBeforeTheTypedCharacter) {
  FakeNumEdit e(GetParam());
  e.core.SetValue(4);
  e.caret_ = 1;
  // The core leaves the unreadable text as typed and does not correct it while the user is typing.
  e.type("x");  // "4x,00" cannot be read
  EXPECT_EQ(e.text_, local("4x,00"));
  e.core.gauge(101);  // the gauge's next repaint reads the value
  EXPECT_EQ(e.text_, local("4,00"));
  EXPECT_EQ(e.caret_, 1);
  // GetCheckedValue returns the last good value 4 for each unreadable text and writes "4,00" back
  // into the field.
  for (const char* bad : {"abc", "1,2,3", "   "}) {
    e.text_ = local(bad);
    EXPECT_EQ(e.core.GetCheckedValue(), 4) << bad;
    EXPECT_EQ(e.text_, local("4,00"));
  }
}

// The suffix callback names the instances Comma and Point after the separator.
INSTANTIATE_TEST_SUITE_P(NumEditCore, NumEditCoreBoth, testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "Comma" : "Point"; });

struct StepCase {
  const char* name;
  bool checkMin, checkMax;
  double min, max, start;
  bool up;
  double expected;
};

class NumEditSteps : public testing::TestWithParam<StepCase> {};

TEST_P(NumEditSteps, UpAndDown) {
  const StepCase& c = GetParam();
  FakeNumEdit e(',');
  // Limits are set before their checks are switched on, and the start value is set last, so it is
  // clamped by the limits of the case.
  e.core.SetMaxValue(c.max);
  e.core.SetMinValue(c.min);
  e.core.SetCheckMaxValue(c.checkMax);
  e.core.SetCheckMinValue(c.checkMin);
  e.core.SetValue(c.start);
  e.core.UpDownClick(c.up);
  // An exact compare works here because every expected result is a whole number.
  EXPECT_EQ(e.core.Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(NumEditCore, NumEditSteps,
                         testing::Values(StepCase{"UpNearMaxGoesToMax", false, true, 0, 10, 8, true, 10},
                                         StepCase{"UpAtMaxStays", false, true, 0, 10, 10, true, 10},
                                         StepCase{"DownNearMinGoesToMin", true, false, 0, 10, 1, false, 0},
                                         StepCase{"UpWithoutLimits", false, false, 0, 0, 8, true, 9},
                                         StepCase{"DownWithoutLimits", false, false, 0, 0, -3, false, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumEditCore, BothLimitsClampTheValueAndTheChangeEventFiresOnlyForChanges) {
  FakeNumEdit e(',');
  e.core.SetMinValue(5);
  e.core.SetMaxValue(10);
  e.core.SetCheckMinValue(true);
  e.core.SetCheckMaxValue(true);
  // With both limits checked, 2 is raised to 5 and 12 is lowered to 10.
  e.core.SetValue(2);
  EXPECT_EQ(e.core.Value(), 5);
  e.core.SetValue(12);
  EXPECT_EQ(e.core.Value(), 10);
  int before = e.changes;
  // ChangeValue to the current value 10 fires no valueChanged; a real change to 7 fires exactly
  // one.
  e.core.ChangeValue(10);
  EXPECT_EQ(e.changes, before);
  e.core.ChangeValue(7);
  EXPECT_EQ(e.changes, before + 1);
  // While loading, a change to 8 fires no event.
  e.core.setLoading(true);
  e.core.ChangeValue(8);
  EXPECT_EQ(e.changes, before + 1);
}

TEST(NumEditCore, EmptiedTextIsZeroOrTheCheckedMinimumAfterTheKeyIsReleased) {
  FakeNumEdit e(',');
  e.core.SetValue(3);
  // The emptied field becomes "0,00" after the key release; once a minimum of 2 is checked, it
  // becomes "2,00".
  e.clear();
  EXPECT_EQ(e.text_, "0,00");
  e.core.SetMinValue(2);
  e.core.SetCheckMinValue(true);
  e.clear();
  EXPECT_EQ(e.text_, "2,00");
}

TEST(NumEditCore, ArrowKeysStepByTheUpDownAction) {
  FakeNumEdit e(',');
  // With the default action a plain arrow key is handled and steps up to 1, while Ctrl plus an
  // arrow is not handled and leaves 1.
  EXPECT_TRUE(e.core.OnArrowKey(true, false));
  EXPECT_FALSE(e.core.OnArrowKey(true, true));
  EXPECT_EQ(e.core.Value(), 1);
  // With udaCtrlCursor it is the other way round: only Ctrl plus the down arrow steps, back to 0.
  e.core.SetUpDownAction(TUpDownAction::udaCtrlCursor);
  EXPECT_FALSE(e.core.OnArrowKey(false, false));
  EXPECT_TRUE(e.core.OnArrowKey(false, true));
  EXPECT_EQ(e.core.Value(), 0);
  e.core.SetUpDownAction(TUpDownAction::udaNone);
  EXPECT_FALSE(e.core.OnArrowKey(true, false));
}

TEST(NumEditCore, GaugeDraggingAndTheTrackBarSetTheValue) {
  FakeNumEdit e(',');
  // The gauge bounds are 0 to 100. A drag to x=49 in a 102 pixel wide gauge gives 50, which is
  // already a multiple of the increment 5.
  e.core.SetGaugeBounds(0, 100, 0);
  e.core.SetIncrementGauge(5);
  e.core.DragGauge(49, 102);
  EXPECT_EQ(e.core.Value(), 50);
  e.core.SetMaxValue(10);
  // With max 10, track position 33 of 100 gives 3.3, rounded to 5, and the track bar shows 5 of
  // 0..10 as 500 of 1000.
  e.core.TrackTo(33, 100);
  EXPECT_EQ(e.core.Value(), 5);  // 3.3 rounded to the gauge increment 5
  EXPECT_EQ(e.core.TrackBarPosition(), 500);
  e.core.SetMaxValue(0);
  // A max of 0 leaves an empty range, so tracking gives 0.
  e.core.TrackTo(80, 100);
  EXPECT_EQ(e.core.Value(), 0);
}

struct MinHeightCase {
  int font, systemFont, border, gauge, expected;
};

class NumEditMinHeightTest : public testing::TestWithParam<MinHeightCase> {};

TEST_P(NumEditMinHeightTest, FontLineQuarterOfTheSmallerLineBordersAndGauge) {
  const MinHeightCase& c = GetParam();
  EXPECT_EQ(NumEditMinHeight(c.font, c.systemFont, c.border, c.gauge), c.expected);
}

// Each expectation is the font line, plus a quarter of the smaller of the own and system font in
// whole pixels, plus four times the border, plus the gauge height; for example 15/4=3 and 2*4=8
// give 15+3+8+5.
INSTANTIATE_TEST_SUITE_P(Cases, NumEditMinHeightTest,
                         testing::Values(MinHeightCase{13, 16, 1, 3, 13 + 3 + 4 + 3},  // own font smaller
                                         MinHeightCase{16, 13, 1, 3, 16 + 3 + 4 + 3},  // system font smaller
                                         MinHeightCase{37, 16, 1, 0, 37 + 4 + 4},      // no gauge
                                         MinHeightCase{15, 15, 2, 5, 15 + 3 + 8 + 5}));

}  // namespace
}  // namespace vn
