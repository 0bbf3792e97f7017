#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/TComponent.h"

namespace vn {

// A reference property (ActiveControl, FocusControl, PopupMenu) that names a
// component: the component holding it, its path ("FocusControl", or dotted
// within a sub-object) and the name as the reference spells it.
struct ComponentReference {
  TComponent* holder;
  std::string path;
  std::string named;
};

// The references of the form and of every component it owns that name the
// component `name` (letter case ignored). A rename takes them along, as they
// stand for the component and not for its old name.
std::vector<ComponentReference> referencesTo(TComponent& form, std::string_view name);

}  // namespace vn
