/*
 * Builds the class descriptors of two sub-objects derived from TPersistent: the size constraints
 * and a form's scroll bar. Each descriptor is a function-local static, built on the first call and
 * returned by reference after that, and each creates its instances through createPlain. The scroll
 * bar's Increment is written only while Smooth is false, which incrementStored reads from the same
 * object.
 */
#include "platform/stdctrls/SubObjectClasses.h"

#include "platform/classes/BaseClasses.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/TPersistent.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

namespace {

// Makes a bare TPersistent under the given descriptor, so these sub-objects keep whatever values
// are set and have no setValue override of their own.
std::unique_ptr<TPersistent> createPlain(const ClassInfo& cls) { return std::make_unique<TPersistent>(cls); }

// A smooth scroll bar computes its increment, so the value is not kept then.
bool incrementStored(const TPersistent& bar) { return !bar.boolean("Smooth"); }

}  // namespace

const ClassInfo& TSizeConstraintsClass() {
  static const ClassInfo cls("TSizeConstraints", &TPersistentClass(),
                             {
                                 intProp("MaxHeight", "TConstraintSize").def(0),
                                 intProp("MaxWidth", "TConstraintSize").def(0),
                                 intProp("MinHeight", "TConstraintSize").def(0),
                                 intProp("MinWidth", "TConstraintSize").def(0),
                             },
                             {}, createPlain);
  return cls;
}

const ClassInfo& TControlScrollBarClass() {
  using namespace ordinals;
  // Style defaults to ssRegular (0) and Color to clBtnHighlight; Increment takes two bytes and
  // defaults to 8.
  static const ClassInfo cls("TControlScrollBar", &TPersistentClass(),
                             {
                                 intProp("ButtonSize").def(0),
                                 colorProp("Color", clBtnHighlight),
                                 intProp("Increment", "TScrollBarInc").bytes(2).def(8).stored(incrementStored),
                                 intProp("Margin", "Word").bytes(2, false).def(0),
                                 boolProp("ParentColor").def(true),
                                 intProp("Position").def(0),
                                 intProp("Range").def(0),
                                 boolProp("Smooth").def(false),
                                 intProp("Size").def(0),
                                 enumProp("Style", TScrollBarStyleEnum(), ssRegular),
                                 intProp("ThumbSize").def(0),
                                 boolProp("Tracking").def(false),
                                 boolProp("Visible").def(true),
                             },
                             {}, createPlain);
  return cls;
}

}  // namespace vn
