#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "designer/document/EventsSection.h"
#include "designer/document/TEventList.h"
#include "platform/classes/TComponent.h"

namespace vn {

// The bindings of a document, one entry per registered component in the order of
// registration. Entries refer to their components by identity without owning
// them; the table watches every registered component and drops its entry when the
// component is destroyed, so an entry never outlives its component.
class EventTable : private ComponentObserver {
 public:
  struct Entry {
    TComponent* component;
    TEventList events;
  };

  EventTable() = default;
  EventTable(const EventTable&) = delete;
  EventTable& operator=(const EventTable&) = delete;
  ~EventTable() override;

  // The entry of the component, made when missing; a windowed control brings its
  // child controls along (window-less first, each group in placing order).
  int RegisterComponentEvents(TComponent& component);
  // Drops the component's entry and its bindings; child controls keep theirs.
  void UnregisterComponentEvents(TComponent& component);
  void ClearEventTable();

  // An entry taken out of the table with its bindings, and put back at the same
  // place: how a deleted control's bindings come back with it.
  struct TakenEntry {
    std::size_t index;
    TEventList events;
  };
  std::optional<TakenEntry> TakeEntry(TComponent& component);
  void RestoreEntry(TComponent& component, TakenEntry entry);

  int EventBindingCount() const;
  void SetComponentEvent(TComponent& component, const std::string& eventName, const std::string& eventType,
                         const std::string& handler);
  // For every registered component of exactly that name.
  void SetComponentEventByName(const std::string& componentName, const std::string& eventName,
                               const std::string& eventType, const std::string& handler);
  // SetComponentEventByName for each binding in turn, looking every name up once.
  void SetComponentEventsByName(const std::vector<EventBindingLine>& bindings);
  std::string GetComponentHandler(const TComponent& component, const std::string& eventName) const;

  int IndexOfComponent(const TComponent& component) const;  // -1 when not registered
  // The component's bindings; nullptr when it is not registered.
  const TEventList* EventsOf(const TComponent& component) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  void componentChanged(TComponent&, const std::string&) override {}
  void componentDestroying(TComponent& component) override { UnregisterComponentEvents(component); }

  std::vector<Entry> entries_;
  std::unordered_map<const TComponent*, std::size_t> indexOf_;  // position of each component's entry
};

}  // namespace vn
