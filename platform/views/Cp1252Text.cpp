#include "platform/views/Cp1252Text.h"

#include <array>

namespace vn {

namespace {

// 0x80..0x9F are the only bytes where Windows-1252 and Latin-1 differ; the five
// unassigned codes map to the C1 controls of the same value, as Windows does.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (std::size_t i = 0; i < highControls.size(); ++i)
    if (highControls[i] == unit) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString toQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) {
    auto byte = static_cast<unsigned char>(c);
    out.append(QChar(byte >= 0x80 && byte < 0xA0 ? highControls[byte - 0x80] : char16_t(byte)));
  }
  return out;
}

std::string fromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar ch = text.at(i);
    // A character outside the basic plane is two units but one unknown character.
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    out.push_back(toByte(ch.unicode()));
  }
  return out;
}

}  // namespace vn
