/*
 * Answers the events tab's questions about a selection by reading and writing each selected
 * component's bindings in an EventTable.
 */
#include "designer/document/SelectionEvents.h"

#include <algorithm>
#include <optional>

#include "platform/classes/TextCompare.h"

namespace vn {

std::string GetSelectionHandler(const EventTable& table, const std::vector<TComponent*>& selection,
                                const std::string& eventName) {
  // The first handler, even an empty one, becomes the value the others are compared with.
  std::optional<std::string> result;  // no component seen yet
  for (const TComponent* component : selection) {
    std::string handler = table.GetComponentHandler(*component, eventName);
    if (!result) {
      result = std::move(handler);
    } else if (*result != handler) {
      // The first disagreement ends the search: handlers "A", "A", "B" give an empty result.
      return {};
    }
  }
  return result.value_or(std::string{});
}

void SetSelectionEvent(EventTable& table, const std::vector<TComponent*>& selection, const std::string& eventName,
                       const std::string& handler, const std::string& eventType) {
  for (TComponent* component : selection) table.SetComponentEvent(*component, eventName, eventType, handler);
}

std::vector<std::string> HandlerChoices(const EventTable& table, const std::string& eventType) {
  std::vector<std::string> all;
  for (const EventTable::Entry& entry : table.Entries()) entry.events.CollectHandlers(eventType, all);
  std::vector<std::string> choices;
  for (std::string& handler : all) {
    // `choices` stays sorted by folded text. lower_bound finds where the handler belongs, and the
    // match check skips a name that is equal except for case, so of "Click" and "click" the first
    // one met stays.
    auto at = std::lower_bound(choices.begin(), choices.end(), handler, [](const std::string& a, const std::string& b) {
      return foldedText(a) < foldedText(b);
    });
    if (at == choices.end() || !sameText(*at, handler)) choices.insert(at, std::move(handler));
  }
  return choices;
}

}  // namespace vn
