/*
 * Gives the standard controls their shared setter rules and the stored rules built on them.
 * setValue walks kParentLinks: writing a linked value clears its ParentXxx flag, and turning a
 * flag on copies the parent's value through takeFromParent. Checked and State mirror each other in
 * classes that publish both. Flags a class does not publish live in parentColor_ and
 * parentShowHint_, reached through parentFlag and setFlag. takeFromParent and setInitial write
 * inside a QuietScope, so their writes leave the flags alone.
 */
#include "platform/stdctrls/StdControl.h"

#include <string>

#include "platform/classes/PropertyError.h"
#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

namespace {

struct ParentLink {
  std::string_view flag;
  std::string_view prop;
};

// A value and the flag that makes it follow the parent.
constexpr ParentLink kParentLinks[] = {
    {"ParentColor", "Color"},       {"ParentFont", "Font"},   {"ParentShowHint", "ShowHint"},
    {"ParentBiDiMode", "BiDiMode"}, {"ParentCtl3D", "Ctl3D"},
};

// Reads a flag for the stored rules. A StdControl answers through parentFlag, so kept flags count
// too; another object gives its published Boolean, and an object with neither gives fallback.
bool flagOf(const TPersistent& object, std::string_view flagName, bool fallback) {
  if (const auto* control = dynamic_cast<const StdControl*>(&object)) return control->parentFlag(flagName);
  if (const PropInfo* prop = object.classInfo().findProperty(flagName))
    if (const bool* on = std::get_if<bool>(&object.value(*prop))) return *on;
  return fallback;
}

// Copies each value of to that from also has under the same name and kind, recursing into object
// values present on both sides; anything unmatched keeps its value.
void copyValues(const TPersistent& from, TPersistent& to) {
  for (const PropInfo& prop : to.classInfo().properties()) {
    const PropInfo* source = from.classInfo().findProperty(prop.name);
    if (!source || source->kind != prop.kind) continue;
    if (prop.kind == PropertyKind::Object) {
      if (from.object(*source) && to.object(prop)) copyValues(*from.object(*source), *to.object(prop));
    } else {
      to.setValue(prop, from.value(*source));
    }
  }
}

// Sets the flag while the scope lives and sets it false at exit, also when a setter throws.
struct QuietScope {
  explicit QuietScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~QuietScope() { flag_ = false; }
  bool& flag_;
};

}  // namespace

StdControl::StdControl(const ClassInfo& cls) : TControl(cls) {}

// A published Boolean flag wins; otherwise only ParentColor and ParentShowHint are kept here, and
// any other name reads False.
bool StdControl::parentFlag(std::string_view flagName) const {
  if (const PropInfo* prop = classInfo().findProperty(flagName))
    if (const bool* on = std::get_if<bool>(&value(*prop))) return *on;
  if (sameText(flagName, "ParentColor")) return parentColor_;
  if (sameText(flagName, "ParentShowHint")) return parentShowHint_;
  return false;
}

void StdControl::setFlag(std::string_view flagName, bool on) {
  if (const PropInfo* prop = classInfo().findProperty(flagName)) {
    TControl::setValue(*prop, on);
  } else if (sameText(flagName, "ParentColor")) {
    parentColor_ = on;
  } else if (sameText(flagName, "ParentShowHint")) {
    parentShowHint_ = on;
  }
}

// Does nothing without a parent, or when either side lacks the property or the kinds differ. An
// object value such as Font is copied value by value into the own sub-object rather than replaced.
void StdControl::takeFromParent(std::string_view propName) {
  TControl* parent = Parent();
  const PropInfo* own = classInfo().findProperty(propName);
  if (!parent || !own) return;
  const PropInfo* theirs = parent->classInfo().findProperty(propName);
  if (!theirs || theirs->kind != own->kind) return;
  // Quiet so the copied value does not clear the flag that asked for it.
  QuietScope quiet(quiet_);
  if (own->kind == PropertyKind::Object) {
    if (parent->object(*theirs) && object(*own)) copyValues(*parent->object(*theirs), *object(*own));
  } else {
    TControl::setValue(*own, parent->value(*theirs));
  }
}

void StdControl::setValue(const PropInfo& prop, PropertyValue value) {
  for (const ParentLink& link : kParentLinks) {
    if (sameText(prop.name, link.prop)) {
      TControl::setValue(prop, std::move(value));
      // An explicit value ends following the parent, e.g. setting Color to clRed turns ParentColor
      // False.
      if (!quiet_) setFlag(link.flag, false);
      return;
    }
    if (sameText(prop.name, link.flag)) {
      const bool* on = std::get_if<bool>(&value);
      TControl::setValue(prop, std::move(value));
      // Only True acts; setting a flag False keeps the current value.
      if (on && *on) {
        takeFromParent(link.prop);
        setFlag(link.flag, true);
      }
      return;
    }
  }
  // Pairs only when the class also publishes State: Checked True writes cbChecked, False writes
  // cbUnchecked. A non-Boolean throws PropertyError before either value is written.
  if (sameText(prop.name, "Checked") && classInfo().findProperty("State")) {
    const bool* on = std::get_if<bool>(&value);
    if (!on) throw PropertyError("Checked needs a Boolean value");
    const bool checked = *on;
    TControl::setValue(prop, std::move(value));
    TControl::setValue(property("State"), std::int64_t{checked ? ordinals::cbChecked : ordinals::cbUnchecked});
    return;
  }
  if (sameText(prop.name, "State") && classInfo().findProperty("Checked")) {
    const std::int64_t* state = std::get_if<std::int64_t>(&value);
    if (!state) throw PropertyError("State needs an enumeration value");
    // Only cbChecked gives Checked True; every other ordinal gives False.
    const bool checked = *state == ordinals::cbChecked;
    TControl::setValue(prop, std::move(value));
    TControl::setValue(property("Checked"), checked);
    return;
  }
  TControl::setValue(prop, std::move(value));
}

void StdControl::changed(const std::string& path) {
  // A font value changed from outside (inspector, reader) ends the parent font.
  if (!quiet_ && path.size() > 5 && sameText(std::string_view(path).substr(0, 5), "Font."))
    setFlag("ParentFont", false);
  TControl::changed(path);
}

void StdControl::setInitial(std::string_view path, PropertyValue value) {
  TPersistent* holder = this;
  std::string_view rest = path;
  // Each dotted segment steps into a sub-object, e.g. "Font.Name" reaches Font and sets its Name;
  // the last segment names the property.
  for (auto dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    holder = &holder->sub(rest.substr(0, dot));
    rest = rest.substr(dot + 1);
  }
  // Qualified call: construction values bypass the setter rules of both classes.
  QuietScope quiet(quiet_);
  holder->TPersistent::setValue(holder->property(rest), std::move(value));
}

// Each value is stored only while its flag is off. The fallback covers objects without the flag:
// Color and Font are then stored, while ShowHint, BiDiMode and Ctl3D are not.
bool colorStored(const TPersistent& object) { return !flagOf(object, "ParentColor", false); }
bool fontStored(const TPersistent& object) { return !flagOf(object, "ParentFont", false); }
bool showHintStored(const TPersistent& object) { return !flagOf(object, "ParentShowHint", true); }
bool bidiModeStored(const TPersistent& object) { return !flagOf(object, "ParentBiDiMode", true); }
bool ctl3DStored(const TPersistent& object) { return !flagOf(object, "ParentCtl3D", true); }
bool neverStored(const TPersistent&) { return false; }

}  // namespace vn
