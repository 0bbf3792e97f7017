/*
 * Registers TMultiEdit as a class derived from TEdit's descriptor, with the same traits and eight
 * extra properties after TEdit's. New instances come from createMultiEdit, which replaces a few of
 * TEdit's starting values.
 */
#include "platform/stdctrls/TMultiEdit.h"

#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

TMultiEdit::TMultiEdit(const ClassInfo& cls) : StdControl(cls) {}

namespace {

// A new multi edit gets AutoSelect true, a size of 36 x 13 and ParentFont false, all set through
// setInitial before the object is returned.
std::unique_ptr<TPersistent> createMultiEdit(const ClassInfo& cls) {
  auto edit = std::make_unique<TMultiEdit>(cls);
  edit->setInitial("AutoSelect", true);
  edit->setInitial("Width", 36);
  edit->setInitial("Height", 13);
  edit->setInitial("ParentFont", false);
  return edit;
}

}  // namespace

const ClassInfo& TMultiEditClass() {
  static const ClassInfo cls("TMultiEdit", &TEditClass(),
                             {
                                 intProp("Precision", "Byte").bytes(1, false).init(15),
                                 intProp("Decimals", "Byte").bytes(1, false).init(2),
                                 enumProp("EditType", TEditTypeEnum()).init(etString),
                                 intProp("NextPriorStep").init(1),
                                 boolProp("LimitCheck"),
                                 floatProp("Min"),
                                 floatProp("Max").init(2147483647.0),
                                 enumProp("StringCharSet", TStringCharSetEnum()).init(scFull),
                             },
                             TEditClass().traits(), createMultiEdit);
  return cls;
}

}  // namespace vn
