#include "controls/BinaryText.h"

namespace vn {

std::string IntToBin(std::int32_t Value, int Count) {
  if (Count < 1 || Count > 32) return {};
  const auto bits = static_cast<std::uint32_t>(Value);
  std::string text(static_cast<std::size_t>(Count), '0');
  for (int i = 0; i < Count; ++i)
    if (bits & (std::uint32_t{1} << i)) text[static_cast<std::size_t>(Count - 1 - i)] = '1';
  return text;
}

std::int32_t BinToInt(std::string_view Text) {
  if (Text.empty() || Text.size() > 32) return 0;
  // Unsigned accumulation so that a '1' in the 32nd place yields the negative value instead of overflowing.
  std::uint32_t sum = 0;
  std::uint32_t weight = 1;
  for (auto it = Text.rbegin(); it != Text.rend(); ++it, weight <<= 1) {
    if (*it == '1')
      sum += weight;
    else if (*it != '0')
      break;
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace vn
