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
// component `name` (letter case ignored). They stand for the component, not
// for its name: a rename takes them along, and a deletion empties them, or the
// file would name a component that no longer exists.
std::vector<ComponentReference> referencesTo(TComponent& form, std::string_view name);

}  // namespace vn
