/*
 * Encodes an ObjectNode tree as a binary component stream. writeBinaryStream writes the "TPF0"
 * signature, and BinaryWriter::object then writes each object in a fixed order: an optional prefix
 * byte, an optional position, the class name, the name, the properties closed by a Null tag, and
 * the children closed by another Null tag. Each value is a ValueType tag byte followed by a
 * little-endian payload, and integers take the narrowest width that holds them.
 * writeBinaryResource builds the stream on its own first, because its length has to come before it
 * behind a header that holds the upper-cased class name. BinaryWriter only ever appends to the
 * string it refers to.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ExtendedFloat.h"
#include "designer/objecttext/ObjectTextError.h"
#include "platform/classes/TextCompare.h"

namespace vn {

namespace {

class BinaryWriter {
 public:
  explicit BinaryWriter(std::string& out) : out_(out) {}

  // Flag bits are 1 for inherited, 2 for a position and 4 for inline. For example, an inherited
  // object with a position gets flags 3 and so the prefix byte 0xF3. The position must follow the
  // prefix and come before the names, in that order.
  void object(const ObjectNode& node) {
    std::uint8_t flags = 0;
    if (node.flavor == ObjectFlavor::Inherited) flags |= 1;
    if (node.position) flags |= 2;
    if (node.flavor == ObjectFlavor::Inline) flags |= 4;
    // A length byte of 240 or more reads as a prefix, so a class name that
    // long needs one, even without flags.
    if (flags || node.className.size() >= 0xF0) byte(0xF0 | flags);
    if (node.position) integer(*node.position);
    shortString(node.className);
    shortString(node.name);
    for (const PropertyNode& p : node.properties) property(p);
    // This Null tag ends the property list, so the reader knows that children or the object's end
    // come next.
    type(ValueType::Null);
    for (const ObjectNode& child : node.children) object(child);
    type(ValueType::Null);
  }

 private:
  void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void type(ValueType t) { byte(static_cast<std::uint8_t>(t)); }
  template <typename T>
  void little(T v, int bytes) {
    // Widening to uint64 sign-extends negative values, so the low bytes are two's complement. For
    // example, -2 written in 2 bytes gives FE FF.
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < bytes; ++i) byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // Lengths of long strings, wide strings and binary data take 4 bytes. Anything above 4294967295
  // throws instead of being truncated.
  void count(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max())
      throw ObjectTextError(0, "value too large for the binary stream");
    little(n, 4);
  }
  // Writes one length byte and then the raw bytes. The error message quotes only the first 32
  // characters of a name that is too long.
  void shortString(std::string_view s) {
    if (s.size() > 255)
      throw ObjectTextError(0, "name longer than 255 characters: " + std::string(s.substr(0, 32)) + "...");
    byte(static_cast<std::uint8_t>(s.size()));
    out_.append(s);
  }

  void property(const PropertyNode& p) {
    shortString(p.path);
    value(p.value);
  }

  // Picks the narrowest signed width. For example, 200 is outside -128..127, so it goes out as an
  // Int16 tag followed by C8 00.
  void integer(std::int64_t v) {
    if (v >= INT8_MIN && v <= INT8_MAX) {
      type(ValueType::Int8);
      little(v, 1);
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
      type(ValueType::Int16);
      little(v, 2);
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
      type(ValueType::Int32);
      little(v, 4);
    } else {
      type(ValueType::Int64);
      little(v, 8);
    }
  }

  // Extended values take 10 bytes from doubleToExtended. Single values narrow to float and write
  // its bit pattern. Date values write the double's 8 bytes unchanged.
  void floating(const ValueNode& v) {
    switch (v.floatKind) {
      case FloatKind::Extended: {
        type(ValueType::Extended);
        std::uint8_t buf[10];
        doubleToExtended(v.number, buf);
        out_.append(reinterpret_cast<const char*>(buf), 10);
        break;
      }
      case FloatKind::Single: {
        type(ValueType::Single);
        float f = static_cast<float>(v.number);
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        little(bits, 4);
        break;
      }
      case FloatKind::Currency: {
        // Currency is a fixed-point count of ten-thousandths. For example, 1.23456 becomes
        // 12345.6, which rounds to 12346. The negated test also rejects NaN, and the 9.2e18 bound
        // keeps the cast to int64 within range.
        double scaled = std::round(v.number * 10000);
        if (!(std::fabs(scaled) < 9.2e18)) throw ObjectTextError(0, "currency value out of range");
        type(ValueType::Currency);
        little(static_cast<std::int64_t>(scaled), 8);
        break;
      }
      case FloatKind::Date: {
        type(ValueType::Date);
        std::uint64_t bits;
        std::memcpy(&bits, &v.number, 8);
        little(bits, 8);
        break;
      }
    }
  }

  void value(const ValueNode& v) {
    switch (v.type) {
      case ValueNode::Type::Integer:
        integer(v.integer);
        break;
      case ValueNode::Type::Float:
        floating(v);
        break;
      // False, True and nil get tags of their own with no payload. Any other identifier is written
      // as a short string.
      case ValueNode::Type::Ident:
        if (sameText(v.text, "False")) {
          type(ValueType::False);
        } else if (sameText(v.text, "True")) {
          type(ValueType::True);
        } else if (sameText(v.text, "nil")) {
          type(ValueType::Nil);
        } else {
          // Null stays a name: a null byte would end an enclosing list early.
          type(ValueType::Ident);
          shortString(v.text);
        }
        break;
      case ValueNode::Type::String:
        // A string of up to 255 bytes takes a 1-byte length. A longer one switches to LString with
        // a 4-byte length.
        if (v.text.size() <= 255) {
          type(ValueType::String);
          shortString(v.text);
        } else {
          type(ValueType::LString);
          count(v.text.size());
          out_.append(v.text);
        }
        break;
      case ValueNode::Type::WideString:
        type(ValueType::WString);
        // The count is in UTF-16 units, not bytes, and each unit follows as 2 little-endian bytes.
        count(v.wide.size());
        for (char16_t u : v.wide) little(u, 2);
        break;
      case ValueNode::Type::Set:
        type(ValueType::Set);
        for (const std::string& name : v.names) {
          // A zero length byte ends the set, so an empty name would end it early; that is why an
          // empty name throws.
          if (name.empty()) throw ObjectTextError(0, "empty set element name");
          shortString(name);
        }
        byte(0);
        break;
      case ValueNode::Type::List:
        type(ValueType::List);
        for (const ValueNode& item : v.items) value(item);
        type(ValueType::Null);
        break;
      case ValueNode::Type::Collection:
        type(ValueType::Collection);
        // Each item is an optional order integer, then a List tag, its properties and a Null tag.
        // The last Null tag ends the collection.
        for (const CollectionItem& item : v.collection) {
          if (item.order) integer(*item.order);
          type(ValueType::List);
          for (const PropertyNode& p : item.properties) property(p);
          type(ValueType::Null);
        }
        type(ValueType::Null);
        break;
      case ValueNode::Type::Binary:
        type(ValueType::Binary);
        count(v.bytes.size());
        out_.append(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size());
        break;
    }
  }

  std::string& out_;
};

}  // namespace

// Appends to `out`, so repeated calls lay streams one after another, which is how controlsToBinary
// joins controls.
void writeBinaryStream(const ObjectNode& root, std::string& out) {
  out += "TPF0";
  BinaryWriter(out).object(root);
}

void writeBinaryResource(const ObjectNode& root, std::string& out) {
  std::string stream;
  writeBinaryStream(root, stream);
  if (stream.size() > std::numeric_limits<std::uint32_t>::max()) throw ObjectTextError(0, "form too large");
  out += "\xFF\x0A";
  out.push_back('\0');
  // Upper-cases ASCII a–z only, by subtracting 32; other bytes pass through unchanged.
  for (char c : root.className) out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  out.push_back('\0');
  out += "\x30\x10";
  // The stream's length goes out as 4 little-endian bytes. The size check above guarantees that it
  // fits.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(stream.size() >> (8 * i)));
  out += stream;
}

}  // namespace vn
