#pragma once

#include "platform/os/RegistryKey.h"
#include "platform/os/RootKey.h"

#include <filesystem>
#include <functional>

namespace vn {

// The file that holds one root's tree, e.g. <dir>/HKEY_CURRENT_USER.reg.
//
// Readers take no lock: a writer never changes the file in place but renames a
// complete new file over it, so a reader sees the old tree or the new one.
// Writers serialise on an exclusive flock of <file>.lock and re-read the file
// under that lock, so concurrent writers in any number of processes each see
// the others' changes and none is lost.
//
// A file that cannot be parsed reads as an empty tree. The first change made
// to it copies its bytes to <file>.corrupt (or .corrupt.1, .corrupt.2, ... if
// that exists) before the new file replaces it. A file that exists but cannot
// be read at all is never replaced: changes to it fail.
class RegistryFile {
 public:
  RegistryFile(std::filesystem::path directory, RootKey root);

  const std::filesystem::path& path() const { return path_; }

  RegistryKey load() const;

  // Runs `change` on the current tree under the lock and writes the result if
  // the change succeeded and altered anything. True when the change succeeded
  // and, where needed, the new file is safely in place.
  bool update(const std::function<bool(RegistryKey&)>& change);

 private:
  std::filesystem::path directory_;
  RootKey root_;
  std::filesystem::path path_;
};

}  // namespace vn
