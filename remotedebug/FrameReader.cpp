/*
 * Buffers the received bytes and hands out complete frames: start_ marks the first unread byte,
 * and consume advances it and compacts the buffer.
 */
#include "remotedebug/FrameReader.h"

#include "remotedebug/RemoteError.h"
#include "remotedebug/WireFormat.h"

#include <algorithm>

namespace vn {

void FrameReader::append(std::string_view bytes) { buffer_.append(bytes); }

std::optional<std::string> FrameReader::takeLine() {
  const std::size_t available = buffered();
  // At most kMaxLineLength + 1 bytes are scanned. A 16384-byte line finds its LF at index 16384;
  // 16385 bytes without an LF throw.
  const std::size_t searched = std::min(available, kMaxLineLength + 1);
  const char* begin = buffer_.data() + start_;
  const char* lf = std::find(begin, begin + searched, '\n');
  if (lf == begin + searched) {
    if (available > kMaxLineLength) throw RemoteError(kLineTooLongText);
    return std::nullopt;
  }
  std::size_t length = static_cast<std::size_t>(lf - begin);
  const std::size_t frame = length + 1;
  // A CR right before the LF is left out of the result but is still consumed as part of the frame.
  if (length > 0 && begin[length - 1] == '\r') --length;
  std::string line(begin, length);
  consume(frame);
  return line;
}

std::optional<std::int32_t> FrameReader::takeInteger() {
  // Needs four whole bytes; with fewer, the buffer stays untouched until the next append.
  if (buffered() < 4) return std::nullopt;
  const std::int32_t value = decodeInteger(std::string_view(buffer_).substr(start_, 4));
  consume(4);
  return value;
}

void FrameReader::consume(std::size_t count) {
  start_ += count;
  // Compacting only when the dead front outweighs the rest keeps the cost
  // linear in the bytes received.
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > buffer_.size() / 2) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
}

}  // namespace vn
