/*
 * Keeps the list of known classes for name lookup, seeded with the four base classes. Lookups scan
 * that list in registration order.
 */
#include "platform/classes/ClassRegistry.h"

#include "platform/classes/BaseClasses.h"
#include "platform/classes/ClassInfo.h"
#include "platform/classes/TextCompare.h"

namespace vn {

ClassRegistry::ClassRegistry()
    : classes_{&TPersistentClass(), &TComponentClass(), &TControlClass(), &TWinControlClass()} {}

void ClassRegistry::RegisterClass(const ClassInfo& cls) {
  // Compares by address, not by name, so a second ClassInfo object with the same name would still
  // be added.
  for (const ClassInfo* known : classes_)
    if (known == &cls) return;
  classes_.push_back(&cls);
}

const ClassInfo* ClassRegistry::FindClass(std::string_view name) const {
  for (const ClassInfo* cls : classes_)
    if (sameText(cls->name(), name)) return cls;
  return nullptr;
}

}  // namespace vn
