#pragma once

#include <vector>

#include "platform/stdctrls/SubObjectClasses.h"
#include "platform/stdctrls/TComponentControl.h"
#include "platform/stdctrls/TFont.h"
#include "platform/stdctrls/TForm.h"
#include "platform/stdctrls/TMultiEdit.h"
#include "platform/stdctrls/TTimer.h"

namespace vn {

class ClassInfo;
class ClassRegistry;

// The standard control classes, each with its published properties and events
// in declaration order. Window-less: TLabel, TImage (and the timer placeholder).
const ClassInfo& TLabelClass();
const ClassInfo& TImageClass();
const ClassInfo& TEditClass();
const ClassInfo& TMemoClass();
const ClassInfo& TMaskEditClass();
const ClassInfo& TButtonClass();
const ClassInfo& TCheckBoxClass();
const ClassInfo& TRadioButtonClass();
const ClassInfo& TListBoxClass();
const ClassInfo& TComboBoxClass();
const ClassInfo& TCheckListBoxClass();
const ClassInfo& TGroupBoxClass();
const ClassInfo& TRadioGroupClass();
const ClassInfo& TPanelClass();
const ClassInfo& TStringGridClass();
const ClassInfo& TTrackBarClass();
const ClassInfo& TProgressBarClass();

// The 19 classes of the designer's palette, in the order the designer registers
// them for reading.
const std::vector<const ClassInfo*>& paletteClasses();

// Registers the palette classes, TForm and the maker's TLabel3D and
// TGradientFill, as a form reader needs them.
void registerStdClasses(ClassRegistry& registry);

}  // namespace vn
