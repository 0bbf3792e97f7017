/*
 * Undo command that sets one event binding on every selected component and gives each component
 * back its earlier bindings on undo. The constructor records every selected component's bindings
 * before any redo runs; undo takes each entry out, rebuilds its list from that record and restores
 * it at the index it was taken from.
 */
#include "designer/document/EventBindingCommand.h"

#include "designer/document/SelectionEvents.h"

namespace vn {

EventBindingCommand::EventBindingCommand(EventTable& table, std::vector<TComponent*> selection, TEventData binding)
    : table_(&table), selection_(std::move(selection)), binding_(std::move(binding)) {
  for (TComponent* component : selection_) {
    Before before{component, {}};
    if (const TEventList* events = table_->EventsOf(*component))
      for (int i = 0; i < events->Count(); ++i) before.records.push_back((*events)[i]);
    before_.push_back(std::move(before));
  }
}

void EventBindingCommand::redo() {
  SetSelectionEvent(*table_, selection_, binding_.EventName, binding_.Handler, binding_.EventType);
}

void EventBindingCommand::undo() {
  for (const Before& before : before_) {
    auto taken = table_->TakeEntry(*before.component);
    // A component no longer registered in the table is skipped.
    if (!taken) continue;
    TEventList events;
    // Setting the recorded bindings in turn rebuilds the list in its old order.
    for (const TEventData& r : before.records) events.SetEvent(r.EventName, r.Handler, r.EventType);
    table_->RestoreEntry(*before.component, {taken->index, std::move(events)});
  }
}

}  // namespace vn
