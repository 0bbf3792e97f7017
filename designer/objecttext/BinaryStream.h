#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "designer/objecttext/ObjectTree.h"

namespace vn {

// The binary component stream ("TPF0", then the root object) and its resource
// form (a resource header in front of it). Byte buffers are std::string.
void writeBinaryStream(const ObjectNode& root, std::string& out);
void writeBinaryResource(const ObjectNode& root, std::string& out);

// Read from `position` on and leave `position` just after what was read. Every
// count is checked against the bytes that remain and nesting is limited, so
// hostile input ends in ObjectTextError (line 0, the offset of the fault).
ObjectNode readBinaryStream(std::string_view data, std::size_t& position);
ObjectNode readBinaryResource(std::string_view data, std::size_t& position);

// The value type codes of the stream.
enum class ValueType : std::uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
  Single = 15,
  Currency = 16,
  Date = 17,
  WString = 18,
  Int64 = 19,
  UTF8String = 20,
};

}  // namespace vn
