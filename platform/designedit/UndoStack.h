#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/designedit/UndoCommand.h"

namespace vn {

// The one history of changes of a document. Every change is a command; commands
// pushed while a group is open become one step together, so a drag, a paste
// with its bindings or a whole test-mode session undoes at once. The stack
// remembers the step at which the document was last saved (clean), so undoing
// back to it can clear the modified mark.
class UndoStack {
 public:
  UndoStack();
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack();

  // Runs the command's redo and keeps it.
  void push(std::unique_ptr<UndoCommand> command);
  // Keeps a command whose change has already been made.
  void record(std::unique_ptr<UndoCommand> command);

  // Groups nest; the outermost end closes the step. A group that got no command
  // leaves no step.
  void beginGroup();
  void endGroup();
  bool inGroup() const { return groupDepth_ > 0; }

  bool canUndo() const { return index_ > 0 && !inGroup(); }
  bool canRedo() const { return index_ < steps_.size() && !inGroup(); }
  void undo();
  void redo();
  // True while undo or redo runs its commands (changes then are no new steps).
  bool replaying() const { return replaying_; }

  // Forgets every step (New, Open); the empty history is clean.
  void clear();
  void setClean();
  bool isClean() const { return clean_ && *clean_ == index_; }

  std::size_t count() const { return steps_.size(); }
  std::size_t index() const { return index_; }  // steps done

  // Told after every change of the history (push outside a group, end of a
  // group, undo, redo, clear, setClean).
  // The number given back takes the listener off again.
  int addListener(std::function<void()> listener);
  void removeListener(int id);

 private:
  class Group;
  void keep(std::unique_ptr<UndoCommand> command);
  void notify();

  std::vector<std::unique_ptr<UndoCommand>> steps_;
  std::size_t index_ = 0;
  std::optional<std::size_t> clean_ = 0;
  std::unique_ptr<Group> open_;
  int groupDepth_ = 0;
  bool replaying_ = false;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 0;
};

}  // namespace vn
