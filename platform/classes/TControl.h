#pragma once

#include <vector>

#include "platform/classes/TComponent.h"

namespace vn {

// A control: a component with a parent control and a position. Controls that
// accept children keep them in the order they were placed; Children() lists the
// window-less ones first, as they are written.
class TControl : public TComponent {
 public:
  explicit TControl(const ClassInfo& cls);
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  // Moves the control into a new parent (at the end of its group) or out (nullptr).
  // Throws PropertyError when the new parent does not accept controls (while
  // the control is being loaded, any windowed parent does) or is the control
  // itself or one of its children.
  void SetParent(TControl* parent);

  const std::vector<TControl*>& Controls() const { return controls_; }  // in placing order
  std::vector<TControl*> Children() const;                              // window-less first, then windowed

  bool isWindowed() const { return classInfo().traits().isWindowed; }
  bool acceptsControls() const { return classInfo().traits().acceptsControls; }

  std::int64_t Left() const { return ordinal("Left"); }
  std::int64_t Top() const { return ordinal("Top"); }
  std::int64_t Width() const { return ordinal("Width"); }
  std::int64_t Height() const { return ordinal("Height"); }
  void SetBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  std::size_t tabStops_ = 0;  // controls_ that have a TabOrder
};

}  // namespace vn
