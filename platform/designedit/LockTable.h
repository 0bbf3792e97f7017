#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace vn {

class TControl;

// Lock flags of the controls on the design surface, kept in memory only.
enum LockFlag : int {
  lockNoMove = 1,
  lockNoResize = 2,
  lockNoDelete = 4,
  lockNoInsert = 8,
  lockNoCopy = 16,
};

class LockTable {
 public:
  int flags(const TControl& control) const;
  void setFlags(const TControl& control, int flags);
  bool has(const TControl& control, LockFlag flag) const { return (flags(control) & flag) != 0; }
  void forget(const TControl& control) { flags_.erase(&control); }
  void clear() { flags_.clear(); }

  // The controls among these that carry the flag themselves or have a direct
  // child control that does.
  std::vector<TControl*> lockedBy(const std::vector<TControl*>& controls, LockFlag flag) const;

  // The message that refuses a delete of these locked controls.
  static std::string deleteRefusal(const std::vector<TControl*>& locked);

 private:
  std::unordered_map<const TControl*, int> flags_;
};

}  // namespace vn
