/*
 * Parses the binary component stream into an ObjectNode tree. BinaryReader walks a byte view with
 * a single cursor, `pos_`. `object` reads the optional prefix byte, the class and object names,
 * the properties up to a 0 byte, and the children up to another 0 byte. `value` decodes each typed
 * value and recurses for lists and collections. Every read goes through `need`, so running out of
 * bytes throws ObjectTextError with the offset, and the depth is checked on every nested object or
 * value. readBinaryResource skips the resource header and hands the sized block to
 * readBinaryStream.
 */
#include <cstring>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ExtendedFloat.h"
#include "designer/objecttext/Identifier.h"
#include "designer/objecttext/ObjectTextError.h"

namespace vn {

namespace {

// The deepest nesting of objects and values that is accepted. Deeper input fails before recursing
// further, so the stack depth is bounded.
constexpr int kMaxDepth = 256;

class BinaryReader {
 public:
  BinaryReader(std::string_view data, std::size_t position) : data_(data), pos_(position) {}

  std::size_t position() const { return pos_; }

  void expectSignature() {
    // substr clamps at the end of the data, so fewer than four remaining bytes also fail here.
    if (data_.substr(pos_, 4) != "TPF0") fail("not a binary component stream");
    pos_ += 4;
  }

  ObjectNode object(int depth) {
    if (depth > kMaxDepth) fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    ObjectNode node;
    std::uint8_t prefix = peek();
    // A prefix byte has its top four bits set. Mask 1 marks inherited, mask 4 marks inline (inline
    // wins when both are set), and mask 2 means an integer child position follows. For 0xF2 only
    // the position is read. Any other first byte is taken as the length of the class name.
    if ((prefix & 0xF0) == 0xF0) {
      ++pos_;
      if (prefix & 1) node.flavor = ObjectFlavor::Inherited;
      if (prefix & 4) node.flavor = ObjectFlavor::Inline;
      if (prefix & 2) {
        ValueNode v = value(depth + 1, type());
        if (v.type != ValueNode::Type::Integer) fail("child position is not an integer");
        node.position = v.integer;
      }
    }
    std::size_t classAt = pos_;
    node.className = shortString();
    // The class name picks a registered class, heads the object text and ends
    // at a 0 byte in the resource header: anything but an identifier cannot be
    // written back (an empty one would even read as the end of a child list).
    if (!isIdentifier(node.className, false)) failAt(classAt, "class name is not an identifier");
    node.name = shortString();
    // Each property is a name followed by a typed value. A 0 length byte ends the list, and the
    // increment below skips it.
    while (peek() != 0) {
      PropertyNode p;
      p.path = shortString();
      if (p.path.empty()) fail("empty property name");
      p.value = value(depth + 1, type());
      node.properties.push_back(std::move(p));
    }
    ++pos_;
    while (peek() != 0) node.children.push_back(object(depth + 1));
    // Skips the 0 byte that ends the child list.
    ++pos_;
    return node;
  }

  [[noreturn]] void fail(const std::string& message) const { failAt(pos_, message); }
  [[noreturn]] static void failAt(std::size_t offset, const std::string& message) {
    throw ObjectTextError(0, "binary stream, offset " + std::to_string(offset) + ": " + message, offset);
  }

  // Written as a subtraction because `pos_` never passes `data_.size()`, whereas `pos_ + n` could
  // overflow for a huge count read from the stream.
  void need(std::size_t n) const {
    if (n > data_.size() - pos_) fail("unexpected end of data");
  }
  std::uint8_t peek() const {
    need(1);
    return static_cast<std::uint8_t>(data_[pos_]);
  }
  std::uint8_t byte() {
    std::uint8_t b = peek();
    ++pos_;
    return b;
  }
  // Little-endian: byte i goes to bits 8*i. For the bytes 0x34 0x12 the result is 0x1234.
  std::uint64_t little(int bytes) {
    need(static_cast<std::size_t>(bytes));
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
      v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return v;
  }
  std::string bytes(std::size_t n) {
    need(n);
    std::string s(data_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  // The length is a single byte, so a short string holds at most 255 bytes.
  std::string shortString() { return bytes(byte()); }
  // Any byte is cast. Codes that match no case are reported at the end of `value`.
  ValueType type() { return static_cast<ValueType>(byte()); }

 private:
  ValueNode value(int depth, ValueType t) {
    if (depth > kMaxDepth) fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    switch (t) {
      case ValueType::Null:
        return ValueNode::makeIdent("Null");
      case ValueType::False:
        return ValueNode::makeIdent("False");
      case ValueType::True:
        return ValueNode::makeIdent("True");
      case ValueType::Nil:
        return ValueNode::makeIdent("nil");
      case ValueType::Int8:
        // The sign comes from the narrow cast: the byte 0xFF gives -1, not 255.
        return ValueNode::makeInteger(static_cast<std::int8_t>(little(1)));
      case ValueType::Int16:
        return ValueNode::makeInteger(static_cast<std::int16_t>(little(2)));
      case ValueType::Int32:
        return ValueNode::makeInteger(static_cast<std::int32_t>(little(4)));
      case ValueType::Int64:
        return ValueNode::makeInteger(static_cast<std::int64_t>(little(8)));
      case ValueType::Extended: {
        need(10);
        std::uint8_t buf[10];
        std::memcpy(buf, data_.data() + pos_, 10);
        pos_ += 10;
        return ValueNode::makeFloat(extendedToDouble(buf));
      }
      case ValueType::Single: {
        auto bits = static_cast<std::uint32_t>(little(4));
        float f;
        std::memcpy(&f, &bits, 4);
        return ValueNode::makeFloat(f, FloatKind::Single);
      }
      case ValueType::Currency:
        // Currency is a 64-bit integer scaled by 10000: a stored 12345 gives 1.2345.
        return ValueNode::makeFloat(static_cast<double>(static_cast<std::int64_t>(little(8))) / 10000,
                                    FloatKind::Currency);
      case ValueType::Date: {
        std::uint64_t bits = little(8);
        double d;
        std::memcpy(&d, &bits, 8);
        return ValueNode::makeFloat(d, FloatKind::Date);
      }
      case ValueType::Ident: {
        std::string name = shortString();
        if (name.empty()) fail("empty identifier");
        return ValueNode::makeIdent(std::move(name));
      }
      case ValueType::String:
        return ValueNode::makeString(shortString());
      case ValueType::LString:
      case ValueType::UTF8String: {
        std::string s = bytes(static_cast<std::size_t>(little(4)));
        // UTF8String has the same 4-byte length as LString, but its bytes are converted to UTF-16.
        if (t == ValueType::UTF8String) return ValueNode::makeWideString(utf8ToUtf16(s));
        return ValueNode::makeString(std::move(s));
      }
      case ValueType::WString: {
        auto n = static_cast<std::size_t>(little(4));
        // Each unit takes two bytes, so a count larger than half of the remaining bytes fails
        // before `reserve` could allocate for it.
        if (n > (data_.size() - pos_) / 2) fail("unexpected end of data");
        std::u16string units;
        units.reserve(n);
        for (std::size_t i = 0; i < n; ++i) units.push_back(static_cast<char16_t>(little(2)));
        return ValueNode::makeWideString(std::move(units));
      }
      case ValueType::Binary: {
        std::string s = bytes(static_cast<std::size_t>(little(4)));
        return ValueNode::makeBinary(std::vector<std::uint8_t>(s.begin(), s.end()));
      }
      case ValueType::Set: {
        std::vector<std::string> names;
        // Set member names run until an empty name, which is consumed but not stored.
        for (std::string name = shortString(); !name.empty(); name = shortString()) names.push_back(std::move(name));
        return ValueNode::makeSet(std::move(names));
      }
      case ValueType::List: {
        std::vector<ValueNode> items;
        // List items are typed values up to a Null type code, which is consumed but not stored.
        for (ValueType it = type(); it != ValueType::Null; it = type()) items.push_back(value(depth + 1, it));
        return ValueNode::makeList(std::move(items));
      }
      case ValueType::Collection: {
        std::vector<CollectionItem> items;
        for (ValueType it = type(); it != ValueType::Null; it = type()) {
          CollectionItem item;
          // An item may start with an integer order value. The List code must follow, then the
          // item's properties up to a 0 byte.
          if (it == ValueType::Int8 || it == ValueType::Int16 || it == ValueType::Int32 || it == ValueType::Int64) {
            item.order = value(depth + 1, it).integer;
            it = type();
          }
          if (it != ValueType::List) fail("collection item does not start with a list");
          while (peek() != 0) {
            PropertyNode p;
            p.path = shortString();
            if (p.path.empty()) fail("empty property name");
            p.value = value(depth + 2, type());
            item.properties.push_back(std::move(p));
          }
          ++pos_;
          items.push_back(std::move(item));
        }
        return ValueNode::makeCollection(std::move(items));
      }
    }
    // Steps back onto the type byte that type() consumed, so the reported offset points at it.
    --pos_;
    fail("unknown value type " + std::to_string(static_cast<int>(t)));
  }

  static std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
      auto c = static_cast<unsigned char>(s[i]);
      // The lead byte decides how many continuation bytes follow: 0xxxxxxx none, 110xxxxx one,
      // 1110xxxx two, 11110xxx three. Any other lead byte gives -1.
      int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
      std::uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
      // For a multi-byte sequence, every continuation byte must lie inside `s`. A single byte
      // always passes.
      bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size() + (extra == 0 ? 1 : 0);
      for (int k = 1; ok && k <= extra; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) ok = false;
        cp = cp << 6 | (cc & 0x3F);
      }
      // A bad or truncated sequence, or a code point above 0x10FFFF, becomes U+FFFD, and only its
      // first byte is consumed, so decoding resumes at the next byte. For C3 A9: 0x03 shifted left
      // by 6, or'd with 0x29, gives 0xE9.
      if (!ok || cp > 0x10FFFF) {
        out.push_back(u'\uFFFD');
        ++i;
        continue;
      }
      i += static_cast<std::size_t>(extra) + 1;
      // Above 0xFFFF the code point is split into a surrogate pair: 0x1F600 minus 0x10000 is
      // 0xF600, giving 0xD83D and 0xDE00.
      if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        out.push_back(static_cast<char16_t>(cp));
      }
    }
    return out;
  }

  std::string_view data_;
  std::size_t pos_;
};

}  // namespace

ObjectNode readBinaryStream(std::string_view data, std::size_t& position) {
  // Clamped so that substr calls in the reader cannot throw. An offset past the end then fails as
  // a missing signature.
  if (position > data.size()) position = data.size();
  BinaryReader reader(data, position);
  reader.expectSignature();
  ObjectNode root = reader.object(0);
  position = reader.position();
  return root;
}

ObjectNode readBinaryResource(std::string_view data, std::size_t& position) {
  if (position > data.size()) position = data.size();
  BinaryReader reader(data, position);
  // The header is three fixed bytes, then a name ended by a 0 byte, two more bytes, and a 4-byte
  // size of the stream that follows.
  if (data.substr(position, 3) != std::string_view("\xFF\x0A\x00", 3)) reader.fail("no resource header");
  reader.bytes(3);
  while (reader.byte() != 0) {
  }
  reader.bytes(2);
  auto size = static_cast<std::size_t>(reader.little(4));
  // Checks that the whole declared size is present before the stream is read.
  reader.need(size);
  std::size_t start = reader.position();
  std::size_t inner = start;
  // The inner reader sees the data only up to the end of the block, so it cannot read past it.
  // `position` then moves past the whole block, however much of it the stream used.
  ObjectNode root = readBinaryStream(data.substr(0, start + size), inner);
  position = start + size;
  return root;
}

}  // namespace vn
