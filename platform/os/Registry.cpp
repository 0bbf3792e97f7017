/*
 * Implements each registry operation as one pass over a root's file: queries load a fresh tree
 * through RegistryFile and search it, while changes run a closure inside RegistryFile::update.
 * Paths are split with splitKeyPath first; a path that cannot be split makes a query return empty
 * or nothing and a change return false. The folder comes from the environment, falling back to the
 * user's home directory.
 */
#include "platform/os/Registry.h"

#include "platform/os/RegistryFile.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vn {

namespace {

// An unset variable and an empty one both count as absent.
std::filesystem::path nonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path homeDirectory() {
  std::filesystem::path home = nonEmptyVariable("HOME");
  if (!home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  // Falls back to the password database entry when HOME is missing, and to the current directory
  // when that gives nothing.
  return entry && entry->pw_dir ? std::filesystem::path(entry->pw_dir) : std::filesystem::path(".");
}

}  // namespace

Registry::Registry(std::filesystem::path directory) : directory_(std::move(directory)) {}

// With only HOME=/home/u set this gives /home/u/.config/varnel/registry.
std::filesystem::path Registry::currentUserDirectory() {
  std::filesystem::path dir = nonEmptyVariable("VARNEL_REGISTRY_DIR");
  if (!dir.empty()) return dir;
  std::filesystem::path config = nonEmptyVariable("XDG_CONFIG_HOME");
  if (config.empty()) config = homeDirectory() / ".config";
  return config / "varnel" / "registry";
}

Registry Registry::forCurrentUser() { return Registry(currentUserDirectory()); }

std::filesystem::path Registry::fileOf(RootKey root) const { return RegistryFile(directory_, root).path(); }

bool Registry::keyExists(RootKey root, std::string_view path) const {
  auto names = splitKeyPath(path);
  // A missing or unparsable file loads as an empty tree, so then only the empty path exists.
  return names && RegistryFile(directory_, root).load().find(*names);
}

bool Registry::createKey(RootKey root, std::string_view path) {
  auto names = splitKeyPath(path);
  if (!names) return false;
  // ensure cannot fail, so the closure always reports success; whether a file is written is left
  // to update.
  return RegistryFile(directory_, root).update([&](RegistryKey& tree) {
    tree.ensure(*names);
    return true;
  });
}

bool Registry::deleteTree(RootKey root, std::string_view path) {
  auto names = splitKeyPath(path);
  // The last name is removed from its parent; an empty path leaves no name to remove.
  if (!names || names->empty()) return false;
  std::string last = names->back();
  names->pop_back();
  return RegistryFile(directory_, root).update([&](RegistryKey& tree) {
    RegistryKey* parent = tree.find(*names);
    return parent && parent->removeSubkey(last);
  });
}

std::vector<std::string> Registry::subkeyNames(RootKey root, std::string_view path) const {
  std::vector<std::string> result;
  auto names = splitKeyPath(path);
  if (!names) return result;
  RegistryKey tree = RegistryFile(directory_, root).load();
  if (const RegistryKey* key = tree.find(*names))
    for (const RegistryKey& sub : key->subkeys) result.push_back(sub.name);
  return result;
}

std::vector<std::string> Registry::valueNames(RootKey root, std::string_view path) const {
  std::vector<std::string> result;
  auto names = splitKeyPath(path);
  if (!names) return result;
  RegistryKey tree = RegistryFile(directory_, root).load();
  if (const RegistryKey* key = tree.find(*names))
    for (const auto& [name, value] : key->values) result.push_back(name);
  return result;
}

std::optional<RegValue> Registry::readValue(RootKey root, std::string_view path, std::string_view name) const {
  auto names = splitKeyPath(path);
  if (!names) return std::nullopt;
  RegistryKey tree = RegistryFile(directory_, root).load();
  const RegistryKey* key = tree.find(*names);
  // Value names match ignoring case; the value is returned by copy because the loaded tree is
  // dropped on return.
  const RegValue* value = key ? key->value(name) : nullptr;
  return value ? std::optional<RegValue>(*value) : std::nullopt;
}

bool Registry::writeValue(RootKey root, std::string_view path, std::string_view name, const RegValue& value) {
  auto names = splitKeyPath(path);
  // An unstorable name is refused before the file is locked or read.
  if (!names || !isStorableName(name)) return false;
  return RegistryFile(directory_, root).update([&](RegistryKey& tree) {
    RegistryKey* key = tree.find(*names);
    if (!key) return false;
    key->setValue(name, value);
    return true;
  });
}

}  // namespace vn
