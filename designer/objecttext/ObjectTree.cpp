/*
 * Makes and compares ValueNode values: each make function sets the type and the one field that
 * type uses, clear resets a node so it can be refilled, and equality compares only the field that
 * matches the type.
 */
#include "designer/objecttext/ObjectTree.h"

namespace vn {

// Every field has to be reset here; a field that is skipped would leak, e.g. an earlier Set's
// names, into a node that is reused.
void ValueNode::clear() {
  type = Type::Integer;
  integer = 0;
  number = 0;
  floatKind = FloatKind::Extended;
  text.clear();
  wide.clear();
  names.clear();
  items.clear();
  collection.clear();
  bytes.clear();
}

ValueNode ValueNode::makeInteger(std::int64_t v) {
  ValueNode n;
  n.type = Type::Integer;
  n.integer = v;
  return n;
}

// Stores v without rounding, even for Single; the writer casts to float when it writes the value.
ValueNode ValueNode::makeFloat(double v, FloatKind kind) {
  ValueNode n;
  n.type = Type::Float;
  n.number = v;
  n.floatKind = kind;
  return n;
}

ValueNode ValueNode::makeIdent(std::string name) {
  ValueNode n;
  n.type = Type::Ident;
  n.text = std::move(name);
  return n;
}

ValueNode ValueNode::makeString(std::string bytes) {
  ValueNode n;
  n.type = Type::String;
  n.text = std::move(bytes);
  return n;
}

ValueNode ValueNode::makeWideString(std::u16string units) {
  ValueNode n;
  n.type = Type::WideString;
  n.wide = std::move(units);
  return n;
}

ValueNode ValueNode::makeSet(std::vector<std::string> names) {
  ValueNode n;
  n.type = Type::Set;
  n.names = std::move(names);
  return n;
}

ValueNode ValueNode::makeList(std::vector<ValueNode> items) {
  ValueNode n;
  n.type = Type::List;
  n.items = std::move(items);
  return n;
}

ValueNode ValueNode::makeCollection(std::vector<CollectionItem> items) {
  ValueNode n;
  n.type = Type::Collection;
  n.collection = std::move(items);
  return n;
}

ValueNode ValueNode::makeBinary(std::vector<std::uint8_t> bytes) {
  ValueNode n;
  n.type = Type::Binary;
  n.bytes = std::move(bytes);
  return n;
}

// Only the field that the type uses takes part in the comparison.
bool ValueNode::operator==(const ValueNode& o) const {
  // Different types never compare equal, so Integer 1 and Float 1.0 differ.
  if (type != o.type) return false;
  switch (type) {
    case Type::Integer:
      return integer == o.integer;
    case Type::Float:
      // Uses double ==, so a NaN is never equal to itself, and 0.0 equals -0.0.
      return floatKind == o.floatKind && number == o.number;
    case Type::Ident:
    case Type::String:
      // Ident and String share the text field; the type check above keeps them apart.
      return text == o.text;
    case Type::WideString:
      return wide == o.wide;
    case Type::Set:
      return names == o.names;
    case Type::List:
      return items == o.items;
    case Type::Collection:
      return collection == o.collection;
    case Type::Binary:
      return bytes == o.bytes;
  }
  return false;
}

}  // namespace vn
