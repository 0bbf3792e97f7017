#include "platform/designedit/ControlsCommand.h"

#include <algorithm>

namespace vn {

namespace {

std::vector<std::pair<TControl*, std::int64_t>> tabOrdersOf(const TControl& parent) {
  std::vector<std::pair<TControl*, std::int64_t>> orders;
  for (TControl* c : parent.Controls())
    if (const PropInfo* p = c->classInfo().findProperty("TabOrder"))
      orders.emplace_back(c, std::get<std::int64_t>(c->value(*p)));
  return orders;
}

// Places the control at that index of the parent's controls: the later ones
// leave and come back after it.
void placeAt(TControl& control, TControl& parent, std::size_t index) {
  std::vector<TControl*> later;
  const auto& siblings = parent.Controls();
  if (index < siblings.size()) later.assign(siblings.begin() + static_cast<std::ptrdiff_t>(index), siblings.end());
  for (TControl* c : later) c->SetParent(nullptr);
  control.SetParent(&parent);
  for (TControl* c : later) c->SetParent(&parent);
}

}  // namespace

std::vector<TControl*> controlTree(TControl& control) {
  std::vector<TControl*> all{&control};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (TControl* child : all[i]->Controls()) all.push_back(child);
  return all;
}

ControlsCommand::ControlsCommand(TControl& form, std::vector<TControl*> controls, Kind kind)
    : form_(&form), controls_(std::move(controls)), places_(controls_.size()), kind_(kind) {}

// Controls go off last first and come back first first, so each one returns to
// the index it left. Going off last first also spares the siblings' tab orders
// the renumbering when the controls are in tab order (a paste, a selection made
// in order). The siblings' orders are noted once per parent, before the first
// of its controls goes, and set again after the last one is back.
void ControlsCommand::takeOff() {
  std::vector<const TControl*> noted;
  for (std::size_t i = controls_.size(); i-- > 0;) {
    TControl& control = *controls_[i];
    Place& place = places_[i];
    place.parent = control.Parent();
    place.tabOrders.clear();
    if (place.parent) {
      const auto& siblings = place.parent->Controls();
      place.index = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &control) - siblings.begin());
      if (std::find(noted.begin(), noted.end(), place.parent) == noted.end()) {
        noted.push_back(place.parent);
        place.tabOrders = tabOrdersOf(*place.parent);
      }
    }
    std::vector<TControl*> tree = controlTree(control);
    control.SetParent(nullptr);
    place.held.clear();
    for (TControl* c : tree)
      if (std::unique_ptr<TComponent> owned = form_->RemoveComponent(*c)) place.held.push_back(std::move(owned));
  }
}

void ControlsCommand::putBack() {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    Place& place = places_[i];
    for (auto& owned : place.held) form_->InsertComponent(std::move(owned));
    place.held.clear();
    if (!place.parent) continue;
    placeAt(*controls_[i], *place.parent, place.index);
    for (auto& [sibling, order] : place.tabOrders)
      if (sibling->Parent() == place.parent) sibling->assign("TabOrder", order);
  }
}

}  // namespace vn
