/*
 * Maps each root key to its Windows name and back; the reverse lookup tries every entry of
 * allRootKeys ignoring case, so hkey_current_user is accepted.
 */
#include "platform/os/RootKey.h"

#include "platform/os/NameCase.h"

namespace vn {

std::string_view rootKeyName(RootKey root) {
  switch (root) {
    case HKEY_CLASSES_ROOT:
      return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER:
      return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
      return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS:
      return "HKEY_USERS";
  }
  return {};
}

std::optional<RootKey> rootKeyFromName(std::string_view name) {
  for (RootKey root : allRootKeys)
    if (namesEqual(name, rootKeyName(root))) return root;
  return std::nullopt;
}

}  // namespace vn
