#pragma once

#include <cstdint>
#include <vector>

#include "platform/classes/TControl.h"
#include "platform/designedit/UndoCommand.h"

namespace vn {

struct Bounds {
  std::int64_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Bounds&) const = default;
};

Bounds boundsOf(const TControl& control);
// Assigns only what differs, so a move does not report a size change.
void applyBounds(TControl& control, const Bounds& bounds);

// Moves and resizes (by mouse, keyboard, alignment or snap-back): each control's
// bounds before and after.
class BoundsCommand : public UndoCommand {
 public:
  struct Change {
    TControl* control;
    Bounds before;
    Bounds after;
  };
  explicit BoundsCommand(std::vector<Change> changes) : changes_(std::move(changes)) {}

  void undo() override;
  void redo() override;
  const std::vector<Change>& changes() const { return changes_; }

 private:
  std::vector<Change> changes_;
};

}  // namespace vn
