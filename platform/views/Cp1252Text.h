#pragma once

#include <string>

#include <QString>

namespace vn {

// The core keeps texts as Windows-1252 bytes; Qt wants Unicode. Every text that
// crosses into a widget or comes back from one passes through these two.
// Characters that Windows-1252 cannot hold come back as '?'.
QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);

}  // namespace vn
