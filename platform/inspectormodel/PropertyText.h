#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/classes/PropInfo.h"

namespace vn {

// The text the inspector shows for a value: numbers in digits, names for
// enumerations, colours, cursors and character sets, "[a,b]" for sets, "True"
// and "False", the referenced name for a component, "(TFont)" for an object,
// a character as itself or, where it cannot be seen, as "#" and its code.
std::string propertyValueText(const PropInfo& prop, const PropertyValue& value);

// The value a typed text stands for, or the message that refuses it
// ("'x' ist kein gültiger Integerwert"). Floats take "," or "." as the decimal
// separator; integers must fit the property's size; a character is typed as
// itself, as "#" and its code, or not at all for the character 0.
struct ParsedValue {
  std::variant<PropertyValue, std::string> result;  // the value, or the message
  bool ok() const { return result.index() == 0; }
  const PropertyValue& value() const { return std::get<0>(result); }
  const std::string& message() const { return std::get<1>(result); }
};
ParsedValue parsePropertyText(const PropInfo& prop, std::string_view text);

}  // namespace vn
