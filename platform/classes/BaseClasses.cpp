#include "platform/classes/BaseClasses.h"

#include "platform/classes/ClassInfo.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"

namespace vn {

namespace {
bool never(const TPersistent&) { return false; }
}  // namespace

const EnumType& THelpTypeEnum() {
  static const EnumType type("THelpType", {"htKeyword", "htContext"});
  return type;
}

const ClassInfo& TPersistentClass() {
  static const ClassInfo cls("TPersistent", nullptr, {}, {}, nullptr);
  return cls;
}

const ClassInfo& TComponentClass() {
  static const ClassInfo cls("TComponent", &TPersistentClass(),
                             {
                                 // The name is written in the object's header, never as a property line.
                                 {.name = "Name",
                                  .kind = PropertyKind::String,
                                  .typeName = "TComponentName",
                                  .initial = std::string(),
                                  .stored = never},
                                 {.name = "Tag",
                                  .kind = PropertyKind::Integer,
                                  .typeName = "Integer",
                                  .initial = std::int64_t{0},
                                  .defaultValue = std::int64_t{0}},
                             },
                             {.isComponent = true}, nullptr);
  return cls;
}

const ClassInfo& TControlClass() {
  static const ClassInfo cls(
      "TControl", &TComponentClass(),
      {
          {.name = "Left", .kind = PropertyKind::Integer, .typeName = "Integer", .initial = std::int64_t{0}},
          {.name = "Top", .kind = PropertyKind::Integer, .typeName = "Integer", .initial = std::int64_t{0}},
          {.name = "Width", .kind = PropertyKind::Integer, .typeName = "Integer", .initial = std::int64_t{0}},
          {.name = "Height", .kind = PropertyKind::Integer, .typeName = "Integer", .initial = std::int64_t{0}},
          {.name = "Cursor",
           .kind = PropertyKind::Cursor,
           .typeName = "TCursor",
           .identMap = &cursorIdents(),
           .ordinalBytes = 2,
           .initial = std::int64_t{0},
           .defaultValue = std::int64_t{0}},
          {.name = "Hint", .kind = PropertyKind::String, .typeName = "string", .initial = std::string()},
          {.name = "HelpType",
           .kind = PropertyKind::Enumeration,
           .typeName = "THelpType",
           .enumType = &THelpTypeEnum(),
           .initial = std::int64_t{1},
           .defaultValue = std::int64_t{1}},
          {.name = "HelpKeyword", .kind = PropertyKind::String, .typeName = "string", .initial = std::string()},
          {.name = "HelpContext",
           .kind = PropertyKind::Integer,
           .typeName = "THelpContext",
           .initial = std::int64_t{0},
           .defaultValue = std::int64_t{0}},
      },
      {.isComponent = true, .isControl = true}, nullptr);
  return cls;
}

const ClassInfo& TWinControlClass() {
  static const ClassInfo cls("TWinControl", &TControlClass(), {},
                             {.isComponent = true, .isControl = true, .isWindowed = true}, nullptr);
  return cls;
}

}  // namespace vn
