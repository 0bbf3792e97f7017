#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/classes/TControl.h"
#include "platform/designedit/UndoCommand.h"

namespace vn {

// Puts controls onto the form or takes them off it, each with everything inside
// it. A control taken off is not freed: the command holds it (and the controls
// it contains) until it is put back, so every other command can keep pointing
// at it. Putting back restores the control's place among its siblings and the
// siblings' tab order, so an undone delete leaves the form exactly as before.
class ControlsCommand : public UndoCommand {
 public:
  enum class Kind { Added, Removed };

  // `controls` are on the form when the command is made (an insertion or paste
  // just placed them, or a deletion is about to take them off); none of them
  // may lie inside another.
  ControlsCommand(TControl& form, std::vector<TControl*> controls, Kind kind);

  void undo() override { kind_ == Kind::Added ? takeOff() : putBack(); }
  void redo() override { kind_ == Kind::Added ? putBack() : takeOff(); }

  const std::vector<TControl*>& controls() const { return controls_; }

 private:
  struct Place {
    TControl* parent = nullptr;
    std::size_t index = 0;
    std::vector<std::pair<TControl*, std::int64_t>> tabOrders;  // the siblings' before taking off, or none
    std::vector<std::unique_ptr<TComponent>> held;              // the control and all inside it
  };
  void takeOff();
  void putBack();

  TControl* form_;
  std::vector<TControl*> controls_;
  std::vector<Place> places_;
  Kind kind_;
};

// The control and every control inside it, parents before their children.
std::vector<TControl*> controlTree(TControl& control);

}  // namespace vn
