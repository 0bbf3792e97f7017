#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextError.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/classes/StoredProperties.h"
#include "platform/classes/TControl.h"

namespace vn {

namespace {

std::vector<PropertyNode> storedNodes(const TPersistent& object);

template <typename T>
const T& held(const StoredProperty& sp) {
  if (const T* v = std::get_if<T>(sp.value)) return *v;
  throw ObjectTextError(0, "property " + sp.path + " holds a value of another kind");
}

ValueNode valueOf(const StoredProperty& sp) {
  const PropInfo& prop = *sp.prop;
  switch (prop.kind) {
    case PropertyKind::Integer:
      return ValueNode::makeInteger(held<std::int64_t>(sp));
    case PropertyKind::Enumeration: {
      std::int64_t ordinal = held<std::int64_t>(sp);
      const std::string& name = prop.enumType->nameOf(static_cast<int>(ordinal));
      if (name.empty() || ordinal < 0 || ordinal > INT32_MAX)
        throw ObjectTextError(0, "property " + sp.path + " holds " + std::to_string(ordinal) + ", which has no name");
      return ValueNode::makeIdent(name);
    }
    case PropertyKind::Set: {
      SetValue set = held<SetValue>(sp);
      std::vector<std::string> names;
      for (std::size_t i = 0; i < prop.enumType->size(); ++i)
        if (set.contains(static_cast<int>(i))) names.push_back(prop.enumType->valueNames()[i]);
      return ValueNode::makeSet(std::move(names));
    }
    case PropertyKind::Boolean:
      return ValueNode::makeIdent(held<bool>(sp) ? "True" : "False");
    case PropertyKind::Char:
      return ValueNode::makeString(std::string(1, static_cast<char>(held<std::int64_t>(sp))));
    case PropertyKind::Float:
      return ValueNode::makeFloat(held<double>(sp));
    case PropertyKind::Single:
      return ValueNode::makeFloat(held<double>(sp), FloatKind::Single);
    case PropertyKind::Currency:
      return ValueNode::makeFloat(held<double>(sp), FloatKind::Currency);
    case PropertyKind::DateTime:
      return ValueNode::makeFloat(held<double>(sp), FloatKind::Date);
    case PropertyKind::String:
      return ValueNode::makeString(held<std::string>(sp));
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset: {
      std::int64_t v = held<std::int64_t>(sp);
      if (prop.identMap)
        if (auto name = prop.identMap->nameOf(v)) return ValueNode::makeIdent(std::string(*name));
      return ValueNode::makeInteger(v);
    }
    case PropertyKind::Strings: {
      std::vector<ValueNode> items;
      for (const std::string& line : held<StringList>(sp)) items.push_back(ValueNode::makeString(line));
      return ValueNode::makeList(std::move(items));
    }
    case PropertyKind::Picture:
      return ValueNode::makeBinary(held<Bytes>(sp));
    case PropertyKind::Component:
      return ValueNode::makeIdent(held<std::string>(sp));
    case PropertyKind::Collection: {
      std::vector<CollectionItem> items;
      for (const auto& item : sp.holder->items(prop)) items.push_back(CollectionItem{std::nullopt, storedNodes(*item)});
      return ValueNode::makeCollection(std::move(items));
    }
    case PropertyKind::Object:
    case PropertyKind::Event:
      break;
  }
  throw ObjectTextError(0, "property " + sp.path + " cannot be written");
}

std::vector<PropertyNode> storedNodes(const TPersistent& object) {
  std::vector<PropertyNode> nodes;
  for (const StoredProperty& sp : storedProperties(object)) nodes.push_back({sp.path, valueOf(sp)});
  return nodes;
}

ObjectNode objectOf(const TComponent& component) {
  ObjectNode node;
  node.name = component.Name();
  node.className = component.ClassName();
  node.properties = storedNodes(component);
  if (const auto* control = dynamic_cast<const TControl*>(&component))
    for (const TControl* child : control->Children()) node.children.push_back(objectOf(*child));
  return node;
}

}  // namespace

ObjectNode componentToTree(const TComponent& root) {
  ObjectNode node = objectOf(root);
  // Components that are not controls have no parent; the root writes them
  // before its controls, as the platform's forms do.
  std::vector<ObjectNode> plain;
  for (const auto& owned : root.Components())
    if (!dynamic_cast<const TControl*>(owned.get())) plain.push_back(objectOf(*owned));
  node.children.insert(node.children.begin(), std::make_move_iterator(plain.begin()),
                       std::make_move_iterator(plain.end()));
  return node;
}

}  // namespace vn
