#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/PropInfo.h"

namespace vn {

class TPersistent;

// One value an object writes: its path ("Left", "Font.Name", "Lines.Strings",
// "Picture.Data"), the object that holds it, its declaration and its value
// (nullptr for a collection, whose items the writer takes from holder->items()).
struct StoredProperty {
  std::string path;
  const TPersistent* holder = nullptr;
  const PropInfo* prop = nullptr;
  const PropertyValue* value = nullptr;
};

// The values an object writes, in writing order, by these rules:
// - properties in declaration order (inherited first); those marked streamedLast
//   after all others, in their declaration order;
// - a property whose stored rule says no is skipped, and so is everything below it;
// - integer, enumeration, set, Boolean, character, colour, cursor and character
//   set values are written when the property has no declared default or differs
//   from it;
// - floating-point values (also single, currency, date-time) when not 0;
// - strings and component references when not empty;
// - but a value equal to its default is still written when the object is
//   constructed with another value, so that a reader, which starts from the
//   construction value, gets it back (the construction values are those of the
//   class's prototype, and of its sub-objects for theirs);
// - a sub-object writes its own values with "<name>." in front of their paths;
// - a string list when it has lines, as "<name>.Strings"; a picture when it has
//   data, as "<name>.Data"; a collection always (an empty one is "<>");
// - events never: bindings are kept apart from the object text.
std::vector<StoredProperty> storedProperties(const TPersistent& object);

// The same values one by one, without collecting them: `path` is good for the
// call only.
using StoredVisitor =
    std::function<void(std::string_view path, const TPersistent& holder, const PropInfo& prop, const PropertyValue*)>;
void visitStoredProperties(const TPersistent& object, const StoredVisitor& visit);

// Whether a value of this property would be written, apart from its stored rule,
// for an object constructed with `construction` (nullptr: the table's value).
bool isWrittenValue(const PropInfo& prop, const PropertyValue& value, const PropertyValue* construction = nullptr);

// The value a writer leaves out: the declared default of an ordinal (none when
// the property declares none), 0 for a number, the empty string, list or picture.
// nullopt when every value is written (or none, for sub-objects and events).
std::optional<PropertyValue> omittedValue(const PropInfo& prop);

}  // namespace vn
