#pragma once

#include "platform/os/RegValue.h"

#include <cstdio>
#include <ostream>

namespace vn {

// Lets failing checks show a value as its type and bytes.
inline void PrintTo(const RegValue& value, std::ostream* out) {
  *out << "type " << value.type << " bytes [";
  char buf[4];
  for (unsigned char c : value.data) {
    std::snprintf(buf, sizeof buf, " %02x", c);
    *out << buf;
  }
  *out << " ]";
}

}  // namespace vn
