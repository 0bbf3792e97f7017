#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vn {

// The syntax tree of an object text or of a binary component stream. Both
// formats convert to and from this tree, and component streaming reads and
// writes it, so it is the common step between text, binary and components.

enum class FloatKind { Extended, Single, Currency, Date };

struct CollectionItem;

struct ValueNode {
  enum class Type { Integer, Float, Ident, String, WideString, Set, List, Collection, Binary };

  Type type = Type::Integer;
  std::int64_t integer = 0;  // Integer
  double number = 0;         // Float
  FloatKind floatKind = FloatKind::Extended;
  std::string text;                // Ident (True, False, nil, Null, names, dotted names); String bytes
  std::u16string wide;             // WideString
  std::vector<std::string> names;  // Set
  std::vector<ValueNode> items;    // List
  std::vector<CollectionItem> collection;
  std::vector<std::uint8_t> bytes;  // Binary

  // Back to an Integer 0, keeping the room of the strings and lists.
  void clear();

  static ValueNode makeInteger(std::int64_t v);
  static ValueNode makeFloat(double v, FloatKind kind = FloatKind::Extended);
  static ValueNode makeIdent(std::string name);
  static ValueNode makeString(std::string bytes);
  static ValueNode makeWideString(std::u16string units);
  static ValueNode makeSet(std::vector<std::string> names);
  static ValueNode makeList(std::vector<ValueNode> items);
  static ValueNode makeCollection(std::vector<CollectionItem> items);
  static ValueNode makeBinary(std::vector<std::uint8_t> bytes);

  bool operator==(const ValueNode&) const;
};

// One property line: the dotted path, the value and the line it came from
// (0 when the tree was not read from text).
struct PropertyNode {
  std::string path;
  ValueNode value;
  int line = 0;
  bool operator==(const PropertyNode& o) const { return path == o.path && value == o.value; }
};

struct CollectionItem {
  std::optional<std::int64_t> order;
  std::vector<PropertyNode> properties;
  bool operator==(const CollectionItem&) const = default;
};

enum class ObjectFlavor { Object, Inherited, Inline };

struct ObjectNode {
  ObjectFlavor flavor = ObjectFlavor::Object;
  std::string name;
  std::string className;
  std::optional<std::int64_t> position;  // the child position " [n]"
  std::vector<PropertyNode> properties;
  std::vector<ObjectNode> children;
  int line = 0;

  bool operator==(const ObjectNode& o) const {
    return flavor == o.flavor && name == o.name && className == o.className && position == o.position &&
           properties == o.properties && children == o.children;
  }
};

}  // namespace vn
