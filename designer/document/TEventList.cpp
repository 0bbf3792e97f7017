/*
 * Keeps one component's bindings as owned records in a vector, found by a linear search on the
 * exact event name. SetEvent is the only way records are added or changed. As a result, the list
 * never holds two records for one name or a record whose handler trims to nothing. The getters and
 * DeleteEvent go through `at`, which checks the index.
 */
#include "designer/document/TEventList.h"

#include "designer/document/TextTrim.h"

namespace vn {

void TEventList::Clear() { items_.clear(); }

int TEventList::IndexOfEvent(const std::string& eventName) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->EventName == eventName) return static_cast<int>(i);
  return -1;
}

int TEventList::SetEvent(const std::string& eventName, const std::string& handler, const std::string& eventType) {
  // A handler made only of blanks or control characters, such as "  ", unbinds.
  const bool unbinding = trimBlanks(handler).empty();
  int index = IndexOfEvent(eventName);
  if (index < 0) {
    // Unbinding an event that has no record changes nothing.
    if (unbinding) return -1;
    items_.push_back(std::make_unique<TEventData>(TEventData{eventName, handler, eventType}));
    return Count() - 1;
  }
  if (unbinding) {
    DeleteEvent(index);
    return -1;
  }
  // A rebind keeps the record at its index, so the order of first binding is kept.
  items_[static_cast<std::size_t>(index)]->Handler = handler;
  items_[static_cast<std::size_t>(index)]->EventType = eventType;
  return index;
}

void TEventList::DeleteEvent(int index) {
  if (!at(index)) return;
  items_.erase(items_.begin() + index);
}

const TEventData* TEventList::at(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

std::string TEventList::GetEventName(int index) const { return at(index) ? at(index)->EventName : std::string(); }
std::string TEventList::GetHandler(int index) const { return at(index) ? at(index)->Handler : std::string(); }
std::string TEventList::GetEventType(int index) const { return at(index) ? at(index)->EventType : std::string(); }

void TEventList::CollectHandlers(const std::string& eventType, std::vector<std::string>& strings) const {
  for (const auto& item : items_)
    if (item->EventType == eventType) strings.push_back(item->Handler);
}

}  // namespace vn
