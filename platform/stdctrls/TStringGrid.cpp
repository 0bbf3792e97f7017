/*
 * Registers TStringGrid as a windowed control class derived from TWinControl, with no setValue
 * override and instances built by createSized<320, 120>. Its properties are declared once in
 * reading order, followed by its events, and the shared builders from ControlProps supply the
 * common ones.
 */
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

// ParentFont starts true and ParentColor false, BorderStyle starts at bsSingle and ScrollBars at
// ssBoth. Options starts with ordinals 0 to 4, goFixedVertLine to goRangeSelect. The traits mark
// the grid as windowed but, unlike a form, not as accepting controls.
const ClassInfo& TStringGridClass() {
  // RowCount stands between FixedCols and FixedRows, as the grid declares it:
  // a reader must have enough rows before it sets the fixed ones.
  static const ClassInfo cls(
      "TStringGrid", &TWinControlClass(),
      declare(
          {
              alignProp(),
              anchorsProp(),
              bidiModeProp(),
              borderStyleProp(bsSingle),
              controlColorProp(),
              intProp("ColCount").def(5),
              constraintsProp(),
              ctl3DProp(),
              intProp("DefaultColWidth").def(64),
              intProp("DefaultRowHeight").def(24),
              boolProp("DefaultDrawing").def(true),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              colorProp("FixedColor", clBtnFace),
              intProp("FixedCols").def(1),
              intProp("RowCount").def(5),
              intProp("FixedRows").def(1),
              fontProp(),
              intProp("GridLineWidth").def(1),
              setProp("Options", "TGridOptions", TGridOptionEnum(),
                      {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}),
              parentBiDiModeProp(),
              parentColorProp(false),
              parentCtl3DProp(),
              parentFontProp(true),
              parentShowHintProp(),
              popupMenuProp(),
              enumProp("ScrollBars", TScrollStyleEnum(), ssBoth),
              showHintProp(),
              tabOrderProp(),
              tabStopProp(true),
              visibleProp(),
          },
          events({"OnClick",       "OnColumnMoved",    "OnContextPopup",  "OnDblClick", "OnDragDrop",   "OnDragOver",
                  "OnDrawCell",    "OnEndDock",        "OnEndDrag",       "OnEnter",    "OnExit",       "OnGetEditMask",
                  "OnGetEditText", "OnKeyDown",        "OnKeyPress",      "OnKeyUp",    "OnMouseDown",  "OnMouseMove",
                  "OnMouseUp",     "OnMouseWheelDown", "OnMouseWheelUp",  "OnRowMoved", "OnSelectCell", "OnSetEditText",
                  "OnStartDock",   "OnStartDrag",      "OnTopLeftChanged"})),
      {.isComponent = true, .isControl = true, .isWindowed = true}, createSized<320, 120>);
  return cls;
}

}  // namespace vn
