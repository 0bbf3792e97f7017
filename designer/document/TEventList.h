#pragma once

#include <memory>
#include <string>
#include <vector>

#include "designer/document/TEventData.h"

namespace vn {

// The bindings of one component: at most one record per event name (names
// compared exactly), in the order they were first bound. A binding whose
// handler is empty after trimming does not exist.
class TEventList {
 public:
  TEventList() = default;
  TEventList(const TEventList&) = delete;
  TEventList& operator=(const TEventList&) = delete;
  TEventList(TEventList&&) = default;
  TEventList& operator=(TEventList&&) = default;

  int Count() const { return static_cast<int>(items_.size()); }
  void Clear();

  int IndexOfEvent(const std::string& eventName) const;
  // Binds, rebinds or (with a handler that trims to nothing) unbinds an event.
  // Returns the record's index, or -1 when no record is left for the event.
  int SetEvent(const std::string& eventName, const std::string& handler, const std::string& eventType);
  void DeleteEvent(int index);  // an index out of range does nothing

  // Empty for an index out of range.
  std::string GetEventName(int index) const;
  std::string GetHandler(int index) const;
  std::string GetEventType(int index) const;

  // Appends the handler of every record of that event type, in list order.
  void CollectHandlers(const std::string& eventType, std::vector<std::string>& strings) const;

  const TEventData& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }

 private:
  const TEventData* at(int index) const;

  std::vector<std::unique_ptr<TEventData>> items_;
};

}  // namespace vn
