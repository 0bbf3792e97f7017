#include "designer/objecttext/ObjectTextReader.h"

#include "platform/text/Cp1252.h"
#include "designer/objecttext/ObjectTextError.h"

namespace vn {

using Kind = ObjectTextLexer::Kind;

ObjectTextReader::ObjectTextReader(std::string_view text) : lexer_(text) {}

void ObjectTextReader::expected(const std::string& what) {
  lexer_.fail("expected " + what + " but found " + lexer_.describe());
}

void ObjectTextReader::expectSymbol(char c) {
  if (!lexer_.isSymbol(c)) expected(std::string("'") + c + "'");
  lexer_.next();
}

void ObjectTextReader::checkDepth(int depth) {
  if (depth > kMaxDepth) lexer_.fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

ObjectNode ObjectTextReader::readObject() {
  lexer_.next();
  return readObjectBlock(0);
}

namespace {
bool startsObject(const ObjectTextLexer& lexer) {
  return lexer.isKeyword("object") || lexer.isKeyword("inherited") || lexer.isKeyword("inline");
}
}  // namespace

// On return the current token is the block's "end".
ObjectNode ObjectTextReader::readObjectBlock(int depth) {
  checkDepth(depth);
  ObjectNode node;
  node.line = lexer_.line();
  if (lexer_.isKeyword("inherited"))
    node.flavor = ObjectFlavor::Inherited;
  else if (lexer_.isKeyword("inline"))
    node.flavor = ObjectFlavor::Inline;
  else if (!lexer_.isKeyword("object"))
    expected("'object', 'inherited' or 'inline'");
  lexer_.next();
  if (lexer_.kind() != Kind::Ident) expected("identifier");
  std::string first(lexer_.tokenText());
  lexer_.next();
  if (lexer_.isSymbol(':')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Ident) expected("class name");
    node.name = std::move(first);
    node.className = lexer_.tokenText();
    lexer_.next();
  } else {
    node.className = std::move(first);
  }
  if (lexer_.isSymbol('[')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Integer) expected("integer");
    node.position = lexer_.integer();
    lexer_.next();
    expectSymbol(']');
  }
  // Most controls write a dozen or so values; one allocation instead of five.
  if (!lexer_.isKeyword("end") && !startsObject(lexer_)) node.properties.reserve(16);
  while (!lexer_.isKeyword("end") && !startsObject(lexer_)) {
    if (lexer_.kind() != Kind::Ident) expected("property name or 'end'");
    node.properties.push_back(readProperty(depth));
  }
  while (!lexer_.isKeyword("end")) {
    if (!startsObject(lexer_)) expected("'object' or 'end'");
    node.children.push_back(readObjectBlock(depth + 1));
    lexer_.next();
  }
  return node;
}

std::string ObjectTextReader::readDottedName(std::string name) {
  while (lexer_.isSymbol('.')) {
    lexer_.next();
    if (lexer_.kind() != Kind::Ident) expected("identifier after '.'");
    name += '.';
    name += lexer_.tokenText();
    lexer_.next();
  }
  return name;
}

// The current token is the property's first name.
PropertyNode ObjectTextReader::readProperty(int depth) {
  PropertyNode prop;
  prop.line = lexer_.line();
  std::string first(lexer_.tokenText());
  lexer_.next();
  prop.path = readDottedName(std::move(first));
  expectSymbol('=');
  prop.value = readValue(depth + 1);
  return prop;
}

void ObjectTextReader::readProperties(std::vector<PropertyNode>& out, int depth) {
  while (!lexer_.isKeyword("end")) {
    if (lexer_.kind() != Kind::Ident) expected("property name or 'end'");
    out.push_back(readProperty(depth));
  }
  lexer_.next();
}

// Reads the value at the current token and moves past it.
ValueNode ObjectTextReader::readValue(int depth) {
  checkDepth(depth);
  switch (lexer_.kind()) {
    case Kind::Integer: {
      ValueNode v = ValueNode::makeInteger(lexer_.integer());
      lexer_.next();
      return v;
    }
    case Kind::Float: {
      FloatKind kind = FloatKind::Extended;
      double number = lexer_.number();
      switch (lexer_.floatSuffix()) {
        case 's': kind = FloatKind::Single; number = static_cast<float>(number); break;
        case 'c': kind = FloatKind::Currency; break;
        case 'd': kind = FloatKind::Date; break;
        default: break;
      }
      lexer_.next();
      return ValueNode::makeFloat(number, kind);
    }
    case Kind::Ident: {
      std::string first(lexer_.tokenText());
      lexer_.next();
      return ValueNode::makeIdent(readDottedName(std::move(first)));
    }
    case Kind::String: return readString();
    case Kind::Symbol:
      switch (lexer_.symbol()) {
        case '[': return readSet();
        case '(': return readList(depth);
        case '<': return readCollection(depth);
        case '{': {
          ValueNode v = ValueNode::makeBinary(lexer_.readBinary());
          lexer_.next();
          return v;
        }
        default: break;
      }
      break;
    case Kind::End: break;
  }
  expected("value");
}

ValueNode ObjectTextReader::readString() {
  bool wide = lexer_.stringIsWide();
  std::string bytes;
  std::u16string units;
  if (wide)
    units = lexer_.takeWide();
  else
    bytes = lexer_.takeString();
  for (;;) {
    lexer_.next();
    if (!lexer_.isSymbol('+')) break;
    lexer_.next();
    if (lexer_.kind() != Kind::String) expected("string after '+'");
    if (lexer_.stringIsWide() && !wide) {
      units = cp1252ToUtf16(bytes);
      wide = true;
    }
    if (wide)
      units += lexer_.stringIsWide() ? lexer_.wideText() : cp1252ToUtf16(lexer_.stringText());
    else
      bytes += lexer_.stringText();
  }
  return wide ? ValueNode::makeWideString(std::move(units)) : ValueNode::makeString(std::move(bytes));
}

ValueNode ObjectTextReader::readSet() {
  lexer_.next();
  std::vector<std::string> names;
  if (lexer_.isSymbol(']')) {
    lexer_.next();
    return ValueNode::makeSet(std::move(names));
  }
  for (;;) {
    if (lexer_.kind() != Kind::Ident) expected("identifier");
    names.emplace_back(lexer_.tokenText());
    lexer_.next();
    if (lexer_.isSymbol(']')) break;
    if (!lexer_.isSymbol(',')) expected("',' or ']'");
    lexer_.next();
  }
  lexer_.next();
  return ValueNode::makeSet(std::move(names));
}

ValueNode ObjectTextReader::readList(int depth) {
  lexer_.next();
  std::vector<ValueNode> items;
  while (!lexer_.isSymbol(')')) items.push_back(readValue(depth + 1));
  lexer_.next();
  return ValueNode::makeList(std::move(items));
}

ValueNode ObjectTextReader::readCollection(int depth) {
  lexer_.next();
  std::vector<CollectionItem> items;
  while (!lexer_.isSymbol('>')) {
    if (!lexer_.isKeyword("item")) expected("'item' or '>'");
    lexer_.next();
    CollectionItem item;
    if (lexer_.isSymbol('[')) {
      lexer_.next();
      if (lexer_.kind() != Kind::Integer) expected("integer");
      item.order = lexer_.integer();
      lexer_.next();
      expectSymbol(']');
    }
    readProperties(item.properties, depth + 1);
    items.push_back(std::move(item));
  }
  lexer_.next();
  return ValueNode::makeCollection(std::move(items));
}

ObjectNode readObjectText(std::string_view text) {
  ObjectTextReader reader(text);
  return reader.readObject();
}

}  // namespace vn
