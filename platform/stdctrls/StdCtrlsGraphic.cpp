// The window-less palette controls: TLabel and TImage.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {
// Traits for controls without a window of their own: component and control only. isWindowed is
// left at its default, which fits the TControl parent that both classes here name.
constexpr ClassTraits kGraphic{.isComponent = true, .isControl = true};
}  // namespace

// TLabel is built once as a function-local static. Color has no declared default: it starts at
// clBtnFace, and whether it is written is decided by colorStored. ParentColor defaults to true,
// whereas the edit and list controls pass false.
const ClassInfo& TLabelClass() {
  // FocusControl is a component reference restricted to the type name TWinControl. Layout takes
  // its names from TTextLayoutEnum and defaults to tlTop. The event list adds OnMouseEnter and
  // OnMouseLeave, and has no keyboard or focus events.
  static const ClassInfo cls("TLabel", &TControlClass(),
                             declare(
                                 {
                                     alignProp(),
                                     alignmentProp(taLeftJustify),
                                     anchorsProp(),
                                     autoSizeProp(true),
                                     bidiModeProp(),
                                     captionProp(),
                                     colorProp("Color").init(clBtnFace).stored(colorStored),
                                     constraintsProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     componentProp("FocusControl", "TWinControl"),
                                     fontProp(),
                                     parentBiDiModeProp(),
                                     parentColorProp(true),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     boolProp("ShowAccelChar").def(true),
                                     showHintProp(),
                                     boolProp("Transparent").def(false),
                                     enumProp("Layout", TTextLayoutEnum(), tlTop),
                                     visibleProp(),
                                     boolProp("WordWrap").def(false),
                                 },
                                 events({"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver",
                                         "OnEndDock", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                                         "OnMouseEnter", "OnMouseLeave", "OnStartDock", "OnStartDrag"})),
                             kGraphic, createSized<65, 17>);
  return cls;
}

// TImage has no font, color or caption property. Picture holds its image, and AutoSize defaults to
// false, the opposite of TLabel. Center, IncrementalDisplay, Proportional, Stretch and Transparent
// all default to false.
const ClassInfo& TImageClass() {
  // The event list adds OnProgress to the mouse and drag events, and the factory is given a square
  // 105 by 105.
  static const ClassInfo cls(
      "TImage", &TControlClass(),
      declare(
          {
              alignProp(),
              anchorsProp(),
              autoSizeProp(false),
              boolProp("Center").def(false),
              constraintsProp(),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              boolProp("IncrementalDisplay").def(false),
              parentShowHintProp(),
              pictureProp("Picture"),
              popupMenuProp(),
              boolProp("Proportional").def(false),
              showHintProp(),
              boolProp("Stretch").def(false),
              boolProp("Transparent").def(false),
              visibleProp(),
          },
          events({"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                  "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnProgress", "OnStartDock", "OnStartDrag"})),
      kGraphic, createSized<105, 105>);
  return cls;
}

}  // namespace vn
