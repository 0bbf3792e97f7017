#pragma once

#include <optional>
#include <string_view>

namespace vn {

// The predefined top-level keys. Each is kept in a file of its own.
enum RootKey { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS };

inline constexpr RootKey allRootKeys[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};

std::string_view rootKeyName(RootKey root);

// Case-insensitive, as a section header may spell it either way.
std::optional<RootKey> rootKeyFromName(std::string_view name);

}  // namespace vn
