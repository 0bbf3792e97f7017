/*
 * Records each control's bounds and replays them through applyBounds: redo applies each after in
 * list order, undo each before in reverse, so a control listed twice ends at its earliest before.
 */
#include "platform/designedit/BoundsCommand.h"

namespace vn {

Bounds boundsOf(const TControl& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

void applyBounds(TControl& control, const Bounds& b) {
  if (control.Left() != b.left) control.assign("Left", b.left);
  if (control.Top() != b.top) control.assign("Top", b.top);
  if (control.Width() != b.width) control.assign("Width", b.width);
  if (control.Height() != b.height) control.assign("Height", b.height);
}

void BoundsCommand::undo() {
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) applyBounds(*it->control, it->before);
}

void BoundsCommand::redo() {
  for (const Change& c : changes_) applyBounds(*c.control, c.after);
}

}  // namespace vn
