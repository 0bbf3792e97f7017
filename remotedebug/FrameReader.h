#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// Cuts the incoming byte stream into lines and 4-byte integers, whatever
// chunks the bytes arrive in. Holds no socket, so it is tested on its own.
//
// A line runs up to the next LF; the LF and one CR directly before it are
// removed. At most kMaxLineLength bytes may stand before the LF (a CR there
// counts); as soon as more have arrived without an LF, takeLine throws
// RemoteError(kLineTooLongText), so an endless line never fills the memory.
class FrameReader {
 public:
  static constexpr std::size_t kMaxLineLength = 16384;

  void append(std::string_view bytes);
  std::optional<std::string> takeLine();
  std::optional<std::int32_t> takeInteger();
  std::size_t buffered() const { return buffer_.size() - start_; }

 private:
  void consume(std::size_t count);

  std::string buffer_;
  std::size_t start_ = 0;
};

}  // namespace vn
