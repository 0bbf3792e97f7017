/*
 * Reads and rewrites one root's file. load reads without locking and treats a missing, unreadable
 * or unparsable file as an empty tree. update takes an exclusive flock on a sibling .lock file,
 * re-reads and parses under it, applies the change and writes only when the formatted text
 * differs; the lock is released when the ExclusiveLock leaves scope at return. Unparsable bytes
 * are first saved to a .corrupt copy.
 */
#include "platform/os/RegistryFile.h"

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/RegFileFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vn {

namespace {

// Missing is kept apart from Unreadable: a missing file starts an empty tree, while an unreadable
// one makes every change fail.
enum class FileState { Missing, Readable, Unreadable };

struct FileContents {
  FileState state = FileState::Missing;
  std::string bytes;
};

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Reports whether close failed, which can be where a lost write shows; fd_ is cleared first so
  // the destructor does not close again.
  bool closeChecked() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileContents readWhole(const std::filesystem::path& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // Only ENOENT counts as missing; any other open failure, such as denied permission, marks the
  // file unreadable.
  if (fd.get() < 0) return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
  FileContents contents{FileState::Readable, {}};
  char buf[8192];
  while (true) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n == 0) return contents;
    if (n < 0) {
      // A read interrupted by a signal is retried rather than treated as an error.
      if (errno == EINTR) continue;
      return {FileState::Unreadable, {}};
    }
    contents.bytes.append(buf, static_cast<std::size_t>(n));
  }
}

bool keepCorruptCopy(const std::filesystem::path& path, std::string_view bytes) {
  // Tries .corrupt, then .corrupt.1 up to .corrupt.999; O_EXCL keeps an earlier copy from being
  // overwritten. A copy that fails to write or sync is removed and the call fails.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::string name = path.string() + ".corrupt";
    if (attempt > 0) name += "." + std::to_string(attempt);
    Descriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (writeAllToDescriptor(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.closeChecked()) return true;
    ::unlink(name.c_str());
    return false;
  }
  return false;
}

class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::filesystem::path& lockPath)
      : fd_(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_.get() < 0) return;
    int rc;
    // Blocks until the lock is free, retrying when a signal interrupts the wait.
    do rc = ::flock(fd_.get(), LOCK_EX);
    while (rc != 0 && errno == EINTR);
    held_ = rc == 0;
  }
  bool held() const { return held_; }

 private:
  Descriptor fd_;  // closing it releases the lock
  bool held_ = false;
};

}  // namespace

RegistryFile::RegistryFile(std::filesystem::path directory, RootKey root)
    : directory_(std::move(directory)), root_(root), path_(directory_ / (std::string(rootKeyName(root)) + ".reg")) {}

RegistryKey RegistryFile::load() const {
  FileContents contents = readWhole(path_);
  if (contents.state != FileState::Readable) return {};
  return parseRegistryFile(root_, contents.bytes).value_or(RegistryKey{});
}

bool RegistryFile::update(const std::function<bool(RegistryKey&)>& change) {
  std::error_code ec;
  // The folder may not exist before the first change.
  std::filesystem::create_directories(directory_, ec);
  if (ec) return false;
  ExclusiveLock lock(path_.string() + ".lock");
  if (!lock.held()) return false;

  FileContents contents = readWhole(path_);
  if (contents.state == FileState::Unreadable) return false;
  // A missing file stands for an empty tree; an unparsable one leaves parsed empty and the change
  // runs on an empty tree.
  std::optional<RegistryKey> parsed = contents.state == FileState::Missing ? std::optional<RegistryKey>(RegistryKey{})
                                                                           : parseRegistryFile(root_, contents.bytes);
  RegistryKey tree = parsed.value_or(RegistryKey{});
  if (!change(tree)) return false;

  std::string text = formatRegistryFile(root_, tree);
  // Unchanged text is not written again, sparing a needless write.
  if (parsed && contents.state == FileState::Readable && text == contents.bytes) return true;
  // A change to a missing file that leaves the tree empty, such as createKey with an empty path,
  // creates no file.
  if (parsed && contents.state == FileState::Missing && tree.subkeys.empty() && tree.values.empty()) return true;
  // The damaged bytes must be kept before they are replaced; if they cannot be kept, the change
  // fails.
  if (!parsed && !keepCorruptCopy(path_, contents.bytes)) return false;
  return AtomicFileWriter::write(path_.string(), text, AtomicFileWriter::FolderSync::Skip);
}

}  // namespace vn
