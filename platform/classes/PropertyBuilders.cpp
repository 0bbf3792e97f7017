/*
 * Builds property declarations fluently. A PropBuilder fills one PropInfo through chained setters
 * that return the builder itself. The free functions pair each kind with its type name, its name
 * table or enumeration, its ordinal width and its construction value. A table then turns each
 * builder into a PropInfo through the implicit conversion.
 */
#include "platform/classes/PropertyBuilders.h"

#include "platform/classes/ClassInfo.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"

namespace vn {

PropBuilder::PropBuilder(std::string name, PropertyKind kind, std::string typeName) {
  info_.name = std::move(name);
  info_.kind = kind;
  info_.typeName = std::move(typeName);
}

PropBuilder& PropBuilder::stored(StoredRule rule) {
  info_.stored = rule;
  return *this;
}

PropBuilder& PropBuilder::bytes(int count, bool isSigned) {
  info_.ordinalBytes = count;
  info_.ordinalSigned = isSigned;
  return *this;
}

PropBuilder& PropBuilder::unpublished() {
  info_.published = false;
  return *this;
}

PropBuilder& PropBuilder::streamedLast() {
  info_.streamedLast = true;
  return *this;
}

PropBuilder& PropBuilder::enumType(const EnumType& type) {
  info_.enumType = &type;
  return *this;
}

PropBuilder& PropBuilder::identMap(const IdentMap& map) {
  info_.identMap = &map;
  return *this;
}

PropBuilder& PropBuilder::objectClass(const ClassInfo& cls) {
  info_.objectClass = &cls;
  return *this;
}

SetValue setOf(std::initializer_list<int> ordinals) {
  SetValue set;
  // Sets bit 1 << ordinal for each element. For example, {0, 2} gives bits 5. An ordinal must lie
  // in 0..63, the width of the word.
  for (int ordinal : ordinals) set.bits |= std::uint64_t{1} << ordinal;
  return set;
}

PropBuilder intProp(std::string name, std::string typeName) {
  // init() returns a reference to the temporary, and std::move lets the return move from it
  // instead of copying. The same holds for every factory below.
  return std::move(PropBuilder(std::move(name), PropertyKind::Integer, std::move(typeName)).init(0));
}

PropBuilder boolProp(std::string name) {
  // Uses init rather than def, so defaultValue stays monostate and the property counts as having
  // no declared default.
  return std::move(PropBuilder(std::move(name), PropertyKind::Boolean, "Boolean").init(false));
}

PropBuilder charProp(std::string name, std::string typeName) {
  // The code is held in one unsigned byte and starts at 0.
  return std::move(PropBuilder(std::move(name), PropertyKind::Char, std::move(typeName)).bytes(1, false).init(0));
}

PropBuilder enumProp(std::string name, const EnumType& type) {
  // The type name comes from the enumeration itself. The ordinal is one unsigned byte and starts
  // at 0, the first value name.
  return std::move(
      PropBuilder(std::move(name), PropertyKind::Enumeration, type.name()).enumType(type).bytes(1, false).init(0));
}

PropBuilder enumProp(std::string name, const EnumType& type, int defaultOrdinal) {
  // def() also overwrites the construction value, so a new object starts at the default ordinal.
  return std::move(enumProp(std::move(name), type).def(defaultOrdinal));
}

PropBuilder setProp(std::string name, std::string setTypeName, const EnumType& elementType) {
  // The set type keeps its own name, and the element type supplies the bit ordinals. A new object
  // starts with no elements.
  return std::move(
      PropBuilder(std::move(name), PropertyKind::Set, std::move(setTypeName)).enumType(elementType).init(SetValue{}));
}

PropBuilder setProp(std::string name, std::string setTypeName, const EnumType& elementType,
                    std::initializer_list<int> defaultElements) {
  // For example, defaultElements {1, 3} gives bits 10 as both the default and the construction
  // value.
  return std::move(setProp(std::move(name), std::move(setTypeName), elementType).def(setOf(defaultElements)));
}

PropBuilder colorProp(std::string name) {
  // Attaches the colour name table so values can be written by name. A new object starts at 0.
  return std::move(PropBuilder(std::move(name), PropertyKind::Color, "TColor").identMap(colorIdents()).init(0));
}

PropBuilder colorProp(std::string name, std::int64_t defaultColor) {
  return std::move(colorProp(std::move(name)).def(defaultColor));
}

PropBuilder cursorProp(std::string name, std::int64_t defaultCursor) {
  // bytes(2) keeps isSigned true, which negative cursor values such as -22 need. def() makes the
  // default the construction value too.
  return std::move(PropBuilder(std::move(name), PropertyKind::Cursor, "TCursor")
                       .identMap(cursorIdents())
                       .bytes(2)
                       .def(defaultCursor));
}

PropBuilder charsetProp(std::string name) {
  // Uses one unsigned byte, which holds every value in the character set table.
  return std::move(PropBuilder(std::move(name), PropertyKind::Charset, "TFontCharset")
                       .identMap(charsetIdents())
                       .bytes(1, false)
                       .init(0));
}

PropBuilder floatProp(std::string name, std::string typeName) {
  return std::move(PropBuilder(std::move(name), PropertyKind::Float, std::move(typeName)).init(0.0));
}

PropBuilder stringProp(std::string name, std::string typeName) {
  return std::move(PropBuilder(std::move(name), PropertyKind::String, std::move(typeName)).init(std::string()));
}

PropBuilder objectProp(std::string name, const ClassInfo& cls) {
  // No init(), so the stored construction value stays monostate. The type name is the sub-object
  // class's name.
  return std::move(PropBuilder(std::move(name), PropertyKind::Object, cls.name()).objectClass(cls));
}

PropBuilder stringsProp(std::string name) {
  return std::move(PropBuilder(std::move(name), PropertyKind::Strings, "TStrings").init(StringList{}));
}

PropBuilder pictureProp(std::string name, std::string typeName) {
  // Returned without std::move because the expression is already a prvalue. The construction value
  // stays monostate, the empty picture.
  return PropBuilder(std::move(name), PropertyKind::Picture, std::move(typeName));
}

PropBuilder componentProp(std::string name, std::string typeName) {
  // An empty string stands for a reference to no component.
  return std::move(PropBuilder(std::move(name), PropertyKind::Component, std::move(typeName)).init(std::string()));
}

PropBuilder eventProp(std::string name, std::string typeName) {
  // An empty string means no handler is bound.
  return std::move(PropBuilder(std::move(name), PropertyKind::Event, std::move(typeName)).init(std::string()));
}

}  // namespace vn
