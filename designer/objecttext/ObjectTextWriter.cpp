#include "designer/objecttext/ObjectTextWriter.h"

#include <charconv>

#include "designer/objecttext/FloatText.h"
#include "designer/objecttext/Identifier.h"
#include "designer/objecttext/ObjectTextError.h"

namespace vn {

namespace {

// Wrap width: a string line holds 64 source characters, and a binary line holds 32 bytes, which is
// 64 hex digits.
constexpr std::size_t kLineLength = 64;

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  // Properties go before children, which is the order the reader requires.
  void object(const ObjectNode& node, int level) {
    header(node, level);
    for (const PropertyNode& p : node.properties) property(p, level + 1);
    for (const ObjectNode& child : node.children) object(child, level + 1);
    end(level);
  }

  void header(const ObjectNode& node, int level) {
    indent(level);
    switch (node.flavor) {
      case ObjectFlavor::Object:
        out_ += "object ";
        break;
      case ObjectFlavor::Inherited:
        out_ += "inherited ";
        break;
      case ObjectFlavor::Inline:
        out_ += "inline ";
        break;
    }
    // An empty name is left out, giving "object TButton"; the reader then reads that word back as
    // the class name.
    if (!node.name.empty()) {
      checkName(node.name, false);
      out_ += node.name;
      out_ += ": ";
    }
    checkName(node.className, false);
    out_ += node.className;
    if (node.position) {
      out_ += " [";
      out_ += std::to_string(*node.position);
      out_ += ']';
    }
    out_ += "\r\n";
  }

  void end(int level) {
    indent(level);
    out_ += "end\r\n";
  }

  void property(const PropertyNode& p, int level) {
    indent(level);
    checkName(p.path, true);
    out_ += p.path;
    out_ += " = ";
    value(p.value, level);
    out_ += "\r\n";
  }

 private:
  void number(std::int64_t v) {
    // 24 characters is enough for any int64, since the minimum needs 20, so to_chars always fits.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }

  void indent(int level) { out_.append(static_cast<std::size_t>(level) * 2, ' '); }
  void newLine(int level) {
    out_ += "\r\n";
    indent(level);
  }

  static void checkName(std::string_view name, bool dotted) {
    if (!isIdentifier(name, dotted)) throw ObjectTextError(0, "'" + std::string(name) + "' is not an identifier");
  }

  // `level` is the nesting level of the line the value starts on.
  void value(const ValueNode& v, int level) {
    switch (v.type) {
      case ValueNode::Type::Integer:
        number(v.integer);
        break;
      case ValueNode::Type::Float:
        floatValue(v);
        break;
      case ValueNode::Type::Ident:
        checkName(v.text, true);
        out_ += v.text;
        break;
      case ValueNode::Type::String:
        stringValue(v.text, level);
        break;
      case ValueNode::Type::WideString:
        stringValue(v.wide, level);
        break;
      case ValueNode::Type::Set:
        out_ += '[';
        for (std::size_t i = 0; i < v.names.size(); ++i) {
          if (i) out_ += ", ";
          checkName(v.names[i], false);
          out_ += v.names[i];
        }
        out_ += ']';
        break;
      case ValueNode::Type::List:
        out_ += '(';
        for (const ValueNode& item : v.items) {
          // Each item goes on its own line one level deeper, and ')' follows the last item on the
          // same line; for a property at level 1, items are indented four spaces.
          newLine(level + 1);
          value(item, level + 1);
        }
        out_ += ')';
        break;
      case ValueNode::Type::Collection:
        collection(v, level);
        break;
      case ValueNode::Type::Binary:
        binary(v.bytes, level);
        break;
    }
  }

  void floatValue(const ValueNode& v) {
    switch (v.floatKind) {
      case FloatKind::Extended:
        // Extended uses fixed notation without a suffix; the other kinds use general notation and
        // the suffix letter the lexer reads back.
        out_ += fixedFloatText(v.number);
        break;
      case FloatKind::Single:
        // Cast to float first, in the same way the reader rounds single values.
        out_ += generalFloatText(static_cast<float>(v.number)) + "s";
        break;
      case FloatKind::Currency:
        out_ += generalFloatText(v.number) + "c";
        break;
      case FloatKind::Date:
        out_ += generalFloatText(v.number) + "d";
        break;
    }
  }

  void collection(const ValueNode& v, int level) {
    out_ += '<';
    for (const CollectionItem& item : v.collection) {
      newLine(level + 1);
      out_ += "item";
      if (item.order) {
        out_ += " [";
        out_ += std::to_string(*item.order);
        out_ += ']';
      }
      out_ += "\r\n";
      // An item's properties sit two levels below the property and its "end" one level below. No
      // line break follows "end": the next item's newLine or the closing '>' comes right after it.
      for (const PropertyNode& p : item.properties) property(p, level + 2);
      indent(level + 1);
      out_ += "end";
    }
    out_ += '>';
  }

  void binary(const std::vector<std::uint8_t>& bytes, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '{';
    // Fewer than 32 bytes stay on the property line, e.g. {0A0B}. With 32 or more, each group of
    // 32 starts a new line, so 40 bytes give lines of 64 and 16 digits.
    bool multiLine = bytes.size() >= kLineLength / 2;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (multiLine && i % (kLineLength / 2) == 0) newLine(level + 1);
      out_ += kHex[bytes[i] >> 4];
      out_ += kHex[bytes[i] & 15];
    }
    out_ += '}';
  }

  // Runs of printable characters between apostrophes, everything else as #code;
  // a string longer than one line starts on a line of its own, and every 64
  // characters the line is continued with " +".
  template <typename Text>
  void stringValue(const Text& s, int level) {
    // An empty string is written as two apostrophes.
    if (s.empty()) {
      out_ += "''";
      return;
    }
    // An apostrophe and control codes are never plain, so they are written as #codes. For wide
    // text, units above 127 are not plain either, while narrow bytes 128..255 are copied as they
    // are.
    auto plain = [](auto ch) {
      auto u = static_cast<std::make_unsigned_t<typename Text::value_type>>(ch);
      if constexpr (sizeof(ch) == 1)
        return u >= 32 && u != '\'';
      else
        return u >= 32 && u != '\'' && u <= 127;
    };
    const int deeper = level + 1;
    const std::size_t length = s.size();
    // Text longer than one line starts on a new line one level deeper than the property.
    if (length > kLineLength) newLine(deeper);
    std::size_t i = 0;
    std::size_t lineStart = 0;
    while (i < length) {
      bool lineBreak = false;
      if (plain(s[i])) {
        std::size_t j = i;
        do {
          ++i;
        } while (i < length && plain(s[i]) && i - lineStart < kLineLength);
        if (i - lineStart >= kLineLength) lineBreak = true;
        out_ += '\'';
        if constexpr (sizeof(typename Text::value_type) == 1)
          out_.append(s.data() + j, i - j);
        else
          for (std::size_t k = j; k < i; ++k) out_ += static_cast<char>(s[k]);
        out_ += '\'';
      } else {
        out_ += '#';
        number(static_cast<std::make_unsigned_t<typename Text::value_type>>(s[i]));
        ++i;
        // A #code counts as one character toward the 64.
        if (i - lineStart >= kLineLength) lineBreak = true;
      }
      // " +" goes out only when text remains. For 100 plain characters the first line holds 64 in
      // quotes, then " +", then a line with the other 36.
      if (lineBreak && i < length) {
        out_ += " +";
        newLine(deeper);
        lineStart = i;
      }
    }
  }

  std::string& out_;
};

}  // namespace

void writeObjectText(const ObjectNode& root, std::string& out) { Writer(out).object(root, 0); }

// Post-increment: the header is written at the current level, and later blocks and properties go
// one deeper.
void ObjectTextOutput::beginObject(const ObjectNode& header) { Writer(out_).header(header, level_++); }

// level_ is already one below the open block's header, which is where its properties belong.
void ObjectTextOutput::property(PropertyNode& prop) { Writer(out_).property(prop, level_); }

// Pre-decrement brings the level back to that of the block's header for its "end".
void ObjectTextOutput::endObject() { Writer(out_).end(--level_); }

std::string writeObjectText(const ObjectNode& root) {
  std::string out;
  writeObjectText(root, out);
  return out;
}

}  // namespace vn
