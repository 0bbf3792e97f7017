// The list controls: TListBox, TComboBox and TCheckListBox.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {

// Windowed traits for the list controls, matching the TWinControl parent that all three classes
// here name.
constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};

// The item height has no declared default, so it is always written.
PropBuilder itemHeightProp() { return std::move(intProp("ItemHeight").init(13)); }

// Builds the twenty-two event properties shared by TListBox and TCheckListBox, including the data
// events (OnData, OnDataFind, OnDataObject) and the drawing events (OnDrawItem, OnMeasureItem).
// The vector is built fresh on each call.
std::vector<PropInfo> listBoxEvents() {
  return events({"OnClick",     "OnContextPopup", "OnData",      "OnDataFind", "OnDataObject",  "OnDblClick",
                 "OnDragDrop",  "OnDragOver",     "OnDrawItem",  "OnEndDock",  "OnEndDrag",     "OnEnter",
                 "OnExit",      "OnKeyDown",      "OnKeyPress",  "OnKeyUp",    "OnMeasureItem", "OnMouseDown",
                 "OnMouseMove", "OnMouseUp",      "OnStartDock", "OnStartDrag"});
}

}  // namespace

// TListBox lists Style first, ahead of Items, which is the same style-before-items order that
// TComboBox spells out. Columns, ScrollWidth and TabWidth default to 0, and AutoComplete defaults
// to true.
const ClassInfo& TListBoxClass() {
  // ExtendedSelect defaults to true while MultiSelect defaults to false. IntegralHeight and Sorted
  // default to false, and the factory is given 121 by 97.
  static const ClassInfo cls("TListBox", &TWinControlClass(),
                             declare(
                                 {
                                     enumProp("Style", TListBoxStyleEnum(), lbStandard),
                                     boolProp("AutoComplete").def(true),
                                     alignProp(),
                                     anchorsProp(),
                                     bevelEdgesProp(),
                                     bevelInnerProp(),
                                     bevelKindProp(),
                                     bevelOuterProp(),
                                     bidiModeProp(),
                                     borderStyleProp(bsSingle),
                                     controlColorProp(),
                                     intProp("Columns").def(0),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     boolProp("ExtendedSelect").def(true),
                                     fontProp(),
                                     imeModeProp(),
                                     imeNameProp(),
                                     boolProp("IntegralHeight").def(false),
                                     itemHeightProp(),
                                     itemsProp(),
                                     boolProp("MultiSelect").def(false),
                                     parentBiDiModeProp(),
                                     parentColorProp(false),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     intProp("ScrollWidth").def(0),
                                     showHintProp(),
                                     boolProp("Sorted").def(false),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     intProp("TabWidth").def(0),
                                     visibleProp(),
                                 },
                                 listBoxEvents()),
                             kWindowed, createSized<121, 97>);
  // Returns the single static record, built on the first call.
  return cls;
}

// TComboBox starts at 145 by 21, the height of the edit controls. ItemIndex defaults to -1 and
// DropDownCount to 8. MaxLength is declared here directly with default 0 instead of through a
// shared builder.
const ClassInfo& TComboBoxClass() {
  // Style comes before the items and the items after every event, so that a
  // reader has the style before it adds items.
  static const ClassInfo cls(
      "TComboBox", &TWinControlClass(),
      declare(
          {
              boolProp("AutoComplete").def(true),
              boolProp("AutoDropDown").def(false),
              boolProp("AutoCloseUp").def(false),
              bevelEdgesProp(),
              bevelInnerProp(),
              bevelKindProp(),
              bevelOuterProp(),
              enumProp("Style", TComboBoxStyleEnum(), csDropDown),
              anchorsProp(),
              bidiModeProp(),
              charCaseProp(),
              controlColorProp(),
              constraintsProp(),
              ctl3DProp(),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              intProp("DropDownCount").def(8),
              enabledProp(),
              fontProp(),
              imeModeProp(),
              imeNameProp(),
              itemHeightProp(),
              intProp("ItemIndex").def(-1),
              intProp("MaxLength").def(0),
              parentBiDiModeProp(),
              parentColorProp(false),
              parentCtl3DProp(),
              parentFontProp(true),
              parentShowHintProp(),
              popupMenuProp(),
              showHintProp(),
              boolProp("Sorted").def(false),
              tabOrderProp(),
              tabStopProp(true),
              stringProp("Text", "TCaption"),
              visibleProp(),
          },
          [] {
            // An immediately invoked lambda builds the twenty events and then appends Items. This
            // gives declare() a single ready vector in which Items comes after OnStartDrag.
            auto list = events({"OnChange",   "OnClick",       "OnCloseUp",  "OnContextPopup", "OnDblClick",
                                "OnDragDrop", "OnDragOver",    "OnDrawItem", "OnDropDown",     "OnEndDock",
                                "OnEndDrag",  "OnEnter",       "OnExit",     "OnKeyDown",      "OnKeyPress",
                                "OnKeyUp",    "OnMeasureItem", "OnSelect",   "OnStartDock",    "OnStartDrag"});
            // push_back puts Items at the end of the event vector. Inserting it earlier in that
            // vector would break the ordering described at the top of the function.
            list.push_back(itemsProp());
            return list;
          }()),
      kWindowed, createSized<145, 21>);
  return cls;
}

// TCheckListBox reuses listBoxEvents. It takes the single PropInfo from events({"OnClickCheck"})
// with front(), so OnClickCheck sits at the start of the property list instead of among the other
// events.
const ClassInfo& TCheckListBoxClass() {
  // colorProp with a second argument, as used for HeaderColor (clInfoText) and
  // HeaderBackgroundColor (clInfoBk), passes the starting color in the call itself. TLabel's Color
  // instead uses init() and a stored predicate. Flat defaults to true and AllowGrayed to false.
  static const ClassInfo cls("TCheckListBox", &TWinControlClass(),
                             declare(
                                 {
                                     events({"OnClickCheck"}).front(),
                                     alignProp(),
                                     boolProp("AllowGrayed").def(false),
                                     anchorsProp(),
                                     boolProp("AutoComplete").def(true),
                                     bevelEdgesProp(),
                                     bevelInnerProp(),
                                     bevelKindProp(),
                                     bevelOuterProp(),
                                     bevelWidthProp(),
                                     bidiModeProp(),
                                     borderStyleProp(bsSingle),
                                     controlColorProp(),
                                     intProp("Columns").def(0),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     boolProp("Flat").def(true),
                                     fontProp(),
                                     colorProp("HeaderColor", clInfoText),
                                     colorProp("HeaderBackgroundColor", clInfoBk),
                                     imeModeProp(),
                                     imeNameProp(),
                                     boolProp("IntegralHeight").def(false),
                                     itemHeightProp(),
                                     itemsProp(),
                                     parentBiDiModeProp(),
                                     parentColorProp(false),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     showHintProp(),
                                     boolProp("Sorted").def(false),
                                     enumProp("Style", TListBoxStyleEnum(), lbStandard),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     intProp("TabWidth").def(0),
                                     visibleProp(),
                                 },
                                 listBoxEvents()),
                             kWindowed, createSized<121, 97>);
  // Returns the one static record.
  return cls;
}

}  // namespace vn
