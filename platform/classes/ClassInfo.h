#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classes/PropInfo.h"
#include "platform/classes/TextCompare.h"

namespace vn {

class TPersistent;

// What a class is, beyond its properties.
struct ClassTraits {
  bool isComponent = false;      // has a name and an owner
  bool isControl = false;        // has a parent and a position
  bool isWindowed = false;       // a windowed control (written after the window-less ones)
  bool acceptsControls = false;  // may parent other controls (forms, panels, group boxes)
};

using ClassFactory = std::unique_ptr<TPersistent> (*)(const ClassInfo&);

// A class: its name, its ancestor, and its published properties in declaration
// order with the inherited ones first. A property declared again by a descendant
// keeps its ancestor's position and takes the new declaration's details.
class ClassInfo {
 public:
  // `constructionFactory` builds the object whose values count as the class's
  // construction values, when that is not what `factory` builds (a class whose
  // factory also applies a resource on top of construction).
  ClassInfo(std::string name, const ClassInfo* parent, std::vector<PropInfo> ownProperties, ClassTraits traits,
            ClassFactory factory, ClassFactory constructionFactory = nullptr);
  ~ClassInfo();
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& name() const { return name_; }
  const ClassInfo* parent() const { return parent_; }
  const ClassTraits& traits() const { return traits_; }
  const std::vector<PropInfo>& properties() const { return properties_; }

  // Case-insensitive, as the language compares identifiers.
  const PropInfo* findProperty(std::string_view name) const;
  bool inheritsFrom(const ClassInfo& ancestor) const;  // true for the class itself
  bool inheritsFrom(std::string_view ancestorName) const;
  bool isAbstract() const { return factory_ == nullptr; }

  // A new instance; the caller owns it. Throws for a class without factory.
  std::unique_ptr<TPersistent> create() const;

  // An instance as constructed, built once on first use and never changed: the
  // values a reader starts from before it assigns the lines of a file. nullptr
  // for an abstract class.
  const TPersistent* prototype() const;

 private:
  std::string name_;
  const ClassInfo* parent_;
  std::vector<PropInfo> properties_;
  // Property positions by name: lookups run for every value read and written.
  std::unordered_map<std::string_view, std::size_t, SameTextHash, SameTextEqual> index_;
  ClassTraits traits_;
  ClassFactory factory_;
  ClassFactory constructionFactory_;
  mutable std::once_flag prototypeOnce_;
  mutable std::unique_ptr<TPersistent> prototype_;  // last: freed while the table is still whole
};

}  // namespace vn
