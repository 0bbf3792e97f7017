#include "platform/os/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vn {

bool writeAllToDescriptor(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {

namespace fs = std::filesystem;

// As many links in a row as the system itself follows.
constexpr int kMaxLinkHops = 40;

std::error_code systemError() { return {errno, std::generic_category()}; }

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The path of the file that `path` finally names, following symbolic links one
// by one (a relative link is relative to its own folder). A link to a missing
// file names that file, which the write then creates.
fs::path followLinks(fs::path path, std::error_code& error) {
  for (int hops = 0;; ++hops) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
    if (hops == kMaxLinkHops) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return {};
    }
    fs::path target = fs::read_symlink(path, error);
    if (error) return {};
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
}

// The permissions the new file gets: those of the file it replaces, or the
// usual ones for a new file. Fails for a file that must not be replaced.
bool permissionsFor(const fs::path& target, mode_t& mode, std::error_code& error) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    return true;
  }
  if (S_ISDIR(old.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return false;
  }
  if (::access(target.c_str(), W_OK) != 0) {
    error = systemError();
    return false;
  }
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    error = std::make_error_code(std::errc::permission_denied);
    return false;
  }
  mode = old.st_mode & 07777;
  return true;
}

bool replaceFile(const fs::path& target, std::string_view bytes, std::error_code& error,
                 AtomicFileWriter::FolderSync folderSync) {
  mode_t mode = 0;
  if (!permissionsFor(target, mode, error)) return false;

  const fs::path folder = target.parent_path();
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = systemError();
    return false;
  }
  const std::string temp(name.data());

  bool ok = ::fchmod(fd, mode) == 0 && writeAllToDescriptor(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = systemError();
  if (::close(fd) != 0 && ok) {
    error = systemError();
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    error = systemError();
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (folderSync == AtomicFileWriter::FolderSync::Sync) syncFolder(folder);
  return true;
}

}  // namespace

bool AtomicFileWriter::write(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  std::error_code error;
  return write(path, bytes, error, folderSync);
}

bool AtomicFileWriter::write(const std::string& path, std::string_view bytes, std::error_code& error,
                             FolderSync folderSync) {
  error.clear();
  if (path.empty() || fs::path(path).filename().empty()) {
    error = std::make_error_code(path.empty() ? std::errc::no_such_file_or_directory : std::errc::is_a_directory);
    return false;
  }
  const fs::path target = followLinks(path, error);
  if (error) return false;
  return replaceFile(target, bytes, error, folderSync);
}

}  // namespace vn
