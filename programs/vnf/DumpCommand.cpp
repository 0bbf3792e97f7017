/*
 * Implements vnf dump, which prints the loaded form as indented JSON on standard output. The
 * component tree becomes nested objects of name, class, properties and children, and the event
 * bindings become an events array. ordered_json keeps keys in insertion order, so properties
 * appear in tree order.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "designer/document/EventsSection.h"
#include "designer/objecttext/ComponentStreaming.h"
#include "platform/text/Cp1252.h"
#include "platform/classes/TControl.h"
#include "platform/classes/TextCompare.h"
#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"
#include "programs/vnf/Utf8Text.h"

namespace vn {

namespace {

using Json = nlohmann::ordered_json;

Json propertiesJson(const std::vector<PropertyNode>& properties);

Json valueJson(const ValueNode& v) {
  switch (v.type) {
    case ValueNode::Type::Integer:
      return v.integer;
    case ValueNode::Type::Float:
      return v.number;
    case ValueNode::Type::Ident:
      // True and False in any letter case become JSON booleans; any other identifier stays a
      // string.
      if (sameText(v.text, "True")) return true;
      if (sameText(v.text, "False")) return false;
      return v.text;
    case ValueNode::Type::String:
      // Text is converted from CP1252 to UTF-8; wide strings first pass through CP1252.
      return utf8FromCp1252(v.text);
    case ValueNode::Type::WideString:
      return utf8FromCp1252(utf16ToCp1252(v.wide));
    case ValueNode::Type::Set:
      return v.names;
    case ValueNode::Type::List: {
      Json list = Json::array();
      for (const ValueNode& item : v.items) list.push_back(valueJson(item));
      return list;
    }
    case ValueNode::Type::Collection: {
      Json items = Json::array();
      for (const CollectionItem& item : v.collection) items.push_back(propertiesJson(item.properties));
      return items;
    }
    case ValueNode::Type::Binary: {
      // Each byte becomes two upper-case hex digits, e.g. 0x3C gives "3C".
      static constexpr char kHex[] = "0123456789ABCDEF";
      std::string hex;
      hex.reserve(v.bytes.size() * 2);
      for (std::uint8_t b : v.bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
      }
      return hex;
    }
  }
  return nullptr;
}

Json propertiesJson(const std::vector<PropertyNode>& properties) {
  Json out = Json::object();
  // A path seen twice keeps its first position but takes the later value.
  for (const PropertyNode& p : properties) out[p.path] = valueJson(p.value);
  return out;
}

Json objectJson(const ObjectNode& node) {
  Json out;
  out["name"] = node.name;
  out["class"] = node.className;
  out["properties"] = propertiesJson(node.properties);
  Json children = Json::array();
  for (const ObjectNode& child : node.children) children.push_back(objectJson(child));
  out["children"] = std::move(children);
  return out;
}

// The bindings in the order the designer holds and saves them.
Json eventsJson(const std::vector<EventBindingLine>& bindings) {
  Json events = Json::array();
  for (const EventBindingLine& b : bindings)
    events.push_back({{"component", utf8FromCp1252(b.componentName)},
                      {"event", utf8FromCp1252(b.eventName)},
                      {"handler", utf8FromCp1252(b.handler)},
                      {"type", utf8FromCp1252(b.eventType)}});
  return events;
}

}  // namespace

int dumpCommand(const std::string& path) {
  FormFile file = loadFormFile(path);
  if (!file.document) {
    std::cerr << file.error << '\n';
    return 1;
  }
  try {
    // Any exception from building or dumping the JSON is reported with the path and gives exit
    // code 1.
    Json out = objectJson(componentToTree(*file.document->DesignForm()));
    out["events"] = eventsJson(file.document->Bindings());
    std::cout << out.dump(2) << '\n';
  } catch (const std::exception& e) {
    std::cerr << path << ": " << e.what() << '\n';
    return 1;
  }
  // A failed write to standard output also gives exit code 1.
  return std::cout ? 0 : 1;
}

}  // namespace vn
