#pragma once

#include "platform/stdctrls/StdControl.h"

namespace vn {

// The multi-purpose edit: TEdit's properties followed by Precision, Decimals,
// EditType, NextPriorStep, LimitCheck, Min, Max and StringCharSet, none with a
// declared default. Its input rules live in the edit core; a binding attaches
// them by overriding setValue in a class derived from this one.
class TMultiEdit : public StdControl {
 public:
  explicit TMultiEdit(const ClassInfo& cls);
};

const ClassInfo& TMultiEditClass();

}  // namespace vn
