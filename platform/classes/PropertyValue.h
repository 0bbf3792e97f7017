#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vn {

// Elements of a set, one bit per ordinal of the set's enumeration type.
struct SetValue {
  std::uint64_t bits = 0;
  bool operator==(const SetValue&) const = default;
  bool contains(int ordinal) const { return ordinal >= 0 && ordinal < 64 && (bits >> ordinal) & 1u; }
};

using StringList = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// The value of a property that is not a sub-object or collection.
//   int64_t    Integer, Enumeration (ordinal), Char (code), Color, Cursor, Charset
//   double     Float, Single, Currency, DateTime
//   bool       Boolean
//   string     String, Component (the referenced name; empty = nil), Event (handler name)
//   SetValue   Set
//   StringList Strings
//   Bytes      Picture (the stored picture data: class name, size, image file)
// monostate stands for "no value" (no declared default, or an empty picture).
using PropertyValue =
    std::variant<std::monostate, std::int64_t, double, bool, std::string, SetValue, StringList, Bytes>;

}  // namespace vn
