#pragma once

#include <optional>
#include <vector>

#include "designer/document/EventTable.h"
#include "platform/designedit/UndoCommand.h"

namespace vn {

// The event table's side of a control coming onto or going off the form: a new
// control is registered (with the controls inside it), a removed one takes its
// bindings along, and undo gives them back at their old place in the table.
class EventEntryCommand : public UndoCommand {
 public:
  enum class Kind { Register, Unregister };
  EventEntryCommand(EventTable& table, TComponent& component, Kind kind)
      : table_(&table), component_(&component), kind_(kind) {}

  void redo() override { kind_ == Kind::Register ? registerEntries() : takeEntry(); }
  void undo() override { kind_ == Kind::Register ? unregisterEntries() : restoreEntry(); }

 private:
  void registerEntries();
  void unregisterEntries();
  void takeEntry();
  void restoreEntry();

  EventTable* table_;
  TComponent* component_;
  Kind kind_;
  std::vector<TComponent*> registered_;
  std::optional<EventTable::TakenEntry> taken_;
};

}  // namespace vn
