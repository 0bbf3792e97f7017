#pragma once

#include "platform/stdctrls/StdControl.h"

namespace vn {

// The window-less stand-in for a non-visual component on the design surface.
// Width and Height are declared again with the default 28 and stay 28 whatever
// is assigned, so neither is ever written.
class TComponentControl : public StdControl {
 public:
  explicit TComponentControl(const ClassInfo& cls);
  void setValue(const PropInfo& prop, PropertyValue value) override;

  static constexpr std::int64_t kSize = 28;
};

const ClassInfo& TComponentControlClass();

}  // namespace vn
