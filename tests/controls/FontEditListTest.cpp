/*
 * Tests FontEditList: chosen fonts moving into a used block at the top, plain lookup by name, the
 * preview text, and where the preview box is placed on screen.
 */
#include <gtest/gtest.h>

#include "controls/FontEditList.h"

namespace vn {
namespace {

std::vector<std::string> fonts(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("Font" + std::to_string(i));
  return names;
}

// Tracing fonts(20): choosing index 9 moves Font9 to the top and shifts Font0 to Font8 down by
// one. Index 5 is then Font4, which goes above Font9 and widens the used block to index 1. A font
// already inside the block, like Font9 at 1, moves up without widening it. An index out of range
// returns -1.
TEST(FontEditList, ChosenFontsMoveToTheTopAndTheLineGrowsOnlyForFontsFromBelow) {
  FontEditList list;
  list.setNames(fonts(20));
  EXPECT_EQ(list.CloseUp(9), 0);  // the tenth font
  EXPECT_EQ(list.names()[0], "Font9");
  EXPECT_EQ(list.names()[9], "Font8");
  EXPECT_EQ(list.lastUsedIndex(), 0);
  EXPECT_EQ(list.CloseUp(5), 0);
  EXPECT_EQ(list.names()[0], "Font4");
  EXPECT_EQ(list.names()[1], "Font9");
  EXPECT_EQ(list.lastUsedIndex(), 1);
  EXPECT_EQ(list.CloseUp(1), 0);  // one of the two again
  EXPECT_EQ(list.names()[0], "Font9");
  EXPECT_EQ(list.lastUsedIndex(), 1);
  EXPECT_EQ(list.CloseUp(0), 0);
  EXPECT_EQ(list.lastUsedIndex(), 1);
  EXPECT_EQ(list.CloseUp(-1), -1);  // closed with nothing chosen
  EXPECT_EQ(list.CloseUp(99), -1);
}

TEST(FontEditList, WithoutMoveUsedToTopTheListStays) {
  FontEditList list;
  list.setNames(fonts(5));
  list.SetMoveUsedToTop(false);
  EXPECT_EQ(list.CloseUp(3), 3);
  EXPECT_EQ(list.names()[3], "Font3");
  EXPECT_EQ(list.lastUsedIndex(), -1);
  EXPECT_EQ(list.indexOf("Font2"), 2);
  EXPECT_EQ(list.indexOf("Nope"), -1);
}

TEST(FontEditList, PreviewTextAndPlace) {
  EXPECT_EQ(FontEditList::previewText(""), "AaBbYyZz");
  EXPECT_EQ(FontEditList::previewText("Hallo"), "Hallo");
  const FontEditList::Rect screen{0, 0, 1024, 768};
  // Rectangles are left, top, width, height. The preview sits to the right of and below the
  // control, at 250, 121. It moves to the control's left side, or above it, when it would leave
  // the screen: 700 + 21 + 75 passes 768, so the top becomes 700 - 75 = 625.
  auto inside = FontEditList::previewPlace({100, 100, 150, 21}, 300, 75, screen);
  EXPECT_EQ(inside.left, 250);
  EXPECT_EQ(inside.top, 121);
  auto right = FontEditList::previewPlace({900, 100, 120, 21}, 300, 75, screen);
  EXPECT_EQ(right.left, 600);  // its right edge meets the control's left edge
  auto bottom = FontEditList::previewPlace({100, 700, 150, 21}, 300, 75, screen);
  EXPECT_EQ(bottom.top, 625);
  auto corner = FontEditList::previewPlace({900, 740, 120, 21}, 300, 75, screen);
  EXPECT_EQ(corner.left, 600);
  EXPECT_EQ(corner.top, 665);
  // Too wide for either side of a wide control, too high for above a top one.
  auto squeezed = FontEditList::previewPlace({100, 10, 800, 21}, 300, 1000, screen);
  // When neither side has room and the box is too high to fit above, the position is held at the
  // screen's top-left corner.
  EXPECT_EQ(squeezed.left, 0);
  EXPECT_EQ(squeezed.top, 0);
}

}  // namespace
}  // namespace vn
