/*
 * Stores an object's published property values, plus the sub-objects and collection items it
 * holds. The constructor makes a sub-object for each Object property that has a class and links it
 * to this holder with adopt. setValue files a differing value into a chain of blocks and reports
 * it through changed. changed climbs the holder links, prefixing each property name, until a
 * component's override receives the dotted path. value and the typed getters read a set entry
 * first, or else the class's construction value.
 */
#include "platform/classes/TPersistent.h"

#include "platform/classes/PropertyError.h"
#include "platform/classes/TComponent.h"

namespace vn {

TPersistent::TPersistent(const ClassInfo& cls) : class_(&cls) {
  // Counted first so objects_ is reserved to its exact size and never reallocates while the loop
  // below fills it.
  std::size_t subObjects = 0;
  for (const PropInfo& prop : cls.properties()) subObjects += prop.kind == PropertyKind::Object && prop.objectClass;
  objects_.reserve(subObjects);
  for (const PropInfo& prop : cls.properties())
    if (prop.kind == PropertyKind::Object && prop.objectClass) {
      // An Object property without an objectClass gets no sub-object, so object() returns nullptr
      // for it and sub() throws.
      objects_.push_back({prop.index, prop.objectClass->create()});
      adopt(*objects_.back().object, prop);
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

const PropInfo& TPersistent::own(const PropInfo& prop) const {
  const auto& table = class_->properties();
  // The position, not the name, picks the entry: a PropInfo from an ancestor class resolves to
  // this class's entry at the same index, with that entry's own initial value.
  if (prop.index >= table.size()) throw PropertyError("Class " + class_->name() + " has no property " + prop.name);
  return table[prop.index];
}

PropertyValue* TPersistent::setEntry(std::size_t index) const {
  // A clear bit proves there is no entry. A set bit may belong to another index with the same
  // remainder (3 and 67 share bit 3), so the blocks are still searched.
  if (!(setBits_ >> (index % 64) & 1u)) return nullptr;
  for (const ValueBlock& block : values_)
    for (std::uint32_t i = 0; i < block.size; ++i)
      if (block.entries[i].index == index) return &block.entries[i].value;
  return nullptr;
}

const PropertyValue& TPersistent::value(const PropInfo& prop) const {
  const PropInfo& mine = own(prop);
  if (const PropertyValue* set = setEntry(mine.index)) return *set;
  return mine.initial;
}

void TPersistent::setValue(const PropInfo& prop, PropertyValue value) {
  const PropInfo& mine = own(prop);
  if (PropertyValue* set = setEntry(mine.index)) {
    // Storing an equal value neither writes nor reports, so changed fires only on a real
    // difference. A value equal to the construction value gets no new entry.
    if (*set == value) return;
    *set = std::move(value);
  } else {
    if (mine.initial == value) return;
    if (values_.empty() || values_.back().size == values_.back().capacity) {
      // Capacities double from block to block (4, then 8, then 16), so the thirteenth distinct
      // value opens a third block of 16.
      const std::uint32_t capacity = values_.empty() ? 4 : values_.back().capacity * 2;
      if (values_.empty()) values_.reserve(2);
      values_.push_back({std::make_unique<ValueEntry[]>(capacity), 0, capacity});
    }
    ValueBlock& block = values_.back();
    block.entries[block.size] = {mine.index, std::move(value)};
    ++block.size;
    setBits_ |= std::uint64_t{1} << (mine.index % 64);
  }
  changed(prop.name);
}

TPersistent* TPersistent::object(const PropInfo& prop) const {
  const std::size_t index = own(prop).index;
  for (const SubObject& sub : objects_)
    if (sub.index == index) return sub.object.get();
  return nullptr;
}

std::vector<std::unique_ptr<TPersistent>>& TPersistent::items(const PropInfo& prop) {
  const std::size_t index = own(prop).index;
  for (Collection& c : collections_)
    if (c.index == index) return *c.items;
  // The list is made on the first mutable access, so an untouched collection costs no allocation;
  // the const overload never creates one.
  collections_.push_back({index, std::make_unique<Items>()});
  return *collections_.back().items;
}

const std::vector<std::unique_ptr<TPersistent>>& TPersistent::items(const PropInfo& prop) const {
  static const Items none;
  const std::size_t index = own(prop).index;
  for (const Collection& c : collections_)
    if (c.index == index) return *c.items;
  return none;
}

TPersistent& TPersistent::addItem(const PropInfo& prop) {
  if (prop.kind != PropertyKind::Collection || !prop.objectClass)
    throw PropertyError("Property " + prop.name + " is not a collection");
  Items& list = items(prop);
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
  // A value holding monostate reads as the shared empty Bytes instead of failing the type check in
  // typed.
  if (std::holds_alternative<std::monostate>(v)) return none;
  return typed<Bytes>(*this, name);
}

TPersistent& TPersistent::sub(std::string_view name) const {
  if (TPersistent* obj = object(property(name))) return *obj;
  throw PropertyError("Property " + std::string(name) + " of " + ClassName() + " is not an object");
}

// Climbs the holder links until a class that overrides this, such as TComponent returning itself,
// answers; an object with no holder gives nullptr.
TComponent* TPersistent::ownerComponent() { return holder_ ? holder_->ownerComponent() : nullptr; }

void TPersistent::changed(const std::string& path) {
  // Each level adds its own property name, so Color changed in a Font held by a component reaches
  // the component as Font.Color.
  if (holder_) holder_->changed(holderProperty_->name + "." + path);
}

}  // namespace vn
