#pragma once

// A registry kept in files, standing in for the system registry of Windows.
//
// Each root key is one REGEDIT4 text file (see RegFileFormat.h) in the folder
//   $VARNEL_REGISTRY_DIR                      when that variable is set (tests set it),
//   $XDG_CONFIG_HOME/varnel/registry          otherwise, when that variable is set,
//   $HOME/.config/varnel/registry             otherwise.
// The folder is looked up on every call of forCurrentUser(), so a change of the
// variables takes effect at once.
//
// Key paths use "\" between names, as on Windows; an empty path is the root
// itself. Every operation reads the file afresh, and every change is one locked
// read-modify-write (see RegistryFile.h), so several processes can share a folder.

#include "platform/os/RegValue.h"
#include "platform/os/RootKey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

class Registry {
 public:
  explicit Registry(std::filesystem::path directory);
  static Registry forCurrentUser();
  static std::filesystem::path currentUserDirectory();

  const std::filesystem::path& directory() const { return directory_; }
  std::filesystem::path fileOf(RootKey root) const;

  bool keyExists(RootKey root, std::string_view path) const;
  // Creates the key and every missing key above it; true when it exists afterwards.
  bool createKey(RootKey root, std::string_view path);
  // Removes the key and everything below it in one change; false when the key
  // is missing, the path is empty (a root cannot be deleted) or the file cannot be written.
  bool deleteTree(RootKey root, std::string_view path);
  // In the order the system enumerates them (by name, ignoring case); empty for a missing key.
  std::vector<std::string> subkeyNames(RootKey root, std::string_view path) const;
  std::vector<std::string> valueNames(RootKey root, std::string_view path) const;

  // An empty value name is the key's default value.
  std::optional<RegValue> readValue(RootKey root, std::string_view path, std::string_view name) const;
  // Writes into an existing key only; false when the key is missing.
  bool writeValue(RootKey root, std::string_view path, std::string_view name, const RegValue& value);

 private:
  std::filesystem::path directory_;
};

}  // namespace vn
