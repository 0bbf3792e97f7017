#pragma once

#include <cstddef>
#include <string_view>

#include "designer/objecttext/ObjectSink.h"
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
  // Hands the object block to `sink` as it reads it.
  void readObject(ObjectSink& sink);
  // The offset just after the root's "end", once readObject succeeded.
  std::size_t position() const { return lexer_.end(); }

 private:
  // The read functions fill nodes in place: a tree of many small values is
  // mostly made of these nodes, and moving them around costs more than reading.
  // One header and one property node serve every object block, so that their
  // strings keep their room from one line to the next.
  void readObjectBlock(ObjectSink& sink, int depth);
  void readProperties(std::vector<PropertyNode>& out, int depth);
  void readProperty(PropertyNode& prop, int depth);
  void readValue(ValueNode& value, int depth);
  void readString(ValueNode& value);
  void readSet(ValueNode& value);
  void readList(ValueNode& value, int depth);
  void readCollection(ValueNode& value, int depth);
  void readDottedName(std::string& name);
  void expectSymbol(char c);
  void checkDepth(int depth);
  [[noreturn]] void expected(const std::string& what);

  ObjectTextLexer lexer_;
  ObjectNode header_;
  PropertyNode property_;
};

// Shorthand: the tree of the object text that starts the input.
ObjectNode readObjectText(std::string_view text);

}  // namespace vn
