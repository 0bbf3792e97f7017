/*
 * Tests ColorEditList: the text of a colour in each TColorText form, the 18 standard entries,
 * where a selection that is not in the list gets inserted, and the cancel and confirm paths of the
 * dialog entry. The dialog flow calls Choose on the last entry, reads dialogPreset, and then calls
 * DialogDone with std::nullopt for a cancel or with a colour for OK.
 */
#include <gtest/gtest.h>

#include "controls/ColorEditList.h"

namespace vn {
namespace {

// Colours keep red in the low byte, as the 0x123456 case shows: it reads R:86 G:52 B:18, which is
// 0x56, 0x34 and 0x12.
constexpr std::int32_t Red = 0x0000FF, Orange = 0x0080FF;

struct TextCase {
  TColorText form;
  std::int32_t color;
  const char* text;
};

TEST(ColorEditList, ColorTextInAllFiveForms) {
  const TextCase cases[] = {
      {TColorText::ctNone, Red, ""},
      {TColorText::ctNumeric, Red, "255"},
      {TColorText::ctHex, Red, "0000FF"},
      {TColorText::ctRGBNumeric, Red, "R:255 G:0 B:0"},
      {TColorText::ctRGBHex, Red, "R:FF G:00 B:00"},
      {TColorText::ctHex, 0x123456, "123456"},
      {TColorText::ctRGBNumeric, 0x123456, "R:86 G:52 B:18"},
      {TColorText::ctNumeric, ColorDialogMarker, "Weitere..."},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToText(c.color, c.form), c.text) << c.color;
  EXPECT_EQ(colorTextSample(TColorText::ctRGBHex), "R:DD G:DD B:DD");
  EXPECT_EQ(colorTextSample(TColorText::ctNone), "");
}

TEST(ColorEditList, EighteenStandardColoursAndTheTextsFollowTheForm) {
  ColorEditList list;
  // A new list holds 18 colours, with red at index 9. Entries are labelled in hex until the form
  // changes, and nothing is selected yet.
  ASSERT_EQ(list.items().size(), 18u);
  EXPECT_EQ(list.items()[9].color, Red);
  EXPECT_EQ(list.items()[9].text, "0000FF");
  list.SetColorText(TColorText::ctRGBHex);
  EXPECT_EQ(list.items()[9].text, "R:FF G:00 B:00");
  EXPECT_EQ(list.Selection(), NoColorSelected);
}

TEST(ColorEditList, AnUnknownSelectionIsAddedJustAboveWeitere) {
  ColorEditList list;
  list.SetColorDialog(true);
  ASSERT_EQ(list.items().back().text, "Weitere...");
  // Orange is not a standard entry, so it is inserted at index 18, before the dialog entry, making
  // 20 items. Selecting red afterwards finds the existing index 9.
  list.SetSelection(Orange);
  ASSERT_EQ(list.items().size(), 20u);
  EXPECT_EQ(list.items()[18].color, Orange);
  EXPECT_EQ(list.selected(), 18);
  EXPECT_EQ(list.Selection(), Orange);
  list.SetSelection(Red);
  EXPECT_EQ(list.selected(), 9);
  list.SetSelection(ColorDialogMarker);  // does nothing
  EXPECT_EQ(list.selected(), 9);
  list.SetSelection(NoColorSelected);
  EXPECT_EQ(list.Selection(), NoColorSelected);
  // Turning the dialog off removes the last entry, which leaves the inserted orange at the end.
  list.SetColorDialog(false);
  EXPECT_EQ(list.items().back().color, Orange);
}

TEST(ColorEditList, CancellingTheDialogRestoresThePreviousChoiceAndOkSelectsTheNewColour) {
  ColorEditList list;
  list.SetColorDialog(true);
  // Choose returns true only for the dialog entry. Index 9 is an ordinary colour, so choosing it
  // selects red straight away, and red becomes the preset.
  EXPECT_FALSE(list.Choose(9));
  EXPECT_TRUE(list.Choose(18));
  EXPECT_EQ(list.dialogPreset(), Red);
  list.DialogDone(std::nullopt);
  EXPECT_EQ(list.Selection(), Red);
  EXPECT_TRUE(list.Choose(18));
  list.DialogDone(Orange);
  EXPECT_EQ(list.Selection(), Orange);
  EXPECT_EQ(list.lastIndex(), 18);

  ColorEditList fresh;
  fresh.SetColorDialog(true);
  EXPECT_TRUE(fresh.Choose(18));
  // The optional is empty: with nothing selected the dialog gets no preset, and cancelling keeps
  // the selection empty.
  EXPECT_FALSE(fresh.dialogPreset());
  fresh.DialogDone(std::nullopt);
  EXPECT_EQ(fresh.Selection(), NoColorSelected);
}

// A colour the program selects (or a form file gives) is the one a cancelled
// dialog comes back to, as one the user picked.
TEST(ColorEditList, CancellingTheDialogAfterAProgramSelectionKeepsThatColour) {
  struct Case {
    std::int32_t selected;
    std::optional<std::int32_t> preset;
  };
  // Each case pairs the selection the program sets with the preset the dialog must then receive.
  // No selection means no preset.
  for (const Case& c : {Case{Red, Red}, Case{Orange, Orange}, Case{NoColorSelected, std::nullopt}}) {
    ColorEditList list;
    list.SetColorDialog(true);
    list.SetSelection(c.selected);
    EXPECT_TRUE(list.Choose(static_cast<int>(list.items().size()) - 1));  // "Weitere..."
    EXPECT_EQ(list.dialogPreset(), c.preset) << c.selected;
    list.DialogDone(std::nullopt);
    EXPECT_EQ(list.Selection(), c.selected) << c.selected;
  }
}

TEST(ColorEditList, CustomColoursWithoutDialogStartEmpty) {
  ColorEditList list;
  list.SetCustomColors(true);
  EXPECT_TRUE(list.items().empty());
  list.SetSelection(Orange);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.Selection(), Orange);
  // The one-item list has no index 5, and choosing it leaves no colour selected.
  EXPECT_FALSE(list.Choose(5));
  EXPECT_EQ(list.Selection(), NoColorSelected);
}

}  // namespace
}  // namespace vn
