#include "platform/classes/StoredProperties.h"

#include "platform/classes/TPersistent.h"

namespace vn {

bool isWrittenValue(const PropInfo& prop, const PropertyValue& value) {
  switch (prop.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Enumeration:
    case PropertyKind::Set:
    case PropertyKind::Boolean:
    case PropertyKind::Char:
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      if (std::holds_alternative<std::monostate>(value)) return false;
      return std::holds_alternative<std::monostate>(prop.defaultValue) || value != prop.defaultValue;
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime: {
      const double* number = std::get_if<double>(&value);
      return number && *number != 0.0;
    }
    case PropertyKind::String:
    case PropertyKind::Component: {
      const std::string* text = std::get_if<std::string>(&value);
      return text && !text->empty();
    }
    case PropertyKind::Strings: {
      const StringList* lines = std::get_if<StringList>(&value);
      return lines && !lines->empty();
    }
    case PropertyKind::Picture: {
      const Bytes* data = std::get_if<Bytes>(&value);
      return data && !data->empty();
    }
    case PropertyKind::Collection:
      return true;
    case PropertyKind::Object:
    case PropertyKind::Event:
      return false;
  }
  return false;
}

namespace {

void collect(const TPersistent& object, const std::string& prefix, std::vector<StoredProperty>& out) {
  auto visit = [&](const PropInfo& prop) {
    if (prop.kind == PropertyKind::Event) return;
    if (prop.stored && !prop.stored(object)) return;
    if (prop.kind == PropertyKind::Object) {
      if (const TPersistent* sub = object.object(prop)) collect(*sub, prefix + prop.name + ".", out);
      return;
    }
    if (prop.kind == PropertyKind::Collection) {
      out.push_back({prefix + prop.name, &object, &prop, nullptr});
      return;
    }
    const PropertyValue& value = object.value(prop);
    if (isWrittenValue(prop, value)) out.push_back({prefix + prop.streamPath(), &object, &prop, &value});
  };
  for (const PropInfo& prop : object.classInfo().properties())
    if (!prop.streamedLast) visit(prop);
  for (const PropInfo& prop : object.classInfo().properties())
    if (prop.streamedLast) visit(prop);
}

}  // namespace

std::vector<StoredProperty> storedProperties(const TPersistent& object) {
  std::vector<StoredProperty> out;
  collect(object, "", out);
  return out;
}

}  // namespace vn
