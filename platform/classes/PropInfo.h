#pragma once

#include <cstddef>
#include <string>

#include "platform/classes/PropertyKind.h"
#include "platform/classes/PropertyValue.h"

namespace vn {

class ClassInfo;
class EnumType;
class IdentMap;
class TPersistent;

// Decides whether a property is written; nullptr means "stored" (the default rule
// of comparing with the declared default still applies).
using StoredRule = bool (*)(const TPersistent&);

// One published property of a class: its type, its default and its stored rule.
// The writer walks these entries, the inspector lists them, and the events tab
// reads the entries of kind Event.
struct PropInfo {
  std::string name;
  PropertyKind kind = PropertyKind::Integer;
  std::string typeName;                    // "Integer", "TColor", "TFont", "TNotifyEvent", ...
  const EnumType* enumType = nullptr;      // Enumeration, Set
  const IdentMap* identMap = nullptr;      // Color, Cursor, Charset
  const ClassInfo* objectClass = nullptr;  // Object; the item class of a Collection
  int ordinalBytes = 4;                    // Integer: 1, 2, 4 or 8
  bool ordinalSigned = true;
  PropertyValue initial;       // the value after construction
  PropertyValue defaultValue;  // the declared default; monostate when there is none
  StoredRule stored = nullptr;
  bool published = true;      // false for values a class streams besides its published ones
  bool streamedLast = false;  // written after every other property (a form's PixelsPerInch)
  std::size_t index = 0;      // position in the class's flattened table, set by ClassInfo

  // The path a writer uses: "Lines.Strings", "Picture.Data", or the name itself.
  std::string streamPath() const;
};

}  // namespace vn
