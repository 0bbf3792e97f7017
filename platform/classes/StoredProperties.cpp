#include "platform/classes/StoredProperties.h"

#include "platform/classes/TPersistent.h"

namespace vn {

std::optional<PropertyValue> omittedValue(const PropInfo& prop) {
  switch (prop.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Enumeration:
    case PropertyKind::Set:
    case PropertyKind::Boolean:
    case PropertyKind::Char:
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      if (std::holds_alternative<std::monostate>(prop.defaultValue)) return std::nullopt;
      return prop.defaultValue;
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime:
      return 0.0;
    case PropertyKind::String:
    case PropertyKind::Component:
      return std::string();
    case PropertyKind::Strings:
      return StringList{};
    case PropertyKind::Picture:
      return Bytes{};
    case PropertyKind::Collection:
    case PropertyKind::Object:
    case PropertyKind::Event:
      return std::nullopt;
  }
  return std::nullopt;
}

namespace {

// An absent value (no picture) counts as the empty one of its kind.
bool isEmptyOf(const PropertyValue& value, const PropertyValue& empty) {
  if (std::holds_alternative<std::monostate>(value)) return true;
  return value == empty;
}

}  // namespace

bool isWrittenValue(const PropInfo& prop, const PropertyValue& value, const PropertyValue* construction) {
  switch (prop.kind) {
    case PropertyKind::Object:
    case PropertyKind::Event:
      return false;
    case PropertyKind::Collection:
      return true;
    default:
      break;
  }
  const bool ordinal = prop.kind != PropertyKind::Float && prop.kind != PropertyKind::Single &&
                       prop.kind != PropertyKind::Currency && prop.kind != PropertyKind::DateTime &&
                       prop.kind != PropertyKind::String && prop.kind != PropertyKind::Component &&
                       prop.kind != PropertyKind::Strings && prop.kind != PropertyKind::Picture;
  if (ordinal && std::holds_alternative<std::monostate>(value)) return false;
  const std::optional<PropertyValue> omitted = omittedValue(prop);
  if (!omitted) return true;
  if (!isEmptyOf(value, *omitted)) return true;
  return !isEmptyOf(construction ? *construction : prop.initial, *omitted);
}

namespace {

// `built` is the object's counterpart in a prototype (nullptr when there is none).
void collect(const TPersistent& object, const TPersistent* built, const std::string& prefix,
             std::vector<StoredProperty>& out) {
  auto visit = [&](const PropInfo& prop) {
    if (prop.kind == PropertyKind::Event) return;
    if (prop.stored && !prop.stored(object)) return;
    if (prop.kind == PropertyKind::Object) {
      if (const TPersistent* sub = object.object(prop))
        collect(*sub, built ? built->object(prop) : sub->classInfo().prototype(), prefix + prop.name + ".", out);
      return;
    }
    if (prop.kind == PropertyKind::Collection) {
      out.push_back({prefix + prop.name, &object, &prop, nullptr});
      return;
    }
    const PropertyValue& value = object.value(prop);
    if (isWrittenValue(prop, value, built ? &built->value(prop) : nullptr))
      out.push_back({prefix + prop.streamPath(), &object, &prop, &value});
  };
  for (const PropInfo& prop : object.classInfo().properties())
    if (!prop.streamedLast) visit(prop);
  for (const PropInfo& prop : object.classInfo().properties())
    if (prop.streamedLast) visit(prop);
}

}  // namespace

std::vector<StoredProperty> storedProperties(const TPersistent& object) {
  std::vector<StoredProperty> out;
  const TPersistent* built = object.classInfo().prototype();
  collect(object, built == &object ? nullptr : built, "", out);
  return out;
}

}  // namespace vn
