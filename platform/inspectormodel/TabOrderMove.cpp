/*
 * Renumbers tab orders when controls are moved to a typed place. moveInTabOrder handles the
 * controls one after another, and each sees the orders that earlier moves left, through the Orders
 * record. Orders keeps each control's first value and its latest order, and at the end drops the
 * entries that came back to where they started.
 */
#include "platform/inspectormodel/TabOrderMove.h"

#include <algorithm>
#include <unordered_map>

namespace vn {

namespace {

// Only windowed controls whose class has a TabOrder take part; for any other control this gives
// nullptr.
const PropInfo* tabOrderOf(const TControl& control) {
  return control.isWindowed() ? control.classInfo().findProperty("TabOrder") : nullptr;
}

// The TabOrders as the moves so far have left them.
class Orders {
 public:
  std::int64_t of(TControl& control, const PropInfo& prop) {
    auto it = index_.find(&control);
    // A control that an earlier move already renumbered reports its pending order, not its stored
    // one.
    return it == index_.end() ? std::get<std::int64_t>(control.value(prop)) : changes_[it->second].after;
  }
  void set(TControl& control, const PropInfo& prop, std::int64_t order) {
    auto [it, added] = index_.try_emplace(&control, changes_.size());
    if (added) changes_.push_back({&control, std::get<std::int64_t>(control.value(prop)), order});
    changes_[it->second].after = order;
  }
  std::vector<TabOrderChange> changed() && {
    // A control renumbered back to its old order is left out of the result.
    std::erase_if(changes_, [](const TabOrderChange& c) { return c.before == c.after; });
    return std::move(changes_);
  }

 private:
  std::vector<TabOrderChange> changes_;
  std::unordered_map<TControl*, std::size_t> index_;
};

}  // namespace

std::vector<TabOrderChange> moveInTabOrder(const std::vector<TControl*>& controls, std::int64_t place) {
  Orders orders;
  for (TControl* control : controls) {
    TControl* parent = control->Parent();
    if (!parent || !tabOrderOf(*control)) continue;
    struct Stop {
      TControl* control;
      const PropInfo* prop;
      std::int64_t order;
    };
    std::vector<Stop> stops;
    for (TControl* sibling : parent->Controls())
      if (sibling != control)
        if (const PropInfo* prop = tabOrderOf(*sibling)) stops.push_back({sibling, prop, orders.of(*sibling, *prop)});
    // Equal orders (a file may give them) keep the placing order.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.order < b.order; });
    // The place is clamped to between 0 and the number of siblings: with 3 windowed siblings, -2
    // becomes 0 and 9 becomes 3, the end.
    const auto at =
        static_cast<std::size_t>(std::clamp<std::int64_t>(place, 0, static_cast<std::int64_t>(stops.size())));
    stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(at), {control, tabOrderOf(*control), 0});
    // Numbering the list from 0 closes gaps: siblings at 0, 2 and 5 with the control inserted at
    // place 1 end as 0, 2 and 3, and the control gets 1.
    for (std::size_t i = 0; i < stops.size(); ++i)
      orders.set(*stops[i].control, *stops[i].prop, static_cast<std::int64_t>(i));
  }
  return std::move(orders).changed();
}

}  // namespace vn
