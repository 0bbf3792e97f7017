/*
 * Defines the root class descriptions as function-local statics, each built once on its first
 * call. A descendant calls its ancestor's function, so the ancestor's property table exists before
 * the descendant's constructor copies it. TPersistent declares no properties, TComponent adds Name
 * and Tag, TControl adds position, size, cursor, hint and help properties, and TWinControl adds
 * only the windowed trait. The factories give a file that names one of these classes an object to
 * read into.
 */
#include "platform/classes/BaseClasses.h"

#include "platform/classes/ClassInfo.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/classes/TControl.h"

namespace vn {

namespace {

// The stored predicate for Name returns false for every object.
bool never(const TPersistent&) { return false; }

// A file may name the base classes themselves: such an object is read, kept and
// written back with its class name. A plain TPersistent is read as a component
// too, because every object of a file has a name and an owner.
std::unique_ptr<TPersistent> createComponent(const ClassInfo& cls) { return std::make_unique<TComponent>(cls); }
// TControl and TWinControl both use this factory. A TWinControl read from a file is a TControl
// object whose class description says it is windowed.
std::unique_ptr<TPersistent> createControl(const ClassInfo& cls) { return std::make_unique<TControl>(cls); }

}  // namespace

const EnumType& THelpTypeEnum() {
  // Ordinals follow list order: htKeyword is 0 and htContext is 1. TControl's HelpType therefore
  // starts as, and defaults to, htContext.
  static const EnumType type("THelpType", {"htKeyword", "htContext"});
  return type;
}

const ClassInfo& TPersistentClass() {
  // No parent and no own properties. The factory builds a TComponent, passing TPersistent's own
  // description as its class.
  static const ClassInfo cls("TPersistent", nullptr, {}, {}, createComponent);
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
                             {.isComponent = true}, createComponent);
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
      {.isComponent = true, .isControl = true}, createControl);
  return cls;
}

const ClassInfo& TWinControlClass() {
  // No own properties, so its table is TControl's, with the same positions.
  static const ClassInfo cls("TWinControl", &TControlClass(), {},
                             {.isComponent = true, .isControl = true, .isWindowed = true}, createControl);
  return cls;
}

}  // namespace vn
