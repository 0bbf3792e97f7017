/*
 * Blocking reads that ask the FrameReader for one complete item and, until it has one, append up
 * to 4096 more bytes from the connection and try again.
 */
#include "remotedebug/Wire.h"

namespace vn {

std::string Wire::readLine() {
  for (;;) {
    if (auto line = reader_.takeLine()) return std::move(*line);
    fill();
  }
}

std::int32_t Wire::readInteger() {
  for (;;) {
    if (auto value = reader_.takeInteger()) return *value;
    fill();
  }
}

void Wire::fill() {
  char chunk[4096];
  const std::size_t n = connection_.readSome(chunk, sizeof chunk);
  reader_.append(std::string_view(chunk, n));
}

}  // namespace vn
