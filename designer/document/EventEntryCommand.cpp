/*
 * Carries out both kinds of EventEntryCommand against the event table.
 */
#include "designer/document/EventEntryCommand.h"

namespace vn {

void EventEntryCommand::registerEntries() {
  // Entries appended after this old end are the ones this call made, so undo removes only those
  // and leaves entries that were already there.
  const std::size_t first = table_->Entries().size();
  table_->RegisterComponentEvents(*component_);
  registered_.clear();
  for (std::size_t i = first; i < table_->Entries().size(); ++i) registered_.push_back(table_->Entries()[i].component);
}

void EventEntryCommand::unregisterEntries() {
  // Removed newest first, the reverse of registration.
  for (auto it = registered_.rbegin(); it != registered_.rend(); ++it) table_->UnregisterComponentEvents(**it);
}

void EventEntryCommand::takeEntry() { taken_ = table_->TakeEntry(*component_); }

void EventEntryCommand::restoreEntry() {
  if (taken_) table_->RestoreEntry(*component_, std::move(*taken_));
  // Cleared so a repeated undo without a redo restores nothing.
  taken_.reset();
}

}  // namespace vn
