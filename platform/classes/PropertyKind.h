#pragma once

namespace vn {

// The kinds of published property a class can declare. The kind decides which
// value a property holds, which values a reader accepts for it and how a writer
// spells it.
enum class PropertyKind {
  Integer,      // 8/16/32/64-bit, see PropInfo::ordinalBytes and ordinalSigned
  Enumeration,  // one name of PropInfo::enumType, stored as its ordinal
  Set,          // names of PropInfo::enumType, stored as bits by ordinal
  Boolean,
  Char,      // one 8-bit character, stored as its code
  Float,     // double
  Single,    // single precision, written with the suffix "s"
  Currency,  // written with the suffix "c"
  DateTime,  // days as a double, written with the suffix "d"
  String,
  Color,       // integer, written by name where PropInfo::identMap has one
  Cursor,      // likewise
  Charset,     // likewise
  Object,      // a sub-object (TFont, TSizeConstraints, ...) owned by its holder
  Strings,     // a string list; streamed as the sub-property "Strings"
  Picture,     // picture data; streamed as the sub-property "Data"
  Collection,  // items of PropInfo::objectClass
  Component,   // a reference to another component, kept by name
  Event,       // a handler name; PropInfo::typeName holds the event type
};

const char* propertyKindName(PropertyKind kind);

}  // namespace vn
