#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace vn {

// Replaces a file as a whole or not at all: the bytes go to a temporary file in
// the target's folder, are flushed to the disk and then renamed over the target.
// A failed or interrupted write leaves the previous file as it was.
//
// A symbolic link is followed to the file it names, which is replaced; the link
// stays a link. A file without write permission (for anybody, so also for the
// superuser) is not replaced.
class AtomicFileWriter {
 public:
  // Whether the folder is synced after the rename as well. Without it a crash
  // may lose the newest version, but never leaves a truncated file; settings
  // that change often skip it to halve the cost of a write.
  enum class FolderSync { Sync, Skip };

  // False when any step failed; the temporary file is then removed.
  static bool write(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Sync);
  // The same, giving the system's reason of a failure in `error` (cleared on success).
  static bool write(const std::string& path, std::string_view bytes, std::error_code& error,
                    FolderSync folderSync = FolderSync::Sync);
};

// Writes every byte, retrying short and interrupted writes.
bool writeAllToDescriptor(int fd, std::string_view bytes);

}  // namespace vn
