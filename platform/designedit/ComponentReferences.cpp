/*
 * Finds reference properties that name a component by walking each class's properties, descending
 * into Object sub-objects with a dotted prefix while the top component stays the holder.
 */
#include "platform/designedit/ComponentReferences.h"

#include "platform/classes/TextCompare.h"

namespace vn {

namespace {

void collect(TComponent& holder, const TPersistent& object, const std::string& prefix, std::string_view name,
             std::vector<ComponentReference>& found) {
  for (const PropInfo& prop : object.classInfo().properties()) {
    if (prop.kind == PropertyKind::Component) {
      const auto* named = std::get_if<std::string>(&object.value(prop));
      // Empty references are skipped, so an unset reference never matches; letter case is ignored,
      // and the spelling found is kept.
      if (named && !named->empty() && sameText(*named, name)) found.push_back({&holder, prefix + prop.name, *named});
    } else if (prop.kind == PropertyKind::Object) {
      if (const TPersistent* sub = object.object(prop)) collect(holder, *sub, prefix + prop.name + ".", name, found);
    }
  }
}

}  // namespace

std::vector<ComponentReference> referencesTo(TComponent& form, std::string_view name) {
  std::vector<ComponentReference> found;
  collect(form, form, "", name, found);
  // Only components the form owns directly are searched, each as its own holder.
  for (const auto& owned : form.Components()) collect(*owned, *owned, "", name, found);
  return found;
}

}  // namespace vn
