#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// Registry value types, numbered as Windows numbers them so that unknown
// types survive a round trip through the file as "hex(n):".
using RegType = std::uint32_t;
inline constexpr RegType REG_NONE = 0;
inline constexpr RegType REG_SZ = 1;
inline constexpr RegType REG_EXPAND_SZ = 2;
inline constexpr RegType REG_BINARY = 3;
inline constexpr RegType REG_DWORD = 4;
inline constexpr RegType REG_MULTI_SZ = 7;

// A value is its type and its raw bytes. A REG_SZ value's bytes include the
// terminating zero, as the system stores them.
struct RegValue {
  RegType type = REG_NONE;
  std::string data;

  static RegValue string(std::string_view text);
  static RegValue dword(std::uint32_t number);
  static RegValue binary(std::string bytes);

  bool operator==(const RegValue&) const = default;
};

}  // namespace vn
