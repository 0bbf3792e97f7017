/*
 * Stores lock flags per control address and holds only non-zero entries, so a control without
 * locks has no entry and an empty table answers every query at once.
 */
#include "platform/designedit/LockTable.h"

#include <algorithm>

#include "platform/classes/TControl.h"

namespace vn {

int LockTable::flags(const TControl& control) const {
  auto it = flags_.find(&control);
  return it == flags_.end() ? 0 : it->second;
}

void LockTable::setFlags(const TControl& control, int flags) {
  // Zero erases the entry rather than storing it, which keeps the empty check in lockedBy
  // meaningful.
  if (flags == 0)
    flags_.erase(&control);
  else
    flags_[&control] = flags;
}

std::vector<TControl*> LockTable::lockedBy(const std::vector<TControl*>& controls, LockFlag flag) const {
  std::vector<TControl*> locked;
  if (flags_.empty()) return locked;
  for (TControl* c : controls) {
    // Only the control and its direct children are checked, not deeper descendants.
    bool hit = has(*c, flag) || std::any_of(c->Controls().begin(), c->Controls().end(),
                                            [&](TControl* child) { return has(*child, flag); });
    if (hit) locked.push_back(c);
  }
  return locked;
}

std::string LockTable::deleteRefusal(const std::vector<TControl*>& locked) {
  if (locked.size() == 1)
    return "Control \"" + locked.front()->Name() +
           "\" or some of it chidrens can not\r be deleted becouse they are locked";
  return "Some controls is locked. Can not delete controls.";
}

}  // namespace vn
