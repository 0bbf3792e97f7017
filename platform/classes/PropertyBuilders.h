#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/classes/PropInfo.h"

namespace vn {

// Builds one PropInfo so that a property table reads like the class declaration:
//   intProp("TabOrder", "TTabOrder").def(-1).bytes(2)
//   enumProp("Align", TAlignEnum(), 0)
//   objectProp("Font", TFontClass()).stored(fontStored)
// def() sets the declared default and the value after construction alike;
// init() afterwards sets a construction value that differs from the default.
class PropBuilder {
 public:
  PropBuilder(std::string name, PropertyKind kind, std::string typeName);

  template <typename T>
  PropBuilder& def(T value) {
    info_.defaultValue = normalize(value);
    info_.initial = info_.defaultValue;
    return *this;
  }
  template <typename T>
  PropBuilder& init(T value) {
    info_.initial = normalize(value);
    return *this;
  }
  PropBuilder& stored(StoredRule rule);
  PropBuilder& bytes(int count, bool isSigned = true);
  PropBuilder& unpublished();   // streamed, but not shown as a published property
  PropBuilder& streamedLast();  // written after every other property
  PropBuilder& enumType(const EnumType& type);
  PropBuilder& identMap(const IdentMap& map);
  PropBuilder& objectClass(const ClassInfo& cls);

  // Implicit, so that a table can list builders where PropInfo entries are expected.
  operator PropInfo() const { return info_; }

 private:
  template <typename T>
  static PropertyValue normalize(T value) {
    if constexpr (std::same_as<T, bool>)
      return value;
    else if constexpr (std::integral<T>)
      return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
      return static_cast<double>(value);
    else if constexpr (std::convertible_to<T, std::string> && !std::same_as<T, PropertyValue>)
      return std::string(value);
    else
      return PropertyValue(std::move(value));
  }

  PropInfo info_;
};

// Ordinal properties without a declared default are always written; call def()
// to declare one.
PropBuilder intProp(std::string name, std::string typeName = "Integer");
PropBuilder boolProp(std::string name);
PropBuilder charProp(std::string name, std::string typeName = "Char");
PropBuilder enumProp(std::string name, const EnumType& type);
PropBuilder enumProp(std::string name, const EnumType& type, int defaultOrdinal);
// A set over the element type; the set type has its own name ("TAnchors").
PropBuilder setProp(std::string name, std::string setTypeName, const EnumType& elementType);
PropBuilder setProp(std::string name, std::string setTypeName, const EnumType& elementType,
                    std::initializer_list<int> defaultElements);
PropBuilder colorProp(std::string name);
PropBuilder colorProp(std::string name, std::int64_t defaultColor);
PropBuilder cursorProp(std::string name, std::int64_t defaultCursor);
PropBuilder charsetProp(std::string name);
PropBuilder floatProp(std::string name, std::string typeName = "Double");
PropBuilder stringProp(std::string name, std::string typeName = "string");
PropBuilder objectProp(std::string name, const ClassInfo& cls);
PropBuilder stringsProp(std::string name);
PropBuilder pictureProp(std::string name, std::string typeName = "TPicture");
PropBuilder componentProp(std::string name, std::string typeName);
PropBuilder eventProp(std::string name, std::string typeName = "TNotifyEvent");

SetValue setOf(std::initializer_list<int> ordinals);

}  // namespace vn
