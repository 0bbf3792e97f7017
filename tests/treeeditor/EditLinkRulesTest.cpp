
/*
 * Table tests for the widget-free edit-link rules: the action a key gets from its modifiers and
 * the open-list state, an editor's bounds derived from its cell, and how far a page step moves.
 * Each case runs under SCOPED_TRACE with its name, so a failure names the case that broke.
 */
#include <gtest/gtest.h>

#include "platform/editlink/EditLinkRules.h"

using vn::LinkKeyAction;

namespace {

// One key press: key code, the three modifier flags, whether the control's list is open, and the
// action editKeyAction must return.
struct KeyCase {
  const char* name;
  int key;
  bool shift, ctrl, alt, open;
  LinkKeyAction expected;
};

// With no modifier and a closed list, Return, Down, Up, the page keys and Escape end or cancel the
// edit. Shift, Ctrl or Alt, an open list, or any other key leaves the key to the control.
const KeyCase keyCases[] = {
    {"Return ends and goes down", vn::vkReturn, false, false, false, false, LinkKeyAction::endAndDown},
    {"Down ends and goes down", vn::vkDown, false, false, false, false, LinkKeyAction::endAndDown},
    {"Up ends and goes up", vn::vkUp, false, false, false, false, LinkKeyAction::endAndUp},
    {"Page Up", vn::vkPageUp, false, false, false, false, LinkKeyAction::endAndPageUp},
    {"Page Down", vn::vkPageDown, false, false, false, false, LinkKeyAction::endAndPageDown},
    {"Escape cancels", vn::vkEscape, false, false, false, false, LinkKeyAction::cancel},
    {"Shift+Return is the control's", vn::vkReturn, true, false, false, false, LinkKeyAction::pass},
    {"Ctrl+Down is the control's", vn::vkDown, false, true, false, false, LinkKeyAction::pass},
    {"Alt+Up is the control's", vn::vkUp, false, false, true, false, LinkKeyAction::pass},
    {"Ctrl+Escape is the control's", vn::vkEscape, false, true, false, false, LinkKeyAction::pass},
    {"Return into an open list", vn::vkReturn, false, false, false, true, LinkKeyAction::pass},
    {"Escape closes an open list", vn::vkEscape, false, false, false, true, LinkKeyAction::pass},
    {"Down in an open list", vn::vkDown, false, false, false, true, LinkKeyAction::pass},
    {"Tab is the control's", 0x09, false, false, false, false, LinkKeyAction::pass},
    {"a letter is the control's", 'A', false, false, false, false, LinkKeyAction::pass},
};

TEST(EditLinkRules, keys) {
  for (const KeyCase& c : keyCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vn::editKeyAction(c.key, c.shift, c.ctrl, c.alt, c.open), c.expected);
  }
}

struct BoundsCase {
  const char* name;
  vn::EditorBoundsInput in;
  vn::CellBounds expected;
};

TEST(EditLinkRules, editorBounds) {
  // Inputs are the cell, the grid column's edges, the edit flag, right alignment and the client
  // width. Worked: cell 104..134 is 30 wide, under 50, so it grows to 104..154; right-aligned it
  // grows to 84..134; with client width 140 the right edge stops at 140. A cell already wider than
  // 50 is kept.
  const BoundsCase cases[] = {
      {"a wide cell is kept", {{104, 16, 213, 32}, {}, true, false, 300}, {104, 16, 213, 32}},
      {"a 30 pixel cell grows to 50 to the right", {{104, 16, 134, 32}, {}, true, false, 300}, {104, 16, 154, 32}},
      {"right-aligned grows to the left", {{104, 16, 134, 32}, {}, true, true, 300}, {84, 16, 134, 32}},
      {"not a maker's edit keeps its width", {{104, 16, 134, 32}, {}, false, false, 300}, {104, 16, 134, 32}},
      {"the client width stops the right edge", {{104, 16, 134, 32}, {}, true, false, 140}, {104, 16, 140, 32}},
      {"a negative left becomes 0", {{-20, 0, 80, 16}, {}, true, false, 300}, {0, 0, 80, 16}},
      {"grid extensions take the column's edges",
       {{110, 16, 120, 32}, vn::CellBounds{104, 0, 213, 0}, true, false, 300},
       {104, 16, 213, 32}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vn::editorBounds(c.in), c.expected);
  }
}

// Rows 0..9 of 16 pixels; the steps go through the neighbour function.
TEST(EditLinkRules, pageStepSumsRowHeightsUpToTheClientHeight) {
  // The array index is the row; both neighbour functions return null past either end, which is
  // where pageStep must stop.
  std::function<int*(int*)> down = [](int* row) -> int* { return *row < 9 ? row + 1 : nullptr; };
  std::function<int*(int*)> up = [](int* row) -> int* { return *row > 0 ? row - 1 : nullptr; };
  std::function<int(int*)> height = [](int*) { return 16; };
  int rows[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(*vn::pageStep(&rows[1], 48, down, height), 4);  // three rows fill 48 pixels
  EXPECT_EQ(*vn::pageStep(&rows[1], 40, down, height), 4);  // the third row starts below 40
  EXPECT_EQ(*vn::pageStep(&rows[7], 48, down, height), 9);  // stops at the last row
  // Upward from row 5, three 16-pixel rows lead to row 2; from row 1 the step stops at row 0,
  // where up returns null.
  EXPECT_EQ(*vn::pageStep(&rows[5], 48, up, height), 2);
  EXPECT_EQ(*vn::pageStep(&rows[1], 48, up, height), 0);
  EXPECT_EQ(*vn::pageStep(&rows[3], 0, down, height), 3);  // no room: no step
}

}  // namespace
