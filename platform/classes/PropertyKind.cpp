/*
 * Turns a property kind into a noun phrase such as "string list" or "character set".
 */
#include "platform/classes/PropertyKind.h"

namespace vn {

const char* propertyKindName(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer:
      return "integer";
    case PropertyKind::Enumeration:
      return "enumeration";
    case PropertyKind::Set:
      return "set";
    case PropertyKind::Boolean:
      return "Boolean";
    case PropertyKind::Char:
      return "character";
    case PropertyKind::Float:
      return "floating-point number";
    case PropertyKind::Single:
      return "single-precision number";
    case PropertyKind::Currency:
      return "currency value";
    case PropertyKind::DateTime:
      return "date-time value";
    case PropertyKind::String:
      return "string";
    case PropertyKind::Color:
      return "colour";
    case PropertyKind::Cursor:
      return "cursor";
    case PropertyKind::Charset:
      return "character set";
    case PropertyKind::Object:
      return "object";
    case PropertyKind::Strings:
      return "string list";
    case PropertyKind::Picture:
      return "picture";
    case PropertyKind::Collection:
      return "collection";
    case PropertyKind::Component:
      return "component reference";
    case PropertyKind::Event:
      return "event";
  }
  // Reached only for a value that matches no case, such as an integer cast to PropertyKind.
  return "value";
}

}  // namespace vn
