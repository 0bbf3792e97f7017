#include "platform/classes/TControl.h"

#include <algorithm>

#include "platform/classes/PropertyError.h"

namespace vn {

TControl::TControl(const ClassInfo& cls) : TComponent(cls) {}

TControl::~TControl() {
  for (TControl* child : controls_) child->parent_ = nullptr;
  if (parent_) std::erase(parent_->controls_, this);
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  if (parent) {
    if (!parent->acceptsControls())
      throw PropertyError("Control " + parent->Name() + " cannot hold other controls");
    for (TControl* p = parent; p; p = p->parent_)
      if (p == this) throw PropertyError("A control cannot be placed into itself");
  }
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
}

std::vector<TControl*> TControl::Children() const {
  std::vector<TControl*> result;
  result.reserve(controls_.size());
  for (TControl* c : controls_)
    if (!c->isWindowed()) result.push_back(c);
  for (TControl* c : controls_)
    if (c->isWindowed()) result.push_back(c);
  return result;
}

void TControl::SetBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  assign("Left", left);
  assign("Top", top);
  assign("Width", width);
  assign("Height", height);
}

}  // namespace vn
