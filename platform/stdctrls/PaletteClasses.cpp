/*
 * Lists the 19 palette classes once and registers them in that order, then TForm, the maker's
 * TLabel3D and TGradientFill, and last the edit family through registerKREditClasses.
 */
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/MakerControls.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {

const std::vector<const ClassInfo*>& paletteClasses() {
  // A function-local static built on the first call; every later call returns this same vector.
  static const std::vector<const ClassInfo*> classes = {
      &TLabelClass(),        &TEditClass(),        &TMultiEditClass(),   &TMemoClass(),       &TButtonClass(),
      &TCheckBoxClass(),     &TRadioButtonClass(), &TListBoxClass(),     &TComboBoxClass(),   &TGroupBoxClass(),
      &TRadioGroupClass(),   &TPanelClass(),       &TMaskEditClass(),    &TStringGridClass(), &TImageClass(),
      &TCheckListBoxClass(), &TTrackBarClass(),    &TProgressBarClass(), &TTimerClass(),
  };
  return classes;
}

void registerStdClasses(ClassRegistry& registry) {
  for (const ClassInfo* cls : paletteClasses()) registry.RegisterClass(*cls);
  registry.RegisterClass(TFormClass());
  registry.RegisterClass(TLabel3DClass());
  registry.RegisterClass(TGradientFillClass());
  registerKREditClasses(registry);
}

}  // namespace vn
