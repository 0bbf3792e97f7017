#pragma once

#include <cstddef>
#include <string_view>

#include "designer/objecttext/ObjectTextLexer.h"
#include "designer/objecttext/ObjectTree.h"

namespace vn {

// Reads one object block (the root and everything inside it) from object text.
// Accepts the wider grammar readers must accept: keywords in any letter case,
// child positions, dotted identifiers, hexadecimal integers, float suffixes,
// "+"-joined strings, lists, sets, collections and binary data. Throws
// ObjectTextError naming the line, what was expected and what was found.
class ObjectTextReader {
 public:
  static constexpr int kMaxDepth = 256;

  explicit ObjectTextReader(std::string_view text);

  ObjectNode readObject();
  // The offset just after the root's "end", once readObject succeeded.
  std::size_t position() const { return lexer_.end(); }

 private:
  ObjectNode readObjectBlock(int depth);
  void readProperties(std::vector<PropertyNode>& out, int depth);
  PropertyNode readProperty(int depth);
  ValueNode readValue(int depth);
  ValueNode readString();
  ValueNode readSet();
  ValueNode readList(int depth);
  ValueNode readCollection(int depth);
  std::string readDottedName(std::string first);
  void expectSymbol(char c);
  void checkDepth(int depth);
  [[noreturn]] void expected(const std::string& what);

  ObjectTextLexer lexer_;
};

// Shorthand: the tree of the object text that starts the input.
ObjectNode readObjectText(std::string_view text);

}  // namespace vn
