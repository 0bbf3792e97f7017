#include "platform/classes/TPersistent.h"

#include "platform/classes/PropertyError.h"
#include "platform/classes/TComponent.h"

namespace vn {

TPersistent::TPersistent(const ClassInfo& cls) : class_(&cls), slots_(cls.properties().size()) {
  for (const PropInfo& prop : cls.properties()) {
    Slot& slot = slots_[prop.index];
    if (prop.kind == PropertyKind::Object && prop.objectClass) {
      slot.object = prop.objectClass->create();
      adopt(*slot.object, prop);
    } else {
      slot.value = prop.initial;
    }
  }
}

TPersistent::~TPersistent() = default;

void TPersistent::adopt(TPersistent& child, const PropInfo& prop) {
  child.holder_ = this;
  child.holderProperty_ = &prop;
}

const PropInfo& TPersistent::property(std::string_view name) const {
  if (const PropInfo* prop = class_->findProperty(name)) return *prop;
  throw PropertyError("Class " + class_->name() + " has no property " + std::string(name));
}

const PropertyValue& TPersistent::value(const PropInfo& prop) const { return slots_.at(prop.index).value; }

void TPersistent::setValue(const PropInfo& prop, PropertyValue value) {
  Slot& slot = slots_.at(prop.index);
  if (slot.value == value) return;
  slot.value = std::move(value);
  changed(prop.name);
}

TPersistent* TPersistent::object(const PropInfo& prop) const { return slots_.at(prop.index).object.get(); }

std::vector<std::unique_ptr<TPersistent>>& TPersistent::items(const PropInfo& prop) {
  return slots_.at(prop.index).items;
}

const std::vector<std::unique_ptr<TPersistent>>& TPersistent::items(const PropInfo& prop) const {
  return slots_.at(prop.index).items;
}

TPersistent& TPersistent::addItem(const PropInfo& prop) {
  if (prop.kind != PropertyKind::Collection || !prop.objectClass)
    throw PropertyError("Property " + prop.name + " is not a collection");
  auto& list = slots_.at(prop.index).items;
  list.push_back(prop.objectClass->create());
  adopt(*list.back(), prop);
  changed(prop.name);
  return *list.back();
}

namespace {
template <typename T>
const T& typed(const TPersistent& self, std::string_view name) {
  const PropertyValue& v = self.value(self.property(name));
  if (const T* p = std::get_if<T>(&v)) return *p;
  throw PropertyError("Property " + std::string(name) + " of " + self.ClassName() + " holds another kind of value");
}
}  // namespace

std::int64_t TPersistent::ordinal(std::string_view name) const { return typed<std::int64_t>(*this, name); }
bool TPersistent::boolean(std::string_view name) const { return typed<bool>(*this, name); }
double TPersistent::number(std::string_view name) const { return typed<double>(*this, name); }
const std::string& TPersistent::text(std::string_view name) const { return typed<std::string>(*this, name); }
const StringList& TPersistent::lines(std::string_view name) const { return typed<StringList>(*this, name); }
SetValue TPersistent::set(std::string_view name) const { return typed<SetValue>(*this, name); }

const Bytes& TPersistent::bytes(std::string_view name) const {
  static const Bytes none;
  const PropertyValue& v = value(property(name));
  if (std::holds_alternative<std::monostate>(v)) return none;
  return typed<Bytes>(*this, name);
}

TPersistent& TPersistent::sub(std::string_view name) const {
  if (TPersistent* obj = object(property(name))) return *obj;
  throw PropertyError("Property " + std::string(name) + " of " + ClassName() + " is not an object");
}

TComponent* TPersistent::ownerComponent() { return holder_ ? holder_->ownerComponent() : nullptr; }

void TPersistent::changed(const std::string& path) {
  if (holder_) holder_->changed(holderProperty_->name + "." + path);
}

}  // namespace vn
