#pragma once

#include <string>
#include <vector>

#include "designer/document/EventTable.h"
#include "designer/document/TEventData.h"
#include "platform/designedit/UndoCommand.h"

namespace vn {

// A handler typed into the events tab for every selected component: undone,
// each component gets back exactly the bindings it had, in their old order.
class EventBindingCommand : public UndoCommand {
 public:
  EventBindingCommand(EventTable& table, std::vector<TComponent*> selection, TEventData binding);

  void redo() override;
  void undo() override;

 private:
  struct Before {
    TComponent* component;
    std::vector<TEventData> records;
  };
  EventTable* table_;
  std::vector<TComponent*> selection_;
  TEventData binding_;
  std::vector<Before> before_;
};

}  // namespace vn
