/*
 * Decides which property values an object writes and in what order. omittedValue and isOmitted
 * define, per kind, the value a writer leaves out. isWrittenValue weighs the current value against
 * that omitted value and against the object's construction value. collect walks the class's
 * property table, recursing into sub-objects, and extends one shared path string as it goes. The
 * other entry points run collect to call a visitor or fill a vector.
 */
#include "platform/classes/StoredProperties.h"

#include "platform/classes/TPersistent.h"

namespace vn {

namespace {

// These kinds are left out only when they equal a declared default; every other kind has a fixed
// empty value instead.
bool isOrdinal(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer:
    case PropertyKind::Enumeration:
    case PropertyKind::Set:
    case PropertyKind::Boolean:
    case PropertyKind::Char:
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<PropertyValue> omittedValue(const PropInfo& prop) {
  if (isOrdinal(prop.kind)) {
    // With no declared default, no value is left out.
    if (std::holds_alternative<std::monostate>(prop.defaultValue)) return std::nullopt;
    return prop.defaultValue;
  }
  switch (prop.kind) {
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime:
      // Kinds outside the ordinals ignore defaultValue and use a fixed empty value.
      return 0.0;
    case PropertyKind::String:
    case PropertyKind::Component:
      return std::string();
    case PropertyKind::Strings:
      return StringList{};
    case PropertyKind::Picture:
      return Bytes{};
    default:
      // Object, Event and Collection have no single omitted value.
      return std::nullopt;
  }
}

namespace {

template <typename T>
bool isEmptyHeld(const PropertyValue& value) {
  const T* held = std::get_if<T>(&value);
  // A value holding some other alternative counts as not empty, so it is written.
  return held && held->empty();
}

// Whether the value is the one omittedValue(prop) names, without making that
// value: this runs for every property of every object written. An absent
// value (no picture) counts as the empty one of its kind.
bool isOmitted(const PropInfo& prop, const PropertyValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return true;
  switch (prop.kind) {
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime: {
      const double* number = std::get_if<double>(&value);
      return number && *number == 0.0;
    }
    case PropertyKind::String:
    case PropertyKind::Component:
      return isEmptyHeld<std::string>(value);
    case PropertyKind::Strings:
      return isEmptyHeld<StringList>(value);
    case PropertyKind::Picture:
      return isEmptyHeld<Bytes>(value);
    default:
      // The ordinals compare with the declared default. For example, Align with default 0 and
      // value 0 is omitted.
      return value == prop.defaultValue;
  }
}

}  // namespace

bool isWrittenValue(const PropInfo& prop, const PropertyValue& value, const PropertyValue* construction) {
  switch (prop.kind) {
    case PropertyKind::Object:
    case PropertyKind::Event:
      // Sub-objects are handled by collect, one value at a time, and events are never streamed.
      return false;
    case PropertyKind::Collection:
      return true;
    default:
      break;
  }
  if (isOrdinal(prop.kind)) {
    // An ordinal with no value has nothing to write.
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (std::holds_alternative<std::monostate>(prop.defaultValue)) return true;  // nothing is left out
  }
  if (!isOmitted(prop, value)) return true;
  // An omitted value is still written if the construction value is not omitted. For example, with
  // default 0 and construction 5, a value of 0 is written, so a reader that starts from 5 ends at
  // 0.
  return !isOmitted(prop, construction ? *construction : prop.initial);
}

namespace {

// `built` is the object's counterpart in a prototype (nullptr when there is
// none); `path` holds the prefix of the object's values on entry and on return.
void collect(const TPersistent& object, const TPersistent* built, std::string& path, const StoredVisitor& visit) {
  // The length before this object's names. Each step resizes back to it, so the caller sees the
  // same path on return.
  const std::size_t prefix = path.size();
  auto one = [&](const PropInfo& prop) {
    if (prop.kind == PropertyKind::Event) return;
    if (prop.stored && !prop.stored(object)) return;
    if (prop.kind == PropertyKind::Object) {
      if (const TPersistent* sub = object.object(prop)) {
        path.append(prop.name).push_back('.');
        // The counterpart is the prototype's own sub-object when a prototype is known. Otherwise
        // it is the prototype of the sub-object's class.
        collect(*sub, built ? built->object(prop) : sub->classInfo().prototype(), path, visit);
        // Reached only when the sub-object exists, so a null sub-object adds nothing to the path.
        path.resize(prefix);
      }
      return;
    }
    if (prop.kind == PropertyKind::Collection) {
      path.append(prop.name);
      // Collections are always reported, with a null value; the writer reads their items from the
      // holder.
      visit(path, object, prop, nullptr);
      path.resize(prefix);
      return;
    }
    const PropertyValue& value = object.value(prop);
    // The construction value comes from the prototype's matching property when there is one, and
    // from the table otherwise.
    if (!isWrittenValue(prop, value, built ? &built->value(prop) : nullptr)) return;
    path.append(prop.streamPath());
    visit(path, object, prop, &value);
    path.resize(prefix);
  };
  // Two passes keep declaration order while moving properties marked streamedLast after all
  // others.
  for (const PropInfo& prop : object.classInfo().properties())
    if (!prop.streamedLast) one(prop);
  for (const PropInfo& prop : object.classInfo().properties())
    if (prop.streamedLast) one(prop);
}

}  // namespace

void visitStoredProperties(const TPersistent& object, const StoredVisitor& visit) {
  const TPersistent* built = object.classInfo().prototype();
  std::string path;
  // When the object is its class's prototype, it is weighed against the table's construction
  // values rather than against itself.
  collect(object, built == &object ? nullptr : built, path, visit);
}

std::vector<StoredProperty> storedProperties(const TPersistent& object) {
  std::vector<StoredProperty> out;
  visitStoredProperties(
      object, [&](std::string_view path, const TPersistent& holder, const PropInfo& prop, const PropertyValue* value) {
        // The path is copied because the visitor's string is reused for the next value.
        out.push_back({std::string(path), &holder, &prop, value});
      });
  return out;
}

}  // namespace vn
