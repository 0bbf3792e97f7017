/*
 * Declares the accessors for the EnumType descriptors of the standard classes, and in ordinals an
 * integer name for every value of those types. Class declarations pass these integers as enumProp
 * defaults and as set members, so each group here has to keep the value order of its descriptor.
 * Set types get no descriptor of their own: a setProp names the set type and takes its element's
 * descriptor.
 */
#pragma once

#include "platform/classes/BaseClasses.h"
#include "platform/classes/EnumType.h"

namespace vn {

// The enumeration types of the standard classes, values in ordinal order.
// A set type (TAnchors, TFontStyles, TBorderIcons, TBevelEdges, TGridOptions)
// is declared over its element type; its name is given with the property.
// THelpType comes with the base classes.
const EnumType& TAlignEnum();
const EnumType& TAnchorKindEnum();
const EnumType& TBiDiModeEnum();
const EnumType& TBorderStyleEnum();
const EnumType& TFormBorderStyleEnum();
const EnumType& TBorderIconEnum();
// The element type of TFontStyles, which TFont declares over it with setProp.
const EnumType& TFontStyleEnum();
const EnumType& TFontPitchEnum();
const EnumType& TPositionEnum();
const EnumType& TFormStyleEnum();
const EnumType& TWindowStateEnum();
const EnumType& TScrollStyleEnum();
const EnumType& TScrollBarStyleEnum();
const EnumType& TEditCharCaseEnum();
const EnumType& TBevelCutEnum();
const EnumType& TPanelBevelEnum();
const EnumType& TBevelEdgeEnum();
const EnumType& TBevelKindEnum();
const EnumType& TAlignmentEnum();
const EnumType& TLeftRightEnum();
const EnumType& TTextLayoutEnum();
const EnumType& TListBoxStyleEnum();
const EnumType& TComboBoxStyleEnum();
const EnumType& TGridOptionEnum();
const EnumType& TTrackBarOrientationEnum();
const EnumType& TTickMarkEnum();
const EnumType& TTickStyleEnum();
const EnumType& TProgressBarOrientationEnum();
const EnumType& TDragModeEnum();
const EnumType& TDragKindEnum();
const EnumType& TImeModeEnum();
const EnumType& TPrintScaleEnum();
const EnumType& TDefaultMonitorEnum();
const EnumType& TCheckBoxStateEnum();
const EnumType& TEditTypeEnum();
const EnumType& TStringCharSetEnum();

// Ordinals by value name, for code that fills or reads these properties.
// Value names repeat across types with the same ordinal (bsNone), so one
// namespace holds them all.
namespace ordinals {
// An unnamed enum of int, so each name is usable wherever a builder takes a plain ordinal. A
// prefix does not pick out one type: fs starts both form styles and font styles, ss both scroll
// styles and scroll bar styles, po both positions and print scales, dm both drag modes and default
// monitors. Only the full value name tells them apart.
enum : int {
  alNone = 0, alTop = 1, alBottom = 2, alLeft = 3,
  alRight = 4, alClient = 5, alCustom = 6, akLeft = 0,
  akTop = 1, akRight = 2, akBottom = 3, bdLeftToRight = 0,
  bdRightToLeft = 1, bdRightToLeftNoAlign = 2, bdRightToLeftReadingOnly = 3, bsNone = 0,
  bsSingle = 1, bsSizeable = 2, bsDialog = 3, bsToolWindow = 4,
  bsSizeToolWin = 5, biSystemMenu = 0, biMinimize = 1, biMaximize = 2,
  biHelp = 3, fsBold = 0, fsItalic = 1, fsUnderline = 2,
  fsStrikeOut = 3, fpDefault = 0, fpVariable = 1, fpFixed = 2,
  poDesigned = 0, poDefault = 1, poDefaultPosOnly = 2, poDefaultSizeOnly = 3,
  poScreenCenter = 4, poDesktopCenter = 5, poMainFormCenter = 6, poOwnerFormCenter = 7,
  fsNormal = 0, fsMDIChild = 1, fsMDIForm = 2, fsStayOnTop = 3,
  wsNormal = 0, wsMinimized = 1, wsMaximized = 2, ssNone = 0,
  ssHorizontal = 1, ssVertical = 2, ssBoth = 3, ssRegular = 0,
  ssFlat = 1, ssHotTrack = 2, ecNormal = 0, ecUpperCase = 1,
  ecLowerCase = 2, bvNone = 0, bvLowered = 1, bvRaised = 2,
  bvSpace = 3, beLeft = 0, beTop = 1, beRight = 2,
  beBottom = 3, bkNone = 0, bkTile = 1, bkSoft = 2,
  bkFlat = 3, taLeftJustify = 0, taRightJustify = 1, taCenter = 2,
  tlTop = 0, tlCenter = 1, tlBottom = 2, lbStandard = 0,
  lbOwnerDrawFixed = 1, lbOwnerDrawVariable = 2, lbVirtual = 3, lbVirtualOwnerDraw = 4,
  csDropDown = 0, csSimple = 1, csDropDownList = 2, csOwnerDrawFixed = 3,
  // goFixedVertLine to goThumbTracking are the element ordinals 0 to 14 of TGridOptions; the
  // grid's Options default is the set of ordinals 0 to 4.
  csOwnerDrawVariable = 4, goFixedVertLine = 0, goFixedHorzLine = 1, goVertLine = 2,
  goHorzLine = 3, goRangeSelect = 4, goDrawFocusSelected = 5, goRowSizing = 6,
  goColSizing = 7, goRowMoving = 8, goColMoving = 9, goEditing = 10,
  goTabs = 11, goRowSelect = 12, goAlwaysShowEditor = 13, goThumbTracking = 14,
  trHorizontal = 0, trVertical = 1, tmBottomRight = 0, tmTopLeft = 1,
  tmBoth = 2, tsNone = 0, tsAuto = 1, tsManual = 2,
  pbHorizontal = 0, pbVertical = 1, dmManual = 0, dmAutomatic = 1,
  dkDrag = 0, dkDock = 1, imDisable = 0, imClose = 1,
  imOpen = 2, imDontCare = 3, imSAlpha = 4, imAlpha = 5,
  imHira = 6, imSKata = 7, imKata = 8, imChinese = 9,
  imSHanguel = 10, imHanguel = 11, poNone = 0, poProportional = 1,
  poPrintToFit = 2, dmDesktop = 0, dmPrimary = 1, dmMainForm = 2,
  dmActiveForm = 3, cbUnchecked = 0, cbChecked = 1, cbGrayed = 2,
  // etBinary to scDate are used by TMultiEdit, which starts EditType at etString and StringCharSet
  // at scFull.
  etBinary = 0, etFloat = 1, etHex = 2, etInteger = 3,
  etString = 4, scFull = 0, scAlpha = 1, scDigit = 2,
  scTime = 3, scDate = 4,
};
}  // namespace ordinals

}  // namespace vn
