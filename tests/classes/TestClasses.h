/*
 * Defines three small class descriptions and a helper that builds a named control, gives it to an
 * owner and sets its parent. TBox is a windowed container with a TSub object property, TLeaf is a
 * plain control, and TWinLeaf is a windowed control whose two-byte TabOrder defaults to -1. Each
 * ClassInfo is a function-local static, so it is built on the first call and every later call
 * returns the same reference.
 */
#pragma once

#include <memory>

#include "platform/classes/BaseClasses.h"
#include "platform/classes/ClassInfo.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/TControl.h"

namespace vn::test {

// A font-like sub-object, a container and a leaf control: just enough classes to
// exercise the component tree without the standard control tables.
inline const ClassInfo& SubClass() {
  static const ClassInfo cls(
      "TSub", &TPersistentClass(), {intProp("Size").init(8).def(8)}, {},
      [](const ClassInfo& c) -> std::unique_ptr<TPersistent> { return std::make_unique<TPersistent>(c); });
  return cls;
}

inline std::unique_ptr<TPersistent> makeControl(const ClassInfo& c) { return std::make_unique<TControl>(c); }

inline const ClassInfo& BoxClass() {
  static const ClassInfo cls("TBox", &TWinControlClass(), {objectProp("Sub", SubClass())},
                             {.isComponent = true, .isControl = true, .isWindowed = true, .acceptsControls = true},
                             makeControl);
  return cls;
}

inline const ClassInfo& LeafClass() {
  static const ClassInfo cls("TLeaf", &TControlClass(), {}, {.isComponent = true, .isControl = true}, makeControl);
  return cls;
}

inline const ClassInfo& WinLeafClass() {
  static const ClassInfo cls("TWinLeaf", &TWinControlClass(), {intProp("TabOrder", "TTabOrder").bytes(2).def(-1)},
                             {.isComponent = true, .isControl = true, .isWindowed = true}, makeControl);
  return cls;
}

// The class must be one whose factory makes a TControl; the three control classes here use
// makeControl. The owner takes ownership of the new object. The reference that InsertComponent
// returns is the one that gets its parent set and is handed back, and the parent pointer is passed
// to SetParent unchanged.
inline TControl& addControl(TComponent& owner, const ClassInfo& cls, const std::string& name, TControl* parent) {
  auto created = cls.create();
  auto* control = static_cast<TControl*>(created.release());
  control->SetName(name);
  auto& inserted = static_cast<TControl&>(owner.InsertComponent(std::unique_ptr<TComponent>(control)));
  inserted.SetParent(parent);
  return inserted;
}

}  // namespace vn::test
