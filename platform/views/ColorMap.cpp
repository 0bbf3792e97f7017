#include "platform/views/ColorMap.h"

#include <array>

namespace vn {

namespace {

constexpr std::int64_t systemColorBase = -16777216;  // $FF000000 as a signed 32-bit value

// COLOR_SCROLLBAR (0) to COLOR_INFOBK (24) of the classic scheme, then the later
// ones up to COLOR_MENUBAR (30).
constexpr std::array<std::uint32_t, 31> classicScheme = {
    0xC8C8C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xD4D0C8,
    0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080, 0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040,
    0xD4D0C8, 0x000000, 0xFFFFE1, 0xB5B5B5, 0x000080, 0xA6CAF0, 0xC0C0C0, 0x316AC5, 0xD4D0C8};

}  // namespace

QColor toQColor(std::int64_t color) {
  if (color < 0) {
    std::int64_t index = color - systemColorBase;
    if (index < 0 || index >= static_cast<std::int64_t>(classicScheme.size())) return {};
    return QColor::fromRgb(classicScheme[static_cast<std::size_t>(index)]);
  }
  if (color > 0xFFFFFF) return {};
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace vn
