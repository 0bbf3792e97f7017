/*
 * Decides, for each property of an inspected object, whether the inspector lists it, and collects
 * event rows for the events tab. Event properties always go to `eventRows` instead of the property
 * list. Other names are hidden when they appear in the fixed tables below.
 */
#include "designer/document/PropertiesFilterProp.h"

#include <algorithm>
#include <array>

#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/TComponentControl.h"

namespace vn {

namespace {

// Matched exactly, so letter case counts here, unlike in the other tables.
constexpr std::array<std::string_view, 7> kBindableEventTypes{
    "TNotifyEvent",        "TFieldNotifyEvent",  "TFieldGetTextEvent", "TFieldSetTextEvent",
    "TDataSetNotifyEvent", "TFilterRecordEvent", "TDataChangeEvent"};

constexpr std::array<std::string_view, 12> kNeverListedEvents{
    "OnDockDrop", "OnDockOver",    "OnDragDrop",    "OnDragOver",  "OnDrawItem",  "OnEndDock",
    "OnEndDrag",  "OnGetSiteInfo", "OnMeasureItem", "OnStartDock", "OnStartDrag", "OnUnDock"};

constexpr std::array<std::string_view, 6> kPlaceholderHidden{"Cursor", "Height", "Hint", "Left", "Top", "Width"};

constexpr std::array<std::string_view, 15> kAlwaysHidden{
    "Action",   "Ctl3D", "DefaultMonitor", "DockSite", "DragCursor",     "DragKind",    "DragMode",      "HelpContext",
    "HelpFile", "Icon",  "ImeMode",        "Imename",  "ObjectMenuItem", "ParentCtl3D", "UseDockManager"};

// A linear scan that compares with sameText, so letter case is ignored.
template <std::size_t N>
bool containsText(const std::array<std::string_view, N>& table, std::string_view name) {
  return std::any_of(table.begin(), table.end(), [name](std::string_view entry) { return sameText(entry, name); });
}

// Only the first two letters are compared, ignoring letter case. A name shorter than two letters
// is never an event.
bool isEventName(std::string_view name) { return name.size() >= 2 && sameText(name.substr(0, 2), "ON"); }

}  // namespace

bool IsBindableEventType(std::string_view typeName) {
  return std::find(kBindableEventTypes.begin(), kBindableEventTypes.end(), typeName) != kBindableEventTypes.end();
}

bool IsNeverListedEvent(std::string_view eventName) { return containsText(kNeverListedEvents, eventName); }
bool IsPlaceholderHiddenProperty(std::string_view name) { return containsText(kPlaceholderHidden, name); }
bool IsAlwaysHiddenProperty(std::string_view name) { return containsText(kAlwaysHidden, name); }

void PropertiesFilterProp(const TPersistent& object, const PropInfo& prop, bool& include,
                          std::vector<TEventData>& eventRows,
                          const std::function<std::string(const std::string& eventName)>& selectionHandler) {
  if (isEventName(prop.name)) {
    include = false;
    // An event of any other type, or one in the never-listed table, is hidden without adding a
    // row.
    if (!IsBindableEventType(prop.typeName) || IsNeverListedEvent(prop.name)) return;
    // Rows are matched on the exact event name. Repeated calls for one event therefore add a
    // single row, and `selectionHandler` is asked only the first time.
    bool listed = std::any_of(eventRows.begin(), eventRows.end(),
                              [&prop](const TEventData& row) { return row.EventName == prop.name; });
    if (!listed) eventRows.push_back({prop.name, selectionHandler(prop.name), prop.typeName});
  } else if (object.classInfo().inheritsFrom(TComponentControlClass()) && IsPlaceholderHiddenProperty(prop.name)) {
    include = false;
  } else if (IsAlwaysHiddenProperty(prop.name)) {
    include = false;
  }
}

}  // namespace vn
