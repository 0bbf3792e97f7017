#pragma once

#include <string_view>
#include <vector>

namespace vn {

class ClassInfo;

// The classes a reader may create, found by name without regard to letter case.
// The base classes TPersistent, TComponent, TControl and TWinControl are always
// known.
class ClassRegistry {
 public:
  ClassRegistry();

  void RegisterClass(const ClassInfo& cls);  // registering a class twice keeps one entry
  const ClassInfo* FindClass(std::string_view name) const;
  const std::vector<const ClassInfo*>& classes() const { return classes_; }

 private:
  std::vector<const ClassInfo*> classes_;
};

}  // namespace vn
