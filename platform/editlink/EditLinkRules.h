#pragma once

#include <functional>
#include <optional>

namespace vn {

// What an in-place cell editor does with a key, decided without a screen.
// Keys are the platform's virtual key codes.
enum : int { vkReturn = 0x0D, vkEscape = 0x1B, vkPageUp = 0x21, vkPageDown = 0x22, vkUp = 0x26, vkDown = 0x28 };

enum class LinkKeyAction {
  pass,          // the control gets the key
  cancel,        // the tree cancels the edit
  endAndUp,      // the edit ends, the focus goes to the previous row
  endAndDown,    // ... to the next row (Down and Return)
  endAndPageUp,  // ... a page of rows up
  endAndPageDown
};

// Only an unmodified key reaches the link, and only while the control's own
// list, calendar, popup or button handler is not open.
LinkKeyAction editKeyAction(int key, bool shift, bool ctrl, bool alt, bool controlOpen);

struct CellBounds {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  bool operator==(const CellBounds&) const = default;
};

// The rectangle an editor gets for the cell the tree proposes: the whole
// column with grid extensions, never left of 0, at least 50 pixels wide for
// the maker's edits (anchored right for a right-aligned one), never past the
// client width.
struct EditorBoundsInput {
  CellBounds proposed;
  std::optional<CellBounds> column;  // the column's span when the tree has grid extensions
  bool makerEdit = true;             // one of the maker's edits (these get the minimum width)
  bool rightAligned = false;
  int clientWidth = 0;
};
CellBounds editorBounds(const EditorBoundsInput& in);

inline constexpr int kMinEditorWidth = 50;

// Page Up / Page Down: from start, step to the neighbouring visible row while
// the heights summed so far stay below the client height; the row reached.
template <class Node>
Node pageStep(Node start, int clientHeight, const std::function<Node(Node)>& neighbour,
              const std::function<int(Node)>& height) {
  Node current = start;
  int sum = 0;
  while (sum < clientHeight) {
    Node next = neighbour(current);
    if (!next) break;
    current = next;
    sum += height(current);
  }
  return current;
}

}  // namespace vn
