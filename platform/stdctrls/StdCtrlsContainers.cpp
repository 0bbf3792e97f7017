// The controls that group others: TGroupBox, TRadioGroup and TPanel.
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {

// Adds acceptsControls to the windowed traits; TGroupBox and TPanel use it.
constexpr ClassTraits kContainer{.isComponent = true, .isControl = true, .isWindowed = true, .acceptsControls = true};
// A radio group makes its own buttons from Items; it takes no other controls.
constexpr ClassTraits kRadioGroup{.isComponent = true, .isControl = true, .isWindowed = true};

// A plain Boolean defaulting to True. It is not among StdControl's parent links, so setting it
// copies nothing from the parent and no other value clears it.
PropBuilder parentBackgroundProp() { return std::move(boolProp("ParentBackground").def(true)); }
// Color from controlColorProp with clBtnFace as construction value. All three containers share it,
// and each also publishes ParentColor, so assigning Color ends following the parent.
PropBuilder inheritedColorProp() { return std::move(controlColorProp().init(clBtnFace)); }

}  // namespace

// TGroupBox, built once with TWinControl as parent class. The four-per-row grid reads row by row
// in declaration order. It takes child controls and publishes DockSite with the dock events.
// Color, Font, Ctl3D, ShowHint and BiDiMode each have their ParentXxx flag, so each follows
// StdControl's links. TabStop is False, and new instances are 185 by 105.
const ClassInfo& TGroupBoxClass() {
  static const ClassInfo cls(
      "TGroupBox", &TWinControlClass(),
      declare(
          {
              alignProp(),          anchorsProp(),          bidiModeProp(),       captionProp(),
              inheritedColorProp(), constraintsProp(),      ctl3DProp(),          dockSiteProp(),
              dragCursorProp(),     dragKindProp(),         dragModeProp(),       enabledProp(),
              fontProp(),           parentBackgroundProp(), parentBiDiModeProp(), parentColorProp(true),
              parentCtl3DProp(),    parentFontProp(true),   parentShowHintProp(), popupMenuProp(),
              showHintProp(),       tabOrderProp(),         tabStopProp(false),   visibleProp(),
          },
          events({"OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDockDrop", "OnDockOver", "OnDragOver",
                  "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnGetSiteInfo", "OnMouseDown", "OnMouseMove",
                  "OnMouseUp", "OnStartDock", "OnStartDrag", "OnUnDock"})),
      kContainer, createSized<185, 105>);
  return cls;
}

// TRadioGroup: the group box's list without DockSite, plus Columns (default 1), ItemIndex and
// Items. ItemIndex defaults to -1, below any index of Items. Its events drop the group box's dock,
// double-click and mouse events. It starts at the same 185 by 105.
const ClassInfo& TRadioGroupClass() {
  static const ClassInfo cls("TRadioGroup", &TWinControlClass(),
                             declare(
                                 {
                                     alignProp(),          anchorsProp(),
                                     bidiModeProp(),       captionProp(),
                                     inheritedColorProp(), intProp("Columns").def(1),
                                     constraintsProp(),    ctl3DProp(),
                                     dragCursorProp(),     dragKindProp(),
                                     dragModeProp(),       enabledProp(),
                                     fontProp(),           intProp("ItemIndex").def(-1),
                                     itemsProp(),          parentBackgroundProp(),
                                     parentBiDiModeProp(), parentColorProp(true),
                                     parentCtl3DProp(),    parentFontProp(true),
                                     parentShowHintProp(), popupMenuProp(),
                                     showHintProp(),       tabOrderProp(),
                                     tabStopProp(false),   visibleProp(),
                                 },
                                 events({"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock",
                                         "OnEndDrag", "OnEnter", "OnExit", "OnStartDock", "OnStartDrag"})),
                             kRadioGroup, createSized<185, 105>);
  return cls;
}

// TPanel defaults: Alignment taCenter, BevelOuter raised, BevelInner none, BorderStyle bsNone and
// AutoSize False. UseDockManager and FullRepaint start True, Locked False. The list keeps its own
// order, with UseDockManager before DockSite and ParentBiDiMode before ParentBackground, and the
// class records declaration order. It adds the resize events OnCanResize, OnConstrainedResize and
// OnResize, and starts at 185 by 41.
const ClassInfo& TPanelClass() {
  static const ClassInfo cls("TPanel", &TWinControlClass(),
                             declare(
                                 {
                                     alignProp(),
                                     alignmentProp(taCenter),
                                     anchorsProp(),
                                     autoSizeProp(false),
                                     enumProp("BevelInner", TPanelBevelEnum(), bvNone),
                                     enumProp("BevelOuter", TPanelBevelEnum(), bvRaised),
                                     bevelWidthProp(),
                                     bidiModeProp(),
                                     borderWidthProp(),
                                     borderStyleProp(bsNone),
                                     captionProp(),
                                     inheritedColorProp(),
                                     constraintsProp(),
                                     ctl3DProp(),
                                     boolProp("UseDockManager").def(true),
                                     dockSiteProp(),
                                     dragCursorProp(),
                                     dragKindProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     boolProp("FullRepaint").def(true),
                                     fontProp(),
                                     boolProp("Locked").def(false),
                                     parentBiDiModeProp(),
                                     parentBackgroundProp(),
                                     parentColorProp(true),
                                     parentCtl3DProp(),
                                     parentFontProp(true),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     showHintProp(),
                                     tabOrderProp(),
                                     tabStopProp(false),
                                     visibleProp(),
                                 },
                                 events({"OnCanResize", "OnClick",       "OnConstrainedResize", "OnContextPopup",
                                         "OnDockDrop",  "OnDockOver",    "OnDblClick",          "OnDragDrop",
                                         "OnDragOver",  "OnEndDock",     "OnEndDrag",           "OnEnter",
                                         "OnExit",      "OnGetSiteInfo", "OnMouseDown",         "OnMouseMove",
                                         "OnMouseUp",   "OnResize",      "OnStartDock",         "OnStartDrag",
                                         "OnUnDock"})),
                             kContainer, createSized<185, 41>);
  return cls;
}

}  // namespace vn
