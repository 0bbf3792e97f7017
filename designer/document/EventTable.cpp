#include "designer/document/EventTable.h"

#include "platform/classes/TControl.h"

namespace vn {

EventTable::~EventTable() { ClearEventTable(); }

int EventTable::IndexOfComponent(const TComponent& component) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].component == &component) return static_cast<int>(i);
  return -1;
}

int EventTable::RegisterComponentEvents(TComponent& component) {
  int index = IndexOfComponent(component);
  if (index < 0) {
    component.addObserver(*this);
    entries_.push_back(Entry{&component, TEventList()});
    index = Count() - 1;
  }
  if (auto* control = dynamic_cast<TControl*>(&component); control && control->isWindowed())
    for (TControl* child : control->Children()) RegisterComponentEvents(*child);
  return index;
}

void EventTable::UnregisterComponentEvents(TComponent& component) {
  int index = IndexOfComponent(component);
  if (index < 0) return;
  component.removeObserver(*this);
  entries_.erase(entries_.begin() + index);
}

void EventTable::ClearEventTable() {
  for (Entry& entry : entries_) entry.component->removeObserver(*this);
  entries_.clear();
}

int EventTable::EventBindingCount() const {
  int count = 0;
  for (const Entry& entry : entries_) count += entry.events.Count();
  return count;
}

void EventTable::SetComponentEvent(TComponent& component, const std::string& eventName, const std::string& eventType,
                                   const std::string& handler) {
  for (Entry& entry : entries_)
    if (entry.component == &component) entry.events.SetEvent(eventName, handler, eventType);
}

void EventTable::SetComponentEventByName(const std::string& componentName, const std::string& eventName,
                                         const std::string& eventType, const std::string& handler) {
  for (Entry& entry : entries_)
    if (entry.component->Name() == componentName) entry.events.SetEvent(eventName, handler, eventType);
}

std::string EventTable::GetComponentHandler(const TComponent& component, const std::string& eventName) const {
  const TEventList* events = EventsOf(component);
  return events ? events->GetHandler(events->IndexOfEvent(eventName)) : std::string();
}

const TEventList* EventTable::EventsOf(const TComponent& component) const {
  int index = IndexOfComponent(component);
  return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].events;
}

void EventTable::swap(EventTable& other) {
  // Each table watches its own components, so the observers move with the entries.
  for (Entry& entry : entries_) entry.component->removeObserver(*this);
  for (Entry& entry : other.entries_) entry.component->removeObserver(other);
  entries_.swap(other.entries_);
  for (Entry& entry : entries_) entry.component->addObserver(*this);
  for (Entry& entry : other.entries_) entry.component->addObserver(other);
}

}  // namespace vn
