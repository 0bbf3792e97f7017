#pragma once

#include <cstdint>
#include <vector>

#include "platform/classes/TControl.h"

namespace vn {

struct TabOrderChange {
  TControl* control;
  std::int64_t before;
  std::int64_t after;
};

// A TabOrder typed for windowed controls moves each of them in turn to that
// place in its parent's tab order; the other windowed controls of the parent
// keep their order, and all are numbered 0 to n-1 again. A place before the
// first is the first, one after the last is the last. Controls without a
// parent or without a TabOrder stay as they are. The changed TabOrders, each
// control once.
std::vector<TabOrderChange> moveInTabOrder(const std::vector<TControl*>& controls, std::int64_t place);

}  // namespace vn
