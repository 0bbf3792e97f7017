/*
 * These are factory functions that each return a PropBuilder already set up with a property's
 * name, type name, default and, where needed, a stored predicate, so that control classes declare
 * shared properties alike and can still chain changes onto them. events() turns event names into
 * event properties by looking up each one's handler type in a fixed table. declare() appends those
 * events after a class's plain properties to form its full declaration list. A name missing from
 * the table throws when the list is built, not later at run time.
 */
#include "platform/stdctrls/ControlProps.h"

#include <stdexcept>
#include <string>

#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/stdctrls/SubObjectClasses.h"
#include "platform/stdctrls/TFont.h"

namespace vn {

using namespace ordinals;

// Action refers to a component of type TBasicAction and has no default.
PropBuilder actionProp() { return componentProp("Action", "TBasicAction"); }
PropBuilder alignProp() { return enumProp("Align", TAlignEnum(), alNone); }
PropBuilder alignmentProp(int defaultAlignment) { return enumProp("Alignment", TAlignmentEnum(), defaultAlignment); }
// By default the control is anchored to the left and top.
PropBuilder anchorsProp() { return setProp("Anchors", "TAnchors", TAnchorKindEnum(), {akLeft, akTop}); }
// The chained calls yield the builder, and std::move moves it into the return value instead of
// copying it; the other chained factories below do the same.
PropBuilder autoSizeProp(bool defaultOn) { return std::move(boolProp("AutoSize").def(defaultOn)); }
PropBuilder bevelEdgesProp() {
  return setProp("BevelEdges", "TBevelEdges", TBevelEdgeEnum(), {beLeft, beTop, beRight, beBottom});
}
PropBuilder bevelInnerProp() { return enumProp("BevelInner", TBevelCutEnum(), bvRaised); }
PropBuilder bevelKindProp() { return enumProp("BevelKind", TBevelKindEnum(), bkNone); }
PropBuilder bevelOuterProp() { return enumProp("BevelOuter", TBevelCutEnum(), bvLowered); }
// BevelWidth is an int published under the type name TBevelWidth, with a default of 1.
PropBuilder bevelWidthProp() { return std::move(intProp("BevelWidth", "TBevelWidth").def(1)); }
PropBuilder bidiModeProp() {
  // Whether BiDiMode is written is decided by bidiModeStored, on top of its bdLeftToRight default.
  return std::move(enumProp("BiDiMode", TBiDiModeEnum(), bdLeftToRight).stored(bidiModeStored));
}
PropBuilder borderStyleProp(int defaultStyle) { return enumProp("BorderStyle", TBorderStyleEnum(), defaultStyle); }
PropBuilder borderWidthProp() { return std::move(intProp("BorderWidth", "TBorderWidth").def(0)); }
PropBuilder captionProp() { return stringProp("Caption", "TCaption"); }
PropBuilder charCaseProp() { return enumProp("CharCase", TEditCharCaseEnum(), ecNormal); }
PropBuilder controlColorProp() { return std::move(colorProp("Color", clWindow).stored(colorStored)); }
PropBuilder constraintsProp() { return objectProp("Constraints", TSizeConstraintsClass()); }
// Ctl3D gets a starting value through init(true) rather than a def default, and ctl3DStored
// decides whether it is written.
PropBuilder ctl3DProp() { return std::move(boolProp("Ctl3D").init(true).stored(ctl3DStored)); }
PropBuilder dockSiteProp() { return std::move(boolProp("DockSite").def(false)); }
PropBuilder dragCursorProp() { return cursorProp("DragCursor", crDrag); }
PropBuilder dragKindProp() { return enumProp("DragKind", TDragKindEnum(), dkDrag); }
PropBuilder dragModeProp() { return enumProp("DragMode", TDragModeEnum(), dmManual); }
PropBuilder enabledProp() { return std::move(boolProp("Enabled").def(true)); }
// The font is a nested object of TFontClass, and fontStored decides whether it is written.
PropBuilder fontProp() { return std::move(objectProp("Font", TFontClass()).stored(fontStored)); }
PropBuilder imeModeProp() { return enumProp("ImeMode", TImeModeEnum(), imDontCare); }
PropBuilder imeNameProp() { return stringProp("ImeName", "TImeName"); }
PropBuilder itemsProp() { return stringsProp("Items"); }
PropBuilder parentBiDiModeProp() { return std::move(boolProp("ParentBiDiMode").def(true)); }
PropBuilder parentColorProp(bool defaultOn) { return std::move(boolProp("ParentColor").def(defaultOn)); }
PropBuilder parentCtl3DProp() { return std::move(boolProp("ParentCtl3D").def(true)); }
PropBuilder parentFontProp(bool defaultOn) { return std::move(boolProp("ParentFont").def(defaultOn)); }
PropBuilder parentShowHintProp() { return std::move(boolProp("ParentShowHint").def(true)); }
PropBuilder popupMenuProp() { return componentProp("PopupMenu", "TPopupMenu"); }
// ShowHint has no default of its own; only showHintStored decides whether it is written.
PropBuilder showHintProp() { return std::move(boolProp("ShowHint").stored(showHintStored)); }
// TabOrder is held in 2 bytes, and its default of -1 marks an unset order.
PropBuilder tabOrderProp() { return std::move(intProp("TabOrder", "TTabOrder").bytes(2).def(-1)); }
PropBuilder tabStopProp(bool defaultOn) { return std::move(boolProp("TabStop").def(defaultOn)); }
PropBuilder visibleProp() { return std::move(boolProp("Visible").def(true)); }

namespace {

// Each entry pairs an event property's name with the name of its handler type.
struct EventType {
  std::string_view name;
  std::string_view type;
};

// The table is searched linearly by exact, case-sensitive name, so its order does not affect
// lookup. If a name appeared twice, the later entry would win, because the search does not stop at
// the first match.
constexpr EventType kEventTypes[] = {
    {"OnActivate", "TNotifyEvent"},
    {"OnCanResize", "TCanResizeEvent"},
    {"OnChange", "TNotifyEvent"},
    {"OnClick", "TNotifyEvent"},
    {"OnClickCheck", "TNotifyEvent"},
    {"OnClose", "TCloseEvent"},
    {"OnCloseQuery", "TCloseQueryEvent"},
    {"OnCloseUp", "TNotifyEvent"},
    {"OnColumnMoved", "TMovedEvent"},
    {"OnConstrainedResize", "TConstrainedResizeEvent"},
    {"OnContextPopup", "TContextPopupEvent"},
    {"OnCreate", "TNotifyEvent"},
    {"OnData", "TLBGetDataEvent"},
    {"OnDataFind", "TLBFindDataEvent"},
    {"OnDataObject", "TLBGetDataObjectEvent"},
    {"OnDblClick", "TNotifyEvent"},
    {"OnDeactivate", "TNotifyEvent"},
    {"OnDestroy", "TNotifyEvent"},
    {"OnDockDrop", "TDockDropEvent"},
    {"OnDockOver", "TDockOverEvent"},
    {"OnDragDrop", "TDragDropEvent"},
    {"OnDragOver", "TDragOverEvent"},
    {"OnDrawCell", "TDrawCellEvent"},
    {"OnDrawItem", "TDrawItemEvent"},
    {"OnDropDown", "TNotifyEvent"},
    {"OnEndDock", "TEndDragEvent"},
    {"OnEndDrag", "TEndDragEvent"},
    {"OnEnter", "TNotifyEvent"},
    {"OnExit", "TNotifyEvent"},
    {"OnGetEditMask", "TGetEditEvent"},
    {"OnGetEditText", "TGetEditEvent"},
    {"OnGetSiteInfo", "TGetSiteInfoEvent"},
    {"OnHelp", "THelpEvent"},
    {"OnHide", "TNotifyEvent"},
    {"OnKeyDown", "TKeyEvent"},
    {"OnKeyPress", "TKeyPressEvent"},
    {"OnKeyUp", "TKeyEvent"},
    {"OnMeasureItem", "TMeasureItemEvent"},
    {"OnMouseDown", "TMouseEvent"},
    {"OnMouseEnter", "TNotifyEvent"},
    {"OnMouseLeave", "TNotifyEvent"},
    {"OnMouseMove", "TMouseMoveEvent"},
    {"OnMouseUp", "TMouseEvent"},
    {"OnMouseWheel", "TMouseWheelEvent"},
    {"OnMouseWheelDown", "TMouseWheelUpDownEvent"},
    {"OnMouseWheelUp", "TMouseWheelUpDownEvent"},
    {"OnPaint", "TNotifyEvent"},
    {"OnProgress", "TProgressEvent"},
    {"OnResize", "TNotifyEvent"},
    {"OnRowMoved", "TMovedEvent"},
    {"OnSelect", "TNotifyEvent"},
    {"OnSelectCell", "TSelectCellEvent"},
    {"OnSetEditText", "TSetEditEvent"},
    {"OnShortCut", "TShortCutEvent"},
    {"OnShow", "TNotifyEvent"},
    {"OnStartDock", "TStartDockEvent"},
    {"OnStartDrag", "TStartDragEvent"},
    {"OnTimer", "TNotifyEvent"},
    {"OnTopLeftChanged", "TNotifyEvent"},
    {"OnUnDock", "TUnDockEvent"},
};

}  // namespace

// The result keeps the order of the names given. A name not in the table throws, so
// events({"OnFoo"}) throws logic_error("No event type known for OnFoo") while the class is
// declared.
std::vector<PropInfo> events(std::initializer_list<std::string_view> names) {
  std::vector<PropInfo> result;
  for (std::string_view name : names) {
    const EventType* found = nullptr;
    // The comparison is plain string_view equality, so "onclick" does not match "OnClick", unlike
    // the sameText comparisons used elsewhere.
    for (const EventType& e : kEventTypes)
      if (e.name == name) found = &e;
    if (!found) throw std::logic_error("No event type known for " + std::string(name));
    result.push_back(eventProp(std::string(name), std::string(found->type)));
  }
  return result;
}

// Initializer-list elements are const, so the properties are copied. The events come by value and
// are moved onto the end, after all properties.
std::vector<PropInfo> declare(std::initializer_list<PropInfo> properties, std::vector<PropInfo> eventList) {
  std::vector<PropInfo> result(properties);
  for (auto& e : eventList) result.push_back(std::move(e));
  return result;
}

}  // namespace vn
