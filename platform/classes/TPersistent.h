#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/ClassInfo.h"
#include "platform/classes/PropertyValue.h"

namespace vn {

class TComponent;

// An object with published properties. It holds only the values that were set
// since construction; every other property reads its class's construction value,
// so building an object costs little whatever the size of its class. Sub-objects
// (Font, Constraints) and collection items are owned by their holder; a change
// anywhere below a component is reported to that component as a dotted path
// ("Font.Color").
class TPersistent {
 public:
  explicit TPersistent(const ClassInfo& cls);
  virtual ~TPersistent();
  TPersistent(const TPersistent&) = delete;
  TPersistent& operator=(const TPersistent&) = delete;

  const ClassInfo& classInfo() const { return *class_; }
  const std::string& ClassName() const { return class_->name(); }

  // The property of that name; throws PropertyError when the class has none.
  const PropInfo& property(std::string_view name) const;

  const PropertyValue& value(const PropInfo& prop) const;
  // Stores the value and reports the change. Classes with setter rules override it.
  virtual void setValue(const PropInfo& prop, PropertyValue value);

  TPersistent* object(const PropInfo& prop) const;                         // kind Object
  std::vector<std::unique_ptr<TPersistent>>& items(const PropInfo& prop);  // kind Collection
  const std::vector<std::unique_ptr<TPersistent>>& items(const PropInfo& prop) const;
  TPersistent& addItem(const PropInfo& prop);  // a new collection item, reported as a change

  // Typed access by name for code that knows the class; throws PropertyError on
  // an unknown name or a value of another type.
  std::int64_t ordinal(std::string_view name) const;
  bool boolean(std::string_view name) const;
  double number(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  const StringList& lines(std::string_view name) const;
  const Bytes& bytes(std::string_view name) const;
  SetValue set(std::string_view name) const;
  TPersistent& sub(std::string_view name) const;
  void assign(std::string_view name, PropertyValue value) { setValue(property(name), std::move(value)); }

  // The component this object belongs to (itself for a component).
  virtual TComponent* ownerComponent();

 protected:
  // Called after a slot or a sub-object changed; forwards to the holder.
  virtual void changed(const std::string& path);

 private:
  using Items = std::vector<std::unique_ptr<TPersistent>>;
  // Values live in blocks of 4, 8, 16, ... entries that never move once made:
  // a reference that value() handed out stays good while other properties
  // change, and a dozen values take two allocations.
  struct ValueEntry {
    std::size_t index = 0;
    PropertyValue value;
  };
  struct ValueBlock {
    std::unique_ptr<ValueEntry[]> entries;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
  };
  struct SubObject {
    std::size_t index;
    std::unique_ptr<TPersistent> object;
  };
  struct Collection {
    std::size_t index;
    std::unique_ptr<Items> items;
  };
  void adopt(TPersistent& child, const PropInfo& prop);
  // The property of this object's class at that position (a descendant may
  // declare it again with another construction value).
  const PropInfo& own(const PropInfo& prop) const;
  PropertyValue* setEntry(std::size_t index) const;

  const ClassInfo* class_;
  std::vector<ValueBlock> values_;
  // Bit (index % 64) is set for every index that has an entry: most properties
  // have none, and a clear bit answers without a search.
  std::uint64_t setBits_ = 0;
  std::vector<SubObject> objects_;
  std::vector<Collection> collections_;
  TPersistent* holder_ = nullptr;
  const PropInfo* holderProperty_ = nullptr;
};

}  // namespace vn
