/*
 * Turns a live component and everything below it into object-tree nodes. Walker writes the root's
 * header and properties, then the root's owned components that are not controls, then,
 * recursively, each control's Children(), and ends every object through an ObjectSink.
 * componentToTree plugs an ObjectTreeBuilder in as the sink to collect a whole tree. Each value
 * comes from visitStoredProperties through eachStoredNode into fill, which maps a PropertyKind to
 * a ValueNode spelling. Walker reuses one header node and one property node throughout, so a sink
 * must copy or move anything it keeps before the next call.
 */
#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextError.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/classes/StoredProperties.h"
#include "platform/classes/TControl.h"

namespace vn {

namespace {

// Declared ahead of its definition because fill recurses through it for collection items.
std::vector<PropertyNode> storedNodes(const TPersistent& object);

// A value being written: where it sits and what it holds.
struct Stored {
  std::string_view path;
  const TPersistent& holder;
  const PropInfo& prop;
  const PropertyValue* value;
};

// Returns the value only when the variant holds T. A null `value` also makes std::get_if yield
// nullptr, so it throws too, naming the property path.
template <typename T>
const T& held(const Stored& sp) {
  if (const T* v = std::get_if<T>(sp.value)) return *v;
  throw ObjectTextError(0, "property " + std::string(sp.path) + " holds a value of another kind");
}

void setIdent(ValueNode& v, std::string_view name) {
  v.type = ValueNode::Type::Ident;
  v.text.assign(name);
}

void setFloat(ValueNode& v, double number, FloatKind kind) {
  v.type = ValueNode::Type::Float;
  v.number = number;
  v.floatKind = kind;
}

// Fills `v` (cleared) with the spelling of a stored value; the node's strings
// and lists keep their room from the value before.
void fill(ValueNode& v, const Stored& sp) {
  const PropInfo& prop = sp.prop;
  switch (prop.kind) {
    case PropertyKind::Integer:
      v.integer = held<std::int64_t>(sp);
      return;
    // Throws when the ordinal has no name or lies outside 0..INT32_MAX. Otherwise the ordinal is
    // spelt as its identifier.
    case PropertyKind::Enumeration: {
      std::int64_t ordinal = held<std::int64_t>(sp);
      const std::string& name = prop.enumType->nameOf(static_cast<int>(ordinal));
      if (name.empty() || ordinal < 0 || ordinal > INT32_MAX)
        throw ObjectTextError(
            0, "property " + std::string(sp.path) + " holds " + std::to_string(ordinal) + ", which has no name");
      return setIdent(v, name);
    }
    case PropertyKind::Set: {
      SetValue set = held<SetValue>(sp);
      v.type = ValueNode::Type::Set;
      // Names are listed in ordinal order. For example, the set {0, 2} over names a, b, c gives
      // [a, c].
      for (std::size_t i = 0; i < prop.enumType->size(); ++i)
        if (set.contains(static_cast<int>(i))) v.names.push_back(prop.enumType->valueNames()[i]);
      return;
    }
    case PropertyKind::Boolean:
      return setIdent(v, held<bool>(sp) ? "True" : "False");
    case PropertyKind::Char:
      v.type = ValueNode::Type::String;
      // Stores a one-byte string made from the low 8 bits of the stored number.
      v.text.assign(1, static_cast<char>(held<std::int64_t>(sp)));
      return;
    case PropertyKind::Float:
      // Each floating kind carries a FloatKind so that the binary writer can later choose its
      // encoding.
      return setFloat(v, held<double>(sp), FloatKind::Extended);
    case PropertyKind::Single:
      return setFloat(v, held<double>(sp), FloatKind::Single);
    case PropertyKind::Currency:
      return setFloat(v, held<double>(sp), FloatKind::Currency);
    case PropertyKind::DateTime:
      return setFloat(v, held<double>(sp), FloatKind::Date);
    case PropertyKind::String:
      v.type = ValueNode::Type::String;
      v.text.assign(held<std::string>(sp));
      return;
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset: {
      // A number is spelt by its name when the property's identMap knows it. Otherwise it stays
      // numeric, so a colour without a name is written as an integer.
      std::int64_t number = held<std::int64_t>(sp);
      if (prop.identMap)
        if (auto name = prop.identMap->nameOf(number)) return setIdent(v, *name);
      v.integer = number;
      return;
    }
    case PropertyKind::Strings:
      v.type = ValueNode::Type::List;
      for (const std::string& line : held<StringList>(sp)) v.items.push_back(ValueNode::makeString(line));
      return;
    case PropertyKind::Picture:
      v.type = ValueNode::Type::Binary;
      v.bytes.assign(held<Bytes>(sp).begin(), held<Bytes>(sp).end());
      return;
    case PropertyKind::Component:
      return setIdent(v, held<std::string>(sp));
    case PropertyKind::Collection:
      v.type = ValueNode::Type::Collection;
      // Each collection item becomes the stored properties of that item, with no order index.
      for (const auto& item : sp.holder.items(prop))
        v.collection.push_back(CollectionItem{std::nullopt, storedNodes(*item)});
      return;
    // Object and Event kinds have no spelling; they fall out of the switch to the error below.
    case PropertyKind::Object:
    case PropertyKind::Event:
      break;
  }
  throw ObjectTextError(0, "property " + std::string(sp.path) + " cannot be written");
}

// Calls `each` with every stored value of the object, spelt in `node`.
template <typename F>
void eachStoredNode(const TPersistent& object, PropertyNode& node, F&& each) {
  visitStoredProperties(
      object, [&](std::string_view path, const TPersistent& holder, const PropInfo& prop, const PropertyValue* value) {
        node.path.assign(path);
        node.value.clear();
        fill(node.value, Stored{path, holder, prop, value});
        each(node);
      });
}

std::vector<PropertyNode> storedNodes(const TPersistent& object) {
  std::vector<PropertyNode> nodes;
  PropertyNode node;
  // Pushing the shared node by reference copies it, so each entry stays intact when the node is
  // refilled.
  eachStoredNode(object, node, [&](PropertyNode& n) { nodes.push_back(n); });
  return nodes;
}

// Hands each object to the sink in writing order, through one header and one
// property node.
class Walker {
 public:
  explicit Walker(ObjectSink& sink) : sink_(sink) {}

  // Components that are not controls are written only at the root level. end() recurses through
  // children only for TControl.
  void root(const TComponent& root) {
    begin(root);
    // Components that are not controls have no parent; the root writes them
    // before its controls, as the platform's forms do.
    for (const auto& owned : root.Components())
      if (!dynamic_cast<const TControl*>(owned.get())) object(*owned);
    end(root);
  }

 private:
  void object(const TComponent& component) {
    begin(component);
    end(component);
  }

  // Properties go to the sink right after the header, before any child, which is the order that
  // ObjectSink expects.
  void begin(const TComponent& component) {
    header_.name.assign(component.Name());
    header_.className.assign(component.ClassName());
    sink_.beginObject(header_);
    eachStoredNode(component, property_, [&](PropertyNode& node) { sink_.property(node); });
  }

  // Children are written after the properties and before endObject, so every child nests inside
  // its parent's block.
  void end(const TComponent& component) {
    if (const auto* control = dynamic_cast<const TControl*>(&component))
      for (const TControl* child : control->Children()) object(*child);
    sink_.endObject();
  }

  ObjectSink& sink_;
  ObjectNode header_;
  PropertyNode property_;
};

}  // namespace

void componentToSink(const TComponent& root, ObjectSink& sink) { Walker(sink).root(root); }

// take() moves the collected root out of the builder.
ObjectNode componentToTree(const TComponent& root) {
  ObjectTreeBuilder tree;
  componentToSink(root, tree);
  return tree.take();
}

}  // namespace vn
