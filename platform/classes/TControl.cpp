#include "platform/classes/TControl.h"

#include <algorithm>

#include "platform/classes/PropertyError.h"

namespace vn {

TControl::TControl(const ClassInfo& cls) : TComponent(cls) {}

namespace {

// A windowed control's TabOrder is its place among the windowed controls of its
// parent: a control placed into a parent comes last, and the ones after a
// control that leaves move up by one. A reader sets the parent before the
// properties, so a TabOrder line of a file still wins.
const PropInfo* tabOrderOf(const TControl& control) {
  return control.isWindowed() ? control.classInfo().findProperty("TabOrder") : nullptr;
}

void closeTabOrderGap(const std::vector<TControl*>& siblings, const TControl& leaving) {
  const PropInfo* prop = tabOrderOf(leaving);
  if (!prop) return;
  const std::int64_t gap = std::get<std::int64_t>(leaving.value(*prop));
  // Siblings are mostly of a few classes: look the property up once per class.
  const ClassInfo* lastClass = nullptr;
  const PropInfo* siblingProp = nullptr;
  for (TControl* sibling : siblings) {
    if (&sibling->classInfo() != lastClass) {
      lastClass = &sibling->classInfo();
      siblingProp = tabOrderOf(*sibling);
    }
    if (!siblingProp) continue;
    const std::int64_t order = std::get<std::int64_t>(sibling->value(*siblingProp));
    if (order > gap) sibling->setValue(*siblingProp, order - 1);
  }
}

// Controls leave their parent mostly last first (an owner frees them so).
void removeControl(std::vector<TControl*>& controls, const TControl* leaving) {
  if (!controls.empty() && controls.back() == leaving)
    controls.pop_back();
  else
    std::erase(controls, leaving);
}

}  // namespace

TControl::~TControl() {
  for (TControl* child : controls_) child->parent_ = nullptr;
  if (parent_) {
    removeControl(parent_->controls_, this);
    if (tabOrderOf(*this)) {
      --parent_->tabStops_;
      // When the owner frees all its controls at once, the siblings follow
      // this one out; renumbering them each time would cost the square.
      if (!(Owner() && Owner()->destroying())) closeTabOrderGap(parent_->controls_, *this);
    }
  }
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  if (parent) {
    // As the platform's reader does, a file may put controls into any windowed
    // control; only placing them by hand is limited to the containers.
    if (!parent->acceptsControls() && !(loading() && parent->isWindowed()))
      throw PropertyError("Control " + parent->Name() + " cannot hold other controls");
    for (TControl* p = parent; p; p = p->parent_)
      if (p == this) throw PropertyError("A control cannot be placed into itself");
  }
  const PropInfo* tabOrder = tabOrderOf(*this);
  if (parent_) {
    removeControl(parent_->controls_, this);
    if (tabOrder) {
      --parent_->tabStops_;
      closeTabOrderGap(parent_->controls_, *this);
    }
  }
  parent_ = parent;
  if (parent_) {
    if (tabOrder) setValue(*tabOrder, static_cast<std::int64_t>(parent_->tabStops_++));
    parent_->controls_.push_back(this);
  } else if (tabOrder) {
    setValue(*tabOrder, std::int64_t{-1});
  }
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
