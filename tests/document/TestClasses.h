#pragma once

#include <memory>
#include <string>

#include "platform/classes/BaseClasses.h"
#include "platform/classes/ClassInfo.h"
#include "platform/classes/TControl.h"

namespace vn::testclasses {

// Small classes of our own, so the document's tables can be tested without the
// palette: a form and a panel that hold controls, a windowed button, a
// window-less label and an image with a picture.
inline std::unique_ptr<TPersistent> makeControl(const ClassInfo& cls) { return std::make_unique<TControl>(cls); }

inline const ClassInfo& formClass() {
  static const ClassInfo cls("TTestForm", &TWinControlClass(), {},
                             {.isComponent = true, .isControl = true, .isWindowed = true, .acceptsControls = true},
                             makeControl);
  return cls;
}
inline const ClassInfo& panelClass() {
  static const ClassInfo cls("TTestPanel", &TWinControlClass(), {},
                             {.isComponent = true, .isControl = true, .isWindowed = true, .acceptsControls = true},
                             makeControl);
  return cls;
}
inline const ClassInfo& buttonClass() {
  static const ClassInfo cls("TTestButton", &TWinControlClass(), {},
                             {.isComponent = true, .isControl = true, .isWindowed = true}, makeControl);
  return cls;
}
inline const ClassInfo& labelClass() {
  static const ClassInfo cls("TTestLabel", &TControlClass(), {}, {.isComponent = true, .isControl = true}, makeControl);
  return cls;
}
inline const ClassInfo& imageClass() {
  static const ClassInfo cls("TTestImage", &TControlClass(),
                             {{.name = "Picture", .kind = PropertyKind::Picture, .typeName = "TPicture"}},
                             {.isComponent = true, .isControl = true}, makeControl);
  return cls;
}

inline std::unique_ptr<TControl> newForm(const std::string& name) {
  auto form = std::make_unique<TControl>(formClass());
  form->SetName(name);
  return form;
}

// A control owned by the form and placed into parent.
inline TControl& place(TControl& form, TControl& parent, const ClassInfo& cls, const std::string& name) {
  auto& control = static_cast<TControl&>(form.InsertComponent(std::make_unique<TControl>(cls)));
  control.SetName(name);
  control.SetParent(&parent);
  return control;
}

}  // namespace vn::testclasses
