/*
 * Defines the enumeration types that the control property declarations name, such as
 * enumProp("ScrollBars", TScrollStyleEnum(), ssNone). Each getter holds a function-local static
 * EnumType, built on the first call from a type name and an ordered list of identifiers, and
 * returns a reference to that single object. Because construction happens on first use, a class
 * record built during another static's initialization still finds its enum ready. Several
 * identifier lists overlap or repeat across types, so each type keeps its own list and its own
 * positions.
 */
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

const EnumType& TAlignEnum() {
  static const EnumType type("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
  return type;
}

const EnumType& TAnchorKindEnum() {
  static const EnumType type("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
  return type;
}

const EnumType& TBiDiModeEnum() {
  static const EnumType type("TBiDiMode",
                             {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
  return type;
}

// TBorderStyle holds the first two names of TFormBorderStyle in the same positions. Reordering
// either list would break that match.
const EnumType& TBorderStyleEnum() {
  static const EnumType type("TBorderStyle", {"bsNone", "bsSingle"});
  return type;
}

const EnumType& TFormBorderStyleEnum() {
  static const EnumType type("TFormBorderStyle",
                             {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return type;
}

const EnumType& TBorderIconEnum() {
  static const EnumType type("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return type;
}

const EnumType& TFontStyleEnum() {
  static const EnumType type("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return type;
}

const EnumType& TFontPitchEnum() {
  static const EnumType type("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
  return type;
}

const EnumType& TPositionEnum() {
  static const EnumType type("TPosition",
                             {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                              "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
  return type;
}

const EnumType& TFormStyleEnum() {
  static const EnumType type("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
  return type;
}

const EnumType& TWindowStateEnum() {
  static const EnumType type("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
  return type;
}

const EnumType& TScrollStyleEnum() {
  static const EnumType type("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
  return type;
}

const EnumType& TScrollBarStyleEnum() {
  static const EnumType type("TScrollBarStyle", {"ssRegular", "ssFlat", "ssHotTrack"});
  return type;
}

const EnumType& TEditCharCaseEnum() {
  static const EnumType type("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
  return type;
}

const EnumType& TBevelCutEnum() {
  static const EnumType type("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return type;
}

// TPanelBevel repeats TBevelCut name for name and in the same order.
const EnumType& TPanelBevelEnum() {
  static const EnumType type("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return type;
}

const EnumType& TBevelEdgeEnum() {
  static const EnumType type("TBevelEdge", {"beLeft", "beTop", "beRight", "beBottom"});
  return type;
}

const EnumType& TBevelKindEnum() {
  static const EnumType type("TBevelKind", {"bkNone", "bkTile", "bkSoft", "bkFlat"});
  return type;
}

const EnumType& TAlignmentEnum() {
  static const EnumType type("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return type;
}

// TLeftRight is the first two entries of TAlignment, in the same order.
const EnumType& TLeftRightEnum() {
  static const EnumType type("TLeftRight", {"taLeftJustify", "taRightJustify"});
  return type;
}

const EnumType& TTextLayoutEnum() {
  static const EnumType type("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
  return type;
}

const EnumType& TListBoxStyleEnum() {
  static const EnumType type(
      "TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbVirtual", "lbVirtualOwnerDraw"});
  return type;
}

const EnumType& TComboBoxStyleEnum() {
  static const EnumType type("TComboBoxStyle",
                             {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
  return type;
}

// Fifteen options, in the order given here.
const EnumType& TGridOptionEnum() {
  static const EnumType type(
      "TGridOption", {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                      "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving", "goEditing",
                      "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"});
  return type;
}

const EnumType& TTrackBarOrientationEnum() {
  static const EnumType type("TTrackBarOrientation", {"trHorizontal", "trVertical"});
  return type;
}

const EnumType& TTickMarkEnum() {
  static const EnumType type("TTickMark", {"tmBottomRight", "tmTopLeft", "tmBoth"});
  return type;
}

// tsNone also begins the maker's TTextStyle list, so the identifier alone does not tell the two
// types apart.
const EnumType& TTickStyleEnum() {
  static const EnumType type("TTickStyle", {"tsNone", "tsAuto", "tsManual"});
  return type;
}

const EnumType& TProgressBarOrientationEnum() {
  static const EnumType type("TProgressBarOrientation", {"pbHorizontal", "pbVertical"});
  return type;
}

// The dm prefix recurs in TDefaultMonitor, and po is shared by TPosition and TPrintScale. An
// identifier is only unambiguous together with its type.
const EnumType& TDragModeEnum() {
  static const EnumType type("TDragMode", {"dmManual", "dmAutomatic"});
  return type;
}

const EnumType& TDragKindEnum() {
  static const EnumType type("TDragKind", {"dkDrag", "dkDock"});
  return type;
}

// Twelve names, starting with imDisable.
const EnumType& TImeModeEnum() {
  static const EnumType type("TImeMode", {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
                                          "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"});
  return type;
}

const EnumType& TPrintScaleEnum() {
  static const EnumType type("TPrintScale", {"poNone", "poProportional", "poPrintToFit"});
  return type;
}

const EnumType& TDefaultMonitorEnum() {
  static const EnumType type("TDefaultMonitor", {"dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm"});
  return type;
}

const EnumType& TCheckBoxStateEnum() {
  static const EnumType type("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
  return type;
}

const EnumType& TEditTypeEnum() {
  static const EnumType type("TEditType", {"etBinary", "etFloat", "etHex", "etInteger", "etString"});
  return type;
}

const EnumType& TStringCharSetEnum() {
  static const EnumType type("TStringCharSet", {"scFull", "scAlpha", "scDigit", "scTime", "scDate"});
  return type;
}

}  // namespace vn
