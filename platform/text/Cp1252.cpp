/*
 * Converts between Windows-1252 bytes and UTF-16 code units one character at a time. A 32-entry
 * table covers the bytes 0x80 to 0x9F, and every other byte has the same number as its code unit.
 */
#include "platform/text/Cp1252.h"

namespace vn {

namespace {
// 0x80..0x9F; 0 marks the five codes Windows-1252 leaves undefined, which map to
// the C1 control of the same number.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char16_t cp1252ToUnit(unsigned char byte) {
  // A zero entry falls through, so that byte comes back as its own number.
  if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

std::u16string cp1252ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(cp1252ToUnit(static_cast<unsigned char>(c)));
  return out;
}

std::string utf16ToCp1252(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    char16_t u = units[at];
    // A valid surrogate pair is consumed as one character and, having no byte, becomes one '?'.
    if (u >= 0xD800 && u < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] < 0xE000) ++at;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    char mapped = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) mapped = static_cast<char>(0x80 + i);
    out.push_back(mapped);
  }
  return out;
}

}  // namespace vn
