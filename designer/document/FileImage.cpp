#include "designer/document/FileImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vn {

std::optional<std::string> readFileImage(const std::string& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> result;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxBytes) {
    // The file may grow while it is read; read at most one byte past the limit
    // to notice that instead of trusting the size seen before.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t have = 0;
    bool ok = true;
    for (;;) {
      if (have == bytes.size()) {
        if (bytes.size() > maxBytes) {
          ok = false;
          break;
        }
        bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
      }
      ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    if (ok && have <= maxBytes) {
      bytes.resize(have);
      result = std::move(bytes);
    }
  }
  ::close(fd);
  return result;
}

}  // namespace vn
