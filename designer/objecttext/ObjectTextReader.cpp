/*
 * Parses object text by recursive descent over the lexer's tokens. readObject loads the first
 * token, readObjectBlock reads a header, its property lines and then its child blocks, and
 * readValue dispatches on the current token to the integer, float, identifier, string, set, list,
 * collection and binary readers. Each read function starts on its first token and leaves the lexer
 * on the token after what it read; readObjectBlock is the exception and stops on its own "end".
 * The header and property nodes held by the reader are refilled for every block and line, so a
 * sink sees the same two objects again and again and must copy whatever it keeps.
 */
#include "designer/objecttext/ObjectTextReader.h"

#include "platform/text/Cp1252.h"
#include "designer/objecttext/ObjectTextError.h"

namespace vn {

using Kind = ObjectTextLexer::Kind;

ObjectTextReader::ObjectTextReader(std::string_view text) : lexer_(text) {}

void ObjectTextReader::expected(const std::string& what) {
  // Never returns, because fail throws ObjectTextError; the message joins what was wanted with
  // describe() of the current token, e.g. "expected ']' but found '='".
  lexer_.fail("expected " + what + " but found " + lexer_.describe());
}

void ObjectTextReader::expectSymbol(char c) {
  if (!lexer_.isSymbol(c)) expected(std::string("'") + c + "'");
  // Consumes the matched symbol, so the caller carries on at the following token.
  lexer_.next();
}

void ObjectTextReader::checkDepth(int depth) {
  // Depth 256 passes and 257 fails. The count grows by one for each nested object block and for
  // each value level below a property, so both kinds of nesting share the one limit.
  if (depth > kMaxDepth) lexer_.fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

ObjectNode ObjectTextReader::readObject() {
  ObjectTreeBuilder tree;
  readObject(tree);
  return tree.take();
}

void ObjectTextReader::readObject(ObjectSink& sink) {
  // Loads the first token, because every read function expects the lexer to be sitting on its own
  // first token already.
  lexer_.next();
  readObjectBlock(sink, 0);
}

namespace {
bool startsObject(const ObjectTextLexer& lexer) {
  return lexer.isKeyword("object") || lexer.isKeyword("inherited") || lexer.isKeyword("inline");
}
}  // namespace

// On return the current token is the block's "end".
void ObjectTextReader::readObjectBlock(ObjectSink& sink, int depth) {
  checkDepth(depth);
  // The shared header_ is refilled for each block so its strings keep their capacity; that is why
  // every field the sink reads is assigned or reset below.
  ObjectNode& node = header_;
  node.line = lexer_.line();
  node.flavor = ObjectFlavor::Object;
  if (lexer_.isKeyword("inherited"))
    node.flavor = ObjectFlavor::Inherited;
  else if (lexer_.isKeyword("inline"))
    node.flavor = ObjectFlavor::Inline;
  else if (!lexer_.isKeyword("object"))
    expected("'object', 'inherited' or 'inline'");
  lexer_.next();
  if (lexer_.kind() != Kind::Ident) expected("identifier");
  node.name.assign(lexer_.tokenText());
  lexer_.next();
  if (lexer_.isSymbol(':')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Ident) expected("class name");
    node.className.assign(lexer_.tokenText());
    lexer_.next();
  } else {
    // With no ':' the single identifier is the class, as in "object TButton": it moves to
    // className and name stays empty, which the writer then leaves out.
    node.className.swap(node.name);
    node.name.clear();
  }
  // Reset on every block because header_ is shared; otherwise an earlier block's "[n]" would carry
  // over to this one.
  node.position.reset();
  if (lexer_.isSymbol('[')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Integer) expected("integer");
    node.position = lexer_.integer();
    lexer_.next();
    expectSymbol(']');
  }
  // The sink gets the header first and then each property as soon as it is read. Properties must
  // all come before the first child block.
  sink.beginObject(node);
  while (!lexer_.isKeyword("end") && !startsObject(lexer_)) {
    if (lexer_.kind() != Kind::Ident) expected("property name or 'end'");
    readProperty(property_, depth);
    sink.property(property_);
  }
  // Only child blocks or "end" may follow now, so a property placed after a child fails with
  // "expected 'object' or 'end'".
  while (!lexer_.isKeyword("end")) {
    if (!startsObject(lexer_)) expected("'object' or 'end'");
    readObjectBlock(sink, depth + 1);
    // Steps past the child's "end", which the recursive call leaves as the current token.
    lexer_.next();
  }
  sink.endObject();
}

// Appends ".Name" parts while the input has them.
void ObjectTextReader::readDottedName(std::string& name) {
  // Builds dotted names, e.g. "Font" followed by ".Name" becomes "Font.Name"; it stops at the
  // first token that is not '.'.
  while (lexer_.isSymbol('.')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Ident) expected("identifier after '.'");
    name += '.';
    name += lexer_.tokenText();
    lexer_.next();
  }
}

// The current token is the property's first name.
void ObjectTextReader::readProperty(PropertyNode& prop, int depth) {
  // Taken before advancing, so errors and the node point at the line of the name.
  prop.line = lexer_.line();
  prop.path.assign(lexer_.tokenText());
  lexer_.next();
  readDottedName(prop.path);
  expectSymbol('=');
  readValue(prop.value, depth + 1);
}

// Reads a collection item's lines up to and including its "end"; unlike an object block, it allows
// no child blocks.
void ObjectTextReader::readProperties(std::vector<PropertyNode>& out, int depth) {
  while (!lexer_.isKeyword("end")) {
    if (lexer_.kind() != Kind::Ident) expected("property name or 'end'");
    readProperty(out.emplace_back(), depth);
  }
  lexer_.next();
}

// Reads the value at the current token and moves past it.
void ObjectTextReader::readValue(ValueNode& value, int depth) {
  checkDepth(depth);
  // The node may hold an earlier value (property_ is reused), so it is reset before the new one is
  // filled in.
  value.clear();
  switch (lexer_.kind()) {
    case Kind::Integer:
      value.type = ValueNode::Type::Integer;
      value.integer = lexer_.integer();
      lexer_.next();
      return;
    case Kind::Float: {
      value.type = ValueNode::Type::Float;
      value.floatKind = FloatKind::Extended;
      value.number = lexer_.number();
      switch (lexer_.floatSuffix()) {
        case 's':
          value.floatKind = FloatKind::Single;
          // Rounded through float, so the stored double is exactly what a single-precision value
          // holds.
          value.number = static_cast<float>(value.number);
          break;
        case 'c':
          value.floatKind = FloatKind::Currency;
          break;
        case 'd':
          value.floatKind = FloatKind::Date;
          break;
        default:
          break;
      }
      lexer_.next();
      return;
    }
    case Kind::Ident:
      value.type = ValueNode::Type::Ident;
      value.text.assign(lexer_.tokenText());
      lexer_.next();
      // Identifiers such as Form1.Button1 gather their dotted parts here.
      readDottedName(value.text);
      return;
    case Kind::String:
      return readString(value);
    case Kind::Symbol:
      switch (lexer_.symbol()) {
        case '[':
          return readSet(value);
        case '(':
          return readList(value, depth);
        case '<':
          return readCollection(value, depth);
        case '{':
          value.type = ValueNode::Type::Binary;
          // readBinary reads the digits through the closing "}" itself; next() then loads the
          // token after it.
          value.bytes = lexer_.readBinary();
          lexer_.next();
          return;
        default:
          break;
      }
      break;
    case Kind::End:
      break;
  }
  // Reached for end of input and for any symbol that cannot start a value.
  expected("value");
}

// The decoded text changes places with the node's string, whose room the lexer
// then uses for the next string token.
void ObjectTextReader::readString(ValueNode& value) {
  bool wide = lexer_.stringIsWide();
  std::string& bytes = value.text;
  std::u16string& units = value.wide;
  if (wide)
    lexer_.swapWide(units);
  else
    lexer_.swapString(bytes);
  // Each "+" joins another string token. Once a wide piece appears, the bytes gathered so far and
  // every later narrow piece are converted from CP1252, e.g. 'a' + #8364 ends as a wide string of
  // two units.
  for (;;) {
    lexer_.next();
    if (!lexer_.isSymbol('+')) break;
    lexer_.next();
    if (lexer_.kind() != Kind::String) expected("string after '+'");
    if (lexer_.stringIsWide() && !wide) {
      units = cp1252ToUtf16(bytes);
      bytes.clear();
      wide = true;
    }
    if (wide)
      units += lexer_.stringIsWide() ? lexer_.wideText() : cp1252ToUtf16(lexer_.stringText());
    else
      bytes += lexer_.stringText();
  }
  // The type is set only after the loop, because joining can turn a narrow string wide.
  value.type = wide ? ValueNode::Type::WideString : ValueNode::Type::String;
}

void ObjectTextReader::readSet(ValueNode& value) {
  value.type = ValueNode::Type::Set;
  lexer_.next();
  // "[]" is an empty set; otherwise names are separated by commas, with no comma allowed before
  // ']'.
  if (lexer_.isSymbol(']')) {
    lexer_.next();
    return;
  }
  for (;;) {
    if (lexer_.kind() != Kind::Ident) expected("identifier");
    value.names.emplace_back(lexer_.tokenText());
    lexer_.next();
    if (lexer_.isSymbol(']')) break;
    if (!lexer_.isSymbol(',')) expected("',' or ']'");
    lexer_.next();
  }
  lexer_.next();
}

void ObjectTextReader::readList(ValueNode& value, int depth) {
  value.type = ValueNode::Type::List;
  lexer_.next();
  while (!lexer_.isSymbol(')')) readValue(value.items.emplace_back(), depth + 1);
  lexer_.next();
}

void ObjectTextReader::readCollection(ValueNode& value, int depth) {
  value.type = ValueNode::Type::Collection;
  lexer_.next();
  while (!lexer_.isSymbol('>')) {
    // Each item is "item", an optional "[n]" order, and then property lines closed by "end".
    if (!lexer_.isKeyword("item")) expected("'item' or '>'");
    lexer_.next();
    CollectionItem& item = value.collection.emplace_back();
    if (lexer_.isSymbol('[')) {
      lexer_.next();
      if (lexer_.kind() != Kind::Integer) expected("integer");
      item.order = lexer_.integer();
      lexer_.next();
      expectSymbol(']');
    }
    readProperties(item.properties, depth + 1);
  }
  lexer_.next();
}

// Anything after the root block's "end" is not looked at here.
ObjectNode readObjectText(std::string_view text) {
  ObjectTextReader reader(text);
  return reader.readObject();
}

}  // namespace vn
