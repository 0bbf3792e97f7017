#include "platform/classes/TextCompare.h"

#include <cstdint>
#include <cstring>

namespace vn {

namespace {
std::uint64_t word(const char* p, std::size_t n) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, n);
  return w;
}
}  // namespace

// Eight bytes at a time, each with bit 5 set: a letter's two cases then read
// alike (other bytes that differ only in that bit merely share a hash).
std::size_t SameTextHash::operator()(std::string_view text) const {
  constexpr std::uint64_t kCase = 0x2020202020202020ull;
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = text.size() * kMultiplier;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    hash = (hash ^ (word(text.data() + i, 8) | kCase)) * kMultiplier;
    hash ^= hash >> 29;
  }
  if (i < text.size()) {
    const std::size_t rest = text.size() - i;
    hash = (hash ^ (word(text.data() + i, rest) | (kCase >> (8 * (8 - rest))))) * kMultiplier;
    hash ^= hash >> 29;
  }
  return static_cast<std::size_t>(hash);
}

std::string foldedText(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = foldedChar(c);
  return result;
}

}  // namespace vn
