#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/classes/TControl.h"

namespace vn {

// The behaviour the standard controls share through their setters:
// - assigning Color, Font (any of its values), ShowHint, BiDiMode or Ctl3D
//   clears the matching ParentXxx flag, so the new value is written;
// - setting a ParentXxx flag to True takes the parent's value again;
// - Checked and State of a check box follow each other.
// Classes that publish Color or ShowHint without the matching flag (forms) keep
// the flag here, so the stored rules below see it all the same.
class StdControl : public TControl {
 public:
  explicit StdControl(const ClassInfo& cls);

  void setValue(const PropInfo& prop, PropertyValue value) override;

  // The ParentXxx flag of that name: the published one, else the kept one.
  bool parentFlag(std::string_view flagName) const;

  // Construction values, set without setter rules or change notices. A path may
  // name a value of a sub-object ("Font.Name").
  void setInitial(std::string_view path, PropertyValue value);

 protected:
  void changed(const std::string& path) override;

 private:
  void setFlag(std::string_view flagName, bool on);
  void takeFromParent(std::string_view propName);

  bool parentColor_ = false;
  bool parentShowHint_ = true;
  bool quiet_ = false;  // taking a parent's or a construction value: no flag changes
};

// Stored rules of the standard properties.
bool colorStored(const TPersistent& object);     // not ParentColor
bool fontStored(const TPersistent& object);      // not ParentFont
bool showHintStored(const TPersistent& object);  // not ParentShowHint
bool bidiModeStored(const TPersistent& object);  // not ParentBiDiMode
bool ctl3DStored(const TPersistent& object);     // not ParentCtl3D
bool neverStored(const TPersistent& object);

// A factory for a control class whose constructor sets only its size.
template <std::int64_t W, std::int64_t H>
std::unique_ptr<TPersistent> createSized(const ClassInfo& cls) {
  auto control = std::make_unique<StdControl>(cls);
  control->setInitial("Width", W);
  control->setInitial("Height", H);
  return control;
}

}  // namespace vn
