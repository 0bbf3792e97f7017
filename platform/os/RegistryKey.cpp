/*
 * Keeps subkeys sorted by folded name so lookup, insertion and removal use a binary search, while
 * values are searched linearly and appended in creation order. find and ensure walk a split path
 * one name at a time; splitKeyPath and isStorableName decide which paths and names are valid.
 */
#include "platform/os/RegistryKey.h"

#include "platform/os/NameCase.h"

#include <algorithm>

namespace vn {

namespace {

// Finds the first subkey whose folded name is not below the target; this relies on subkeys already
// being in folded order, which ensureSubkey keeps by inserting at this point.
auto lowerBound(std::vector<RegistryKey>& keys, const std::string& folded) {
  return std::lower_bound(keys.begin(), keys.end(), folded,
                          [](const RegistryKey& key, const std::string& f) { return foldName(key.name) < f; });
}

}  // namespace

RegistryKey* RegistryKey::subkey(std::string_view subkeyName) {
  auto it = lowerBound(subkeys, foldName(subkeyName));
  // namesEqual confirms the hit, since the bound may land on the next larger name.
  return it != subkeys.end() && namesEqual(it->name, subkeyName) ? &*it : nullptr;
}

const RegistryKey* RegistryKey::subkey(std::string_view subkeyName) const {
  // Reuses the non-const search, which does not modify the key.
  return const_cast<RegistryKey*>(this)->subkey(subkeyName);
}

RegistryKey& RegistryKey::ensureSubkey(std::string_view subkeyName) {
  auto it = lowerBound(subkeys, foldName(subkeyName));
  if (it != subkeys.end() && namesEqual(it->name, subkeyName)) return *it;
  // Inserting at the bound keeps the folded order; the new key keeps the spelling it was given.
  return *subkeys.insert(it, RegistryKey{std::string(subkeyName), {}, {}});
}

bool RegistryKey::removeSubkey(std::string_view subkeyName) {
  auto it = lowerBound(subkeys, foldName(subkeyName));
  if (it == subkeys.end() || !namesEqual(it->name, subkeyName)) return false;
  subkeys.erase(it);
  return true;
}

RegistryKey* RegistryKey::find(const std::vector<std::string>& path) {
  RegistryKey* key = this;
  for (const std::string& name : path)
    if (!(key = key->subkey(name))) return nullptr;
  return key;
}

const RegistryKey* RegistryKey::find(const std::vector<std::string>& path) const {
  return const_cast<RegistryKey*>(this)->find(path);
}

RegistryKey& RegistryKey::ensure(const std::vector<std::string>& path) {
  RegistryKey* key = this;
  for (const std::string& name : path) key = &key->ensureSubkey(name);
  return *key;
}

const RegValue* RegistryKey::value(std::string_view valueName) const {
  for (const auto& [name, v] : values)
    if (namesEqual(name, valueName)) return &v;
  return nullptr;
}

void RegistryKey::setValue(std::string_view valueName, RegValue newValue) {
  for (auto& [name, v] : values)
    if (namesEqual(name, valueName)) {
      v = std::move(newValue);
      return;
    }
  values.emplace_back(std::string(valueName), std::move(newValue));
}

std::optional<std::vector<std::string>> splitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  if (path.empty()) return names;
  // "Software\" and "Software" give the same single name; a second trailing backslash leaves an
  // empty name and fails, as does a leading one.
  if (path.back() == '\\') path.remove_suffix(1);
  while (true) {
    std::size_t cut = path.find('\\');
    std::string_view name = path.substr(0, cut);
    if (name.empty() || !isStorableName(name)) return std::nullopt;
    names.emplace_back(name);
    if (cut == std::string_view::npos) return names;
    path.remove_prefix(cut + 1);
  }
}

bool isStorableName(std::string_view name) {
  // The view is built with an explicit length of three so that it includes the zero byte.
  return name.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

}  // namespace vn
