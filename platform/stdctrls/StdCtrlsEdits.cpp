// The text controls: TEdit, TMemo and TMaskEdit.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {

// Traits shared by the three edit classes. They are component, control and windowed, the flag set
// that fits their TWinControl parent. The graphic controls leave isWindowed unset.
constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};

// Builds the eighteen event properties shared by TEdit, TMemo and TMaskEdit. events() runs again
// on each call, so each class declaration hands declare() its own vector.
std::vector<PropInfo> editEvents() {
  return events({"OnChange", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                 "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                 "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

// Shared builders for MaxLength, PasswordChar and ReadOnly, with declared defaults of 0, 0 and
// false. def() is chained on a temporary builder, and std::move makes the return a move of
// whatever def() yields rather than a copy.
PropBuilder maxLengthProp() { return std::move(intProp("MaxLength").def(0)); }
PropBuilder passwordCharProp() { return std::move(charProp("PasswordChar").def(0)); }
PropBuilder readOnlyProp() { return std::move(boolProp("ReadOnly").def(false)); }

}  // namespace

// The TEdit class record is a function-local static, built once on the first call and returned by
// reference after that. It names TWinControl as its parent, lists its own properties, then appends
// the shared edit events. Its Text property carries the type name TCaption. AutoSize, AutoSelect
// and HideSelection default to true, and OEMConvert to false.
const ClassInfo& TEditClass() {
  // The last two arguments are the windowed traits and the factory. createSized<121, 21> takes the
  // same kind of size pair that TLabel passes as 65 by 17, and that createLabel3D sets by hand as
  // Width and Height.
  static const ClassInfo cls("TEdit", &TWinControlClass(),
                             declare(
                                 {
                                     anchorsProp(),
                                     boolProp("AutoSelect").def(true),
                                     autoSizeProp(true),
                                     bevelEdgesProp(),
                                     bevelInnerProp(),
                                     bevelKindProp(),
                                     bevelOuterProp(),
                                     bidiModeProp(),
                                     borderStyleProp(bsSingle),
                                     charCaseProp(),
                                     controlColorProp(),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     fontProp(),
                                     boolProp("HideSelection").def(true),
                                     imeModeProp(),
                                     imeNameProp(),
                                     maxLengthProp(),
                                     boolProp("OEMConvert").def(false),
                                     parentBiDiModeProp(),
                                     parentColorProp(false),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     passwordCharProp(),
                                     popupMenuProp(),
                                     readOnlyProp(),
                                     showHintProp(),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     stringProp("Text", "TCaption"),
                                     visibleProp(),
                                 },
                                 editEvents()),
                             kWindowed, createSized<121, 21>);
  // Callers receive a reference to the static, which lives until program exit, so a caller may
  // keep the reference.
  return cls;
}

// TMemo shares the edit events and most edit properties. It keeps its text in the Lines strings
// property instead of a Text property, and drops AutoSize, AutoSelect, CharCase and PasswordChar.
// It adds Align, Alignment, ScrollBars and the WantReturns, WantTabs and WordWrap switches.
const ClassInfo& TMemoClass() {
  // ScrollBars takes its names from TScrollStyleEnum and defaults to ssNone. Alignment defaults to
  // taLeftJustify, WantTabs is the only one of the three switches that defaults to false, and the
  // factory is given 185 by 89.
  static const ClassInfo cls("TMemo", &TWinControlClass(),
                             declare(
                                 {
                                     alignProp(),
                                     alignmentProp(taLeftJustify),
                                     anchorsProp(),
                                     bevelEdgesProp(),
                                     bevelInnerProp(),
                                     bevelKindProp(),
                                     bevelOuterProp(),
                                     bidiModeProp(),
                                     borderStyleProp(bsSingle),
                                     controlColorProp(),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     fontProp(),
                                     boolProp("HideSelection").def(true),
                                     imeModeProp(),
                                     imeNameProp(),
                                     stringsProp("Lines"),
                                     maxLengthProp(),
                                     boolProp("OEMConvert").def(false),
                                     parentBiDiModeProp(),
                                     parentColorProp(false),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     readOnlyProp(),
                                     enumProp("ScrollBars", TScrollStyleEnum(), ssNone),
                                     showHintProp(),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     visibleProp(),
                                     boolProp("WantReturns").def(true),
                                     boolProp("WantTabs").def(false),
                                     boolProp("WordWrap").def(true),
                                 },
                                 editEvents()),
                             kWindowed, createSized<185, 89>);
  // The same static record is returned on every call, so class identity can be compared by
  // address.
  return cls;
}

// TMaskEdit matches TEdit except that it adds EditMask, with type name TEditMask, and BevelWidth,
// and lacks HideSelection and OEMConvert. PasswordChar, CharCase and Text stay as in TEdit.
const ClassInfo& TMaskEditClass() {
  // It uses the same 121 by 21 factory size, windowed traits and edit event list as TEdit, so the
  // two edits differ only in their property lists.
  static const ClassInfo cls("TMaskEdit", &TWinControlClass(),
                             declare(
                                 {
                                     anchorsProp(),
                                     boolProp("AutoSelect").def(true),
                                     autoSizeProp(true),
                                     bevelEdgesProp(),
                                     bevelInnerProp(),
                                     bevelKindProp(),
                                     bevelOuterProp(),
                                     bevelWidthProp(),
                                     bidiModeProp(),
                                     borderStyleProp(bsSingle),
                                     charCaseProp(),
                                     controlColorProp(),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     stringProp("EditMask", "TEditMask"),
                                     fontProp(),
                                     imeModeProp(),
                                     imeNameProp(),
                                     maxLengthProp(),
                                     parentBiDiModeProp(),
                                     parentColorProp(false),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     passwordCharProp(),
                                     popupMenuProp(),
                                     readOnlyProp(),
                                     showHintProp(),
                                     tabOrderProp(),
                                     tabStopProp(true),
                                     stringProp("Text", "TCaption"),
                                     visibleProp(),
                                 },
                                 editEvents()),
                             kWindowed, createSized<121, 21>);
  // Returns the one shared record, which exists after the first call.
  return cls;
}

}  // namespace vn
