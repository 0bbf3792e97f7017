#pragma once

#include "platform/os/RegValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vn {

// One key of the in-memory tree of a root. Names keep the case they were
// created with; lookups ignore case. Subkeys are kept in folded-name order so
// that enumeration and the file are stable; values keep their creation order.
struct RegistryKey {
  std::string name;
  std::vector<RegistryKey> subkeys;
  std::vector<std::pair<std::string, RegValue>> values;

  RegistryKey* subkey(std::string_view subkeyName);
  const RegistryKey* subkey(std::string_view subkeyName) const;
  RegistryKey& ensureSubkey(std::string_view subkeyName);
  bool removeSubkey(std::string_view subkeyName);

  RegistryKey* find(const std::vector<std::string>& path);
  const RegistryKey* find(const std::vector<std::string>& path) const;
  RegistryKey& ensure(const std::vector<std::string>& path);

  const RegValue* value(std::string_view valueName) const;
  // An existing value keeps the spelling of its name.
  void setValue(std::string_view valueName, RegValue newValue);

  bool operator==(const RegistryKey&) const = default;
};

// Splits "Software\Brindle\Varnel" into its names. One trailing separator is
// tolerated; empty names elsewhere and names the file cannot hold make the path
// invalid. An empty path names the root itself.
std::optional<std::vector<std::string>> splitKeyPath(std::string_view path);

// Key and value names may hold any byte except zero, carriage return and line feed.
bool isStorableName(std::string_view name);

}  // namespace vn
