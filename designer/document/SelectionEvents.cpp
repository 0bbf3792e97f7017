#include "designer/document/SelectionEvents.h"

#include <optional>

namespace vn {

std::string GetSelectionHandler(const EventTable& table, const std::vector<TComponent*>& selection,
                                const std::string& eventName) {
  std::optional<std::string> result;  // no component seen yet
  for (const TComponent* component : selection) {
    std::string handler = table.GetComponentHandler(*component, eventName);
    if (!result) {
      result = std::move(handler);
    } else if (*result != handler) {
      return {};
    }
  }
  return result.value_or(std::string{});
}

void SetSelectionEvent(EventTable& table, const std::vector<TComponent*>& selection, const std::string& eventName,
                       const std::string& handler, const std::string& eventType) {
  for (TComponent* component : selection) table.SetComponentEvent(*component, eventName, eventType, handler);
}

}  // namespace vn
