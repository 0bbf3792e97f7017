/*
 * Implements the component placeholder, a control class derived from TControl that declares Width
 * and Height again and pins both to kSize on every assignment.
 */
#include "platform/stdctrls/TComponentControl.h"

#include "platform/classes/BaseClasses.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/TextCompare.h"

namespace vn {

TComponentControl::TComponentControl(const ClassInfo& cls) : StdControl(cls) {}

void TComponentControl::setValue(const PropInfo& prop, PropertyValue value) {
  // A value for either property is replaced before the base stores it, whatever its type: setting
  // Width to 100 stores 28.
  if (sameText(prop.name, "Width") || sameText(prop.name, "Height")) value = kSize;
  StdControl::setValue(prop, std::move(value));
}

const ClassInfo& TComponentControlClass() {
  static const ClassInfo cls(
      "TComponentControl", &TControlClass(),
      {
          intProp("Width").def(TComponentControl::kSize),
          intProp("Height").def(TComponentControl::kSize),
      },
      {.isComponent = true, .isControl = true},
      [](const ClassInfo& c) -> std::unique_ptr<TPersistent> { return std::make_unique<TComponentControl>(c); });
  return cls;
}

}  // namespace vn
