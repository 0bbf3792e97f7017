#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vn {

// The debugger keeps texts as Windows-1252 bytes (files, wire, messages);
// Qt shows Unicode. These two are the only crossing points.
QString fromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string toCp1252(const QString& text);

}  // namespace vn
