/*
 * Converts between Qt strings and Windows-1252 bytes through UTF-16, viewing the QString's UTF-16
 * code units directly.
 */
#include "platform/qttext/QtCp1252.h"

#include "platform/text/Cp1252.h"

namespace vn {

QString fromCp1252(std::string_view bytes) { return QString::fromStdU16String(cp1252ToUtf16(bytes)); }

std::string toCp1252(const QString& text) {
  return utf16ToCp1252(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

}  // namespace vn
