#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace vn {

// The one crossing between the core's Windows-1252 texts and Qt's Unicode:
// every text that goes into a widget or comes back from one passes here.
QString fromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string toCp1252(const QString& text);

}  // namespace vn
