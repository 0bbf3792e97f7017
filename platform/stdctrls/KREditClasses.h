#pragma once

#include "platform/classes/EnumType.h"
#include "platform/stdctrls/StdControl.h"

namespace vn {

class ClassRegistry;

// The maker's edit family. TKRCustomEdit is the model of every edit with the
// decoration; its setters keep the persistent side of the edit styles:
// - EditStyle esUnderline: no 3D look, no border, the parent's colour;
//   esCtl2D and esCtl3D: single border, 3D look off or on, the colour the edit
//   had before it took the parent's;
// - LineStyle is taken only in the underline style.
class TKRCustomEdit : public StdControl {
 public:
  explicit TKRCustomEdit(const ClassInfo& cls);

  void setValue(const PropInfo& prop, PropertyValue value) override;

 private:
  std::int64_t savedColor_;
};

// TKRNumEdit's model: the decoration's rules and those of its limits:
// - Precision is kept within -1..6 and TrackBarWidth within 50..300;
// - Value is kept within the enabled limits; enabling a limit or moving an
//   enabled one brings Value inside, and an enabled limit moves the gauge's
//   bound with it.
class TKRCustomNumEdit : public TKRCustomEdit {
 public:
  using TKRCustomEdit::TKRCustomEdit;

  void setValue(const PropInfo& prop, PropertyValue value) override;

 private:
  double clamped(double value) const;
};

// TKRDateTimeEdit's model: the decoration's rules, and the date kept within
// MinDate and MaxDate (0: no limit); a limit set beyond the other moves it.
class TKRCustomDateTimeEdit : public TKRCustomEdit {
 public:
  using TKRCustomEdit::TKRCustomEdit;

  void setValue(const PropInfo& prop, PropertyValue value) override;
};

const EnumType& TEditStyleEnum();
const EnumType& TKeySetEnum();  // the element type of TKeySets
const EnumType& TBevelStyleEnum();
const EnumType& TGlyphStyleEnum();
const EnumType& TUpDownActionEnum();
const EnumType& TColorTextEnum();
const EnumType& TDateTimeKindEnum();
const EnumType& TDTDateFormatEnum();
const EnumType& TDTDateModeEnum();
const EnumType& TDTCalAlignmentEnum();
const ClassInfo& TMonthCalColorsClass();

const ClassInfo& TKREditClass();
const ClassInfo& TKRButtonEditClass();
const ClassInfo& TKRNumEditClass();
const ClassInfo& TKRColorEditClass();
const ClassInfo& TKRComboEditClass();
const ClassInfo& TKRFontEditClass();
const ClassInfo& TKRDateTimeEditClass();

// Registers the edit family for reading; the designer's palette does not show it.
void registerKREditClasses(ClassRegistry& registry);

namespace ordinals {
enum : int {
  esUnderline = 0,
  esCtl2D = 1,
  esCtl3D = 2,
  ksReturn = 0,
  ksEscape = 1,
  bsLowered = 0,
  bsRaised = 1,
  gsCustom = 0,
  gsDefault = 1,
  gsCheck = 2,
  gsDate = 3,
  gsDirectory = 4,
  gsDropDown = 5,
  gsEllipsis = 6,
  gsErase = 7,
  gsFile = 8,
  gsHelp = 9,
  gsHome = 10,
  gsMail = 11,
  gsOpen = 12,
  gsSave = 13,
  gsSearch = 14,
  gsTime = 15,
  udaNone = 0,
  udaCursor = 1,
  udaCtrlCursor = 2,
  ctNone = 0,
  ctNumeric = 1,
  ctHex = 2,
  ctRGBNumeric = 3,
  ctRGBHex = 4,
};
}  // namespace ordinals

}  // namespace vn
