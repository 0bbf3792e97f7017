#pragma once

#include "platform/stdctrls/StdControl.h"

namespace vn {

// A form. Its outer size and its client size differ by the frame of a sizeable
// window with a caption; setting either keeps the other in step. Which pair is
// written depends on AutoScroll: with scrolling (or a fixed scroll range) the
// outer size, without it the client size.
class TForm : public StdControl {
 public:
  explicit TForm(const ClassInfo& cls);
  void setValue(const PropInfo& prop, PropertyValue value) override;

  static constexpr std::int64_t kFrameWidth = 8;
  static constexpr std::int64_t kFrameHeight = 34;
};

const ClassInfo& TFormClass();

// The designer's form class: a new design form carries the values of the
// designer's form resource (name "_Form", caption "Varnel Form", 508 x 427 at
// 726/297, not scaled, visible).
const ClassInfo& T_FormClass();

}  // namespace vn
