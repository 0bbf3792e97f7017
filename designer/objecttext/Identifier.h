#pragma once

#include <string_view>

namespace vn {

// A letter or "_" followed by letters, digits and "_" (ASCII only); when
// `dotted`, several of them joined by ".".
bool isIdentifier(std::string_view s, bool dotted);

}  // namespace vn
