/*
 * Decides, without any widget, how an in-place cell editor treats a key and which rectangle it
 * gets. Both functions are plain mappings from their arguments.
 */
#include "platform/editlink/EditLinkRules.h"

namespace vn {

LinkKeyAction editKeyAction(int key, bool shift, bool ctrl, bool alt, bool controlOpen) {
  // Any modifier, or an open list of the control itself, leaves the key with the control.
  if (shift || ctrl || alt || controlOpen) return LinkKeyAction::pass;
  switch (key) {
    case vkEscape:
      return LinkKeyAction::cancel;
    case vkUp:
      return LinkKeyAction::endAndUp;
    case vkDown:
    case vkReturn:
      return LinkKeyAction::endAndDown;
    case vkPageUp:
      return LinkKeyAction::endAndPageUp;
    case vkPageDown:
      return LinkKeyAction::endAndPageDown;
    default:
      return LinkKeyAction::pass;
  }
}

// Order matters: the column span replaces the horizontal edges, the minimum width follows, and the
// client-width clip comes last and wins. For example, left 10 and right 30 become right 60, then
// 55 for a client width of 55.
CellBounds editorBounds(const EditorBoundsInput& in) {
  CellBounds r = in.proposed;
  if (in.column) {
    r.left = in.column->left;
    r.right = in.column->right;
  }
  if (r.left < 0) r.left = 0;
  if (r.width() < kMinEditorWidth && in.makerEdit) {
    if (in.rightAligned)
      r.left = r.right - kMinEditorWidth;
    else
      r.right = r.left + kMinEditorWidth;
  }
  if (r.right > in.clientWidth) r.right = in.clientWidth;
  return r;
}

}  // namespace vn
