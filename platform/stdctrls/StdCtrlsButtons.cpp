// The button controls: TButton, TCheckBox and TRadioButton.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {

// Windowed component traits without acceptsControls: these buttons hold no child controls.
constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};

// The left/right kind of Alignment, defaulting to taRightJustify, shared by the check box and the
// radio button.
PropBuilder leftRightAlignmentProp() { return enumProp("Alignment", TLeftRightEnum(), taRightJustify); }

}  // namespace

// Built once on the first call, with TWinControl as parent class; properties and events stay in
// the declaration order listed. Instances are plain StdControls made by createSized, whose Width
// and Height of 75 by 25 bypass the setter rules. TButton publishes no Color or ParentColor, so
// only Font, ShowHint and BiDiMode follow the parent. Cancel and Default start False. ModalResult
// is an integer shown under the type name TModalResult, default 0.
const ClassInfo& TButtonClass() {
  static const ClassInfo cls("TButton", &TWinControlClass(),
                             declare(
                                 {
                                     actionProp(),
                                     anchorsProp(),
                                     bidiModeProp(),
                                     boolProp("Cancel").def(false),
                                     captionProp(),
                                     constraintsProp(),
                                     boolProp("Default").def(false),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     fontProp(),
                                     intProp("ModalResult", "TModalResult").def(0),
                                     parentBiDiModeProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     showHintProp(),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     visibleProp(),
                                     boolProp("WordWrap").def(false),
                                 },
                                 events({"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock",
                                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"})),
                             kWindowed, createSized<75, 25>);
  return cls;
}

// Publishes both Checked and State, so StdControl keeps them paired: Checked True also writes
// State cbChecked, and any State but cbChecked clears Checked. No StdControl rule touches
// AllowGrayed. Color starts at clBtnFace as a construction value and is stored only while
// ParentColor is off. Ctl3D, Font, ShowHint and BiDiMode each have their ParentXxx flag as well,
// so assigning any of them ends following the parent. New instances are 97 by 17.
const ClassInfo& TCheckBoxClass() {
  static const ClassInfo cls("TCheckBox", &TWinControlClass(),
                             declare(
                                 {
                                     actionProp(),
                                     leftRightAlignmentProp(),
                                     boolProp("AllowGrayed").def(false),
                                     anchorsProp(),
                                     bidiModeProp(),
                                     captionProp(),
                                     boolProp("Checked").def(false),
                                     colorProp("Color").init(clBtnFace).stored(colorStored),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     fontProp(),
                                     parentBiDiModeProp(),
                                     parentColorProp(true),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     showHintProp(),
                                     enumProp("State", TCheckBoxStateEnum(), cbUnchecked),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     visibleProp(),
                                     boolProp("WordWrap").def(false),
                                 },
                                 events({"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock",
                                         "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"})),
                             kWindowed, createSized<97, 17>);
  return cls;
}

// The check box's list without State and AllowGrayed. With no State published, StdControl skips
// the pairing and Checked is written as given. Color, Ctl3D, Font, ShowHint and BiDiMode follow
// the parent as on the check box. It adds OnDblClick to the check box's events and starts at 113
// by 17.
const ClassInfo& TRadioButtonClass() {
  static const ClassInfo cls(
      "TRadioButton", &TWinControlClass(),
      declare(
          {
              actionProp(),
              leftRightAlignmentProp(),
              anchorsProp(),
              bidiModeProp(),
              captionProp(),
              boolProp("Checked").def(false),
              colorProp("Color").init(clBtnFace).stored(colorStored),
              constraintsProp(),
              ctl3DProp(),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              fontProp(),
              parentBiDiModeProp(),
              parentColorProp(true),
              parentCtl3DProp(),
              parentFontProp(true),
              parentShowHintProp(),
              popupMenuProp(),
              showHintProp(),
              tabOrderProp(),
              tabStopProp(true),
              visibleProp(),
              boolProp("WordWrap").def(false),
          },
          events({"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                  "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                  "OnStartDock", "OnStartDrag"})),
      kWindowed, createSized<113, 17>);
  return cls;
}

}  // namespace vn
