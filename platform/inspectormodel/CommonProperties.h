#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classes/TPersistent.h"

namespace vn {

// Asked once for each object and each property before the property is shown;
// the property stays only while `include` stays true for every object.
using PropertyFilter = std::function<void(const TPersistent& object, const PropInfo& prop, bool& include)>;

// A property that every inspected object has under the same name and type.
struct CommonProperty {
  std::string name;
  std::vector<const PropInfo*> props;  // one per object, in the order of the objects
};

// The published properties all objects have (same name, same type), in
// alphabetical order of their names (letter case ignored). Every candidate is
// offered to the filter for each object, events too. Nothing for no objects.
std::vector<CommonProperty> commonProperties(const std::vector<const TPersistent*>& objects,
                                             const PropertyFilter& filter);

}  // namespace vn
