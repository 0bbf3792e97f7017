/*
 * Gives the name a property is streamed under, adding a sub-property for string lists and
 * pictures.
 */
#include "platform/classes/PropInfo.h"

namespace vn {

std::string PropInfo::streamPath() const {
  if (kind == PropertyKind::Strings) return name + ".Strings";
  if (kind == PropertyKind::Picture) return name + ".Data";
  return name;
}

}  // namespace vn
