#pragma once

#include "platform/classes/TPersistent.h"

namespace vn {

const ClassInfo& TFontClass();

// A font: Size and Height describe the same thing (points against pixels at
// 96 dots per inch, negative Height meaning character height), so each keeps
// the other in step. Only Height is written.
class TFont : public TPersistent {
 public:
  explicit TFont(const ClassInfo& cls);
  void setValue(const PropInfo& prop, PropertyValue value) override;

  static constexpr int kPixelsPerInch = 96;
};

}  // namespace vn
