/*
 * Keeps entries_ as the ordered list of bindings per component and indexOf_ as a map from each
 * component to its position in entries_. Every method that inserts or erases an entry rewrites
 * indexOf_ for the entries from that position to the end, so lookups by component stay a single
 * map search. The table observes each registered component and drops its entry when the component
 * reports it is being destroyed.
 */
#include "designer/document/EventTable.h"

#include <algorithm>
#include <string_view>

#include "platform/classes/TControl.h"

namespace vn {

// Stops observing every component still registered before the table goes away.
EventTable::~EventTable() { ClearEventTable(); }

int EventTable::IndexOfComponent(const TComponent& component) const {
  auto it = indexOf_.find(&component);
  return it == indexOf_.end() ? -1 : static_cast<int>(it->second);
}

int EventTable::RegisterComponentEvents(TComponent& component) {
  int index = IndexOfComponent(component);
  if (index < 0) {
    // The observer is added only when the entry is new, so each component is observed once.
    component.addObserver(*this);
    entries_.push_back(Entry{&component, TEventList()});
    index = Count() - 1;
    indexOf_.emplace(&component, entries_.size() - 1);
  }
  // Children are walked even when the control was already registered, so children added later get
  // entries too.
  if (auto* control = dynamic_cast<TControl*>(&component); control && control->isWindowed())
    for (TControl* child : control->Children()) RegisterComponentEvents(*child);
  return index;
}

void EventTable::UnregisterComponentEvents(TComponent& component) { TakeEntry(component); }

std::optional<EventTable::TakenEntry> EventTable::TakeEntry(TComponent& component) {
  int found = IndexOfComponent(component);
  if (found < 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(found);
  component.removeObserver(*this);
  // The bindings are moved out before the entry is erased.
  TakenEntry taken{index, std::move(entries_[index].events)};
  entries_.erase(entries_.begin() + found);
  indexOf_.erase(&component);
  // Taking index 1 out of 4 entries moves entries 2 and 3 to positions 1 and 2.
  for (std::size_t i = index; i < entries_.size(); ++i) indexOf_[entries_[i].component] = i;
  return taken;
}

void EventTable::RestoreEntry(TComponent& component, TakenEntry entry) {
  // A component that is registered again keeps its current entry, and the taken one is dropped.
  if (IndexOfComponent(component) >= 0) return;
  // The index is clamped when the table has shrunk: a taken index 5 in a 3-entry table goes in at
  // 3.
  const std::size_t index = std::min(entry.index, entries_.size());
  component.addObserver(*this);
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), Entry{&component, std::move(entry.events)});
  for (std::size_t i = index; i < entries_.size(); ++i) indexOf_[entries_[i].component] = i;
}

void EventTable::ClearEventTable() {
  for (Entry& entry : entries_) entry.component->removeObserver(*this);
  entries_.clear();
  indexOf_.clear();
}

int EventTable::EventBindingCount() const {
  int count = 0;
  for (const Entry& entry : entries_) count += entry.events.Count();
  return count;
}

void EventTable::SetComponentEvent(TComponent& component, const std::string& eventName, const std::string& eventType,
                                   const std::string& handler) {
  int index = IndexOfComponent(component);
  // An unregistered component is ignored.
  if (index >= 0) entries_[static_cast<std::size_t>(index)].events.SetEvent(eventName, handler, eventType);
}

void EventTable::SetComponentEventByName(const std::string& componentName, const std::string& eventName,
                                         const std::string& eventType, const std::string& handler) {
  for (Entry& entry : entries_)
    if (entry.component->Name() == componentName) entry.events.SetEvent(eventName, handler, eventType);
}

void EventTable::SetComponentEventsByName(const std::vector<EventBindingLine>& bindings) {
  std::unordered_multimap<std::string_view, std::size_t> byName;
  for (std::size_t i = 0; i < entries_.size(); ++i) byName.emplace(entries_[i].component->Name(), i);
  for (const EventBindingLine& b : bindings) {
    // Each match is a list of its own, so the order among them does not matter.
    auto [first, last] = byName.equal_range(b.componentName);
    for (auto it = first; it != last; ++it) entries_[it->second].events.SetEvent(b.eventName, b.handler, b.eventType);
  }
}

std::string EventTable::GetComponentHandler(const TComponent& component, const std::string& eventName) const {
  const TEventList* events = EventsOf(component);
  // An unregistered component has no handler and gives an empty string.
  return events ? events->GetHandler(events->IndexOfEvent(eventName)) : std::string();
}

const TEventList* EventTable::EventsOf(const TComponent& component) const {
  int index = IndexOfComponent(component);
  return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].events;
}

}  // namespace vn
