/*
 * Keeps a linear list of steps, with index_ counting how many are done. Steps beyond index_ can be
 * redone until a new step drops them. Commands recorded while a group is open collect in open_ and
 * become one step at the outermost endGroup, and listeners hear of it only then. clean_ holds the
 * index at the last save, or nothing once that point can no longer be reached.
 */
#include "platform/designedit/UndoStack.h"

namespace vn {

// A step made of several commands: undone last to first.
class UndoStack::Group : public UndoCommand {
 public:
  void undo() override {
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) (*it)->undo();
  }
  void redo() override {
    for (auto& c : commands) c->redo();
  }
  std::vector<std::unique_ptr<UndoCommand>> commands;
};

UndoStack::UndoStack() = default;

UndoStack::~UndoStack() {
  // Later steps may hold controls that earlier steps point at; they go first.
  while (!steps_.empty()) steps_.pop_back();
}

void UndoStack::push(std::unique_ptr<UndoCommand> command) {
  command->redo();
  record(std::move(command));
}

void UndoStack::record(std::unique_ptr<UndoCommand> command) {
  if (inGroup()) {
    open_->commands.push_back(std::move(command));
    return;
  }
  keep(std::move(command));
  notify();
}

void UndoStack::keep(std::unique_ptr<UndoCommand> command) {
  while (steps_.size() > index_) steps_.pop_back();
  // Example: saved at 5, undone to 3, then a new step drops steps 4 and 5, so index 5 never again
  // means the saved state.
  if (clean_ && *clean_ > index_) clean_.reset();  // the saved state can no longer be reached
  steps_.push_back(std::move(command));
  index_ = steps_.size();
}

void UndoStack::beginGroup() {
  // Only the outermost begin creates the group; inner begins just count.
  if (groupDepth_++ == 0) open_ = std::make_unique<Group>();
}

void UndoStack::endGroup() {
  // An endGroup without a matching begin is ignored, and inner ends only count down.
  if (groupDepth_ == 0 || --groupDepth_ > 0) return;
  std::unique_ptr<Group> group = std::move(open_);
  // An empty group leaves no step and tells no listener.
  if (group->commands.empty()) return;
  // A lone command is kept without its group wrapper.
  if (group->commands.size() == 1)
    keep(std::move(group->commands.front()));
  else
    keep(std::move(group));
  notify();
}

void UndoStack::undo() {
  if (!canUndo()) return;
  replaying_ = true;
  steps_[--index_]->undo();
  replaying_ = false;
  notify();
}

void UndoStack::redo() {
  if (!canRedo()) return;
  replaying_ = true;
  steps_[index_++]->redo();
  replaying_ = false;
  notify();
}

void UndoStack::clear() {
  open_.reset();
  groupDepth_ = 0;
  while (!steps_.empty()) steps_.pop_back();
  index_ = 0;
  clean_ = 0;
  notify();
}

void UndoStack::setClean() {
  clean_ = index_;
  notify();
}

int UndoStack::addListener(std::function<void()> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Ids only grow, so an id that was removed is never handed out again.
  return nextListener_++;
}

void UndoStack::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void UndoStack::notify() {
  // A listener may add or remove listeners.
  auto listeners = listeners_;
  for (auto& l : listeners) l.second();
}

}  // namespace vn
