#pragma once

namespace vn {

// One change of the design that can be taken back and made again. A command is
// kept by the undo stack in the state "done"; undo and redo alternate from there.
class UndoCommand {
 public:
  virtual ~UndoCommand() = default;
  virtual void undo() = 0;
  virtual void redo() = 0;
};

}  // namespace vn
