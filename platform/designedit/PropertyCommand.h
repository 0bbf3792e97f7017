#pragma once

#include <string>
#include <vector>

#include "platform/classes/TComponent.h"
#include "platform/designedit/UndoCommand.h"

namespace vn {

// Property values changed, each from one value to another: a picture loaded or
// removed, what the user typed or ticked in test mode, an inspector edit.
class PropertyCommand : public UndoCommand {
 public:
  struct Change {
    TComponent* component;
    std::string name;  // a property of the component, or dotted, of a sub-object ("Font.Color")
    PropertyValue before;
    PropertyValue after;
  };
  explicit PropertyCommand(std::vector<Change> changes) : changes_(std::move(changes)) {}

  void undo() override;
  void redo() override;
  const std::vector<Change>& changes() const { return changes_; }

 private:
  std::vector<Change> changes_;
};

// The plain values (no sub-objects, no collections) of a form and every
// component it owns, taken before the user works with the live form, and the
// changes found against them afterwards.
class PropertySnapshot {
 public:
  explicit PropertySnapshot(TComponent& root);
  std::vector<PropertyCommand::Change> changes() const;

 private:
  struct Entry {
    TComponent* component;
    std::vector<PropertyValue> values;  // one per plain property, in table order
  };
  std::vector<Entry> entries_;
};

}  // namespace vn
