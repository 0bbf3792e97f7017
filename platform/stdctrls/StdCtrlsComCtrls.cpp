// The common-control palette classes: TTrackBar and TProgressBar.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {
// Windowed component traits without acceptsControls, the same set the button controls use.
constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};
}  // namespace

// TTrackBar, built once with TWinControl as parent class. It publishes Ctl3D with ParentCtl3D and
// ShowHint with ParentShowHint, so StdControl's parent links apply to those two; it has no Color
// or Font. Defaults: range 0 to 10 at Position 0, Frequency and LineSize 1, PageSize 2,
// ThumbLength 20, slider shown, TabStop True. It has key events and OnChange but no mouse events.
// New instances are 150 by 45.
const ClassInfo& TTrackBarClass() {
  static const ClassInfo cls(
      "TTrackBar", &TWinControlClass(),
      declare(
          {
              alignProp(),
              anchorsProp(),
              borderWidthProp(),
              constraintsProp(),
              ctl3DProp(),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              intProp("Frequency").def(1),
              intProp("LineSize").def(1),
              intProp("Max").def(10),
              intProp("Min").def(0),
              enumProp("Orientation", TTrackBarOrientationEnum(), trHorizontal),
              parentCtl3DProp(),
              parentShowHintProp(),
              intProp("PageSize").def(2),
              popupMenuProp(),
              intProp("Position").def(0),
              intProp("SelEnd").def(0),
              intProp("SelStart").def(0),
              showHintProp(),
              boolProp("SliderVisible").def(true),
              tabOrderProp(),
              tabStopProp(true),
              intProp("ThumbLength").def(20),
              enumProp("TickMarks", TTickMarkEnum(), tmBottomRight),
              enumProp("TickStyle", TTickStyleEnum(), tsAuto),
              visibleProp(),
          },
          events({"OnContextPopup", "OnChange", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter",
                  "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDock", "OnStartDrag"})),
      kWindowed, createSized<150, 45>);
  return cls;
}

// TProgressBar: with no Ctl3D pair, its only parent link is ShowHint. Range 0 to 100 at Position
// 0, Step 10, Smooth off, and TabStop False unlike the track bar. It has mouse events but no key
// events. New instances are 150 by 16.
const ClassInfo& TProgressBarClass() {
  static const ClassInfo cls(
      "TProgressBar", &TWinControlClass(),
      declare(
          {
              alignProp(),
              anchorsProp(),
              borderWidthProp(),
              constraintsProp(),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              intProp("Max").def(100),
              intProp("Min").def(0),
              enumProp("Orientation", TProgressBarOrientationEnum(), pbHorizontal),
              parentShowHintProp(),
              popupMenuProp(),
              intProp("Position").def(0),
              boolProp("Smooth").def(false),
              intProp("Step").def(10),
              showHintProp(),
              tabOrderProp(),
              tabStopProp(false),
              visibleProp(),
          },
          events({"OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                  "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"})),
      kWindowed, createSized<150, 16>);
  return cls;
}

}  // namespace vn
