#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/PropInfo.h"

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
  ClassInfo(std::string name, const ClassInfo* parent, std::vector<PropInfo> ownProperties, ClassTraits traits,
            ClassFactory factory);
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

 private:
  std::string name_;
  const ClassInfo* parent_;
  std::vector<PropInfo> properties_;
  ClassTraits traits_;
  ClassFactory factory_;
};

}  // namespace vn
