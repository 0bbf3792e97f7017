#pragma once

#include <string>
#include <vector>

#include "designer/document/EventTable.h"

namespace vn {

// The handler bound to the event on every selected component when they all
// agree (no binding counts as the empty handler); empty otherwise and for an
// empty selection.
std::string GetSelectionHandler(const EventTable& table, const std::vector<TComponent*>& selection,
                                const std::string& eventName);

// Binds (or, for an empty or blank handler, unbinds) the event of every
// selected component, in selection order.
void SetSelectionEvent(EventTable& table, const std::vector<TComponent*>& selection, const std::string& eventName,
                       const std::string& handler, const std::string& eventType);

// The handlers bound anywhere in the table to an event of that type, sorted
// and each once, letter case ignored (of names differing only in case, the
// first one met stays).
std::vector<std::string> HandlerChoices(const EventTable& table, const std::string& eventType);

}  // namespace vn
