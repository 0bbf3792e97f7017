#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/document/TEventData.h"
#include "platform/classes/TPersistent.h"

namespace vn {

// The names the designer's inspector and events tab leave out.
bool IsBindableEventType(std::string_view typeName);      // exact comparison
bool IsNeverListedEvent(std::string_view eventName);      // letter case ignored
bool IsPlaceholderHiddenProperty(std::string_view name);  // letter case ignored
bool IsAlwaysHiddenProperty(std::string_view name);       // letter case ignored

// The inspector's filter. An event (a name starting with "On" in any case) is
// never shown; a bindable one not yet among `eventRows` is appended with the
// selection's common handler (`selectionHandler`). Otherwise the placeholder's
// and the always hidden names are hidden; any other property keeps `include`.
void PropertiesFilterProp(const TPersistent& object, const PropInfo& prop, bool& include,
                          std::vector<TEventData>& eventRows,
                          const std::function<std::string(const std::string& eventName)>& selectionHandler);

}  // namespace vn
