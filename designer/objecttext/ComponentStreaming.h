#pragma once

#include <exception>
#include <vector>

#include "designer/objecttext/ObjectSink.h"
#include "designer/objecttext/ObjectTree.h"

namespace vn {

class ClassRegistry;
class TComponent;

// The object tree of a component and everything below it: each object's stored
// values (colours, cursors and character sets by name where they have one,
// enumerations and sets by name) and its child controls, window-less first;
// components of the root that are not controls come before its controls.
// Throws ObjectTextError for a value that has no spelling.
ObjectNode componentToTree(const TComponent& root);

// The same, handed to `sink` object by object (ObjectTextOutput writes the
// text straight away); throws as componentToTree does.
void componentToSink(const TComponent& root, ObjectSink& sink);

// Builds the components of a tree into `root`, which stands for the tree's root
// object whatever class the tree names. Children are created by class name
// through `classes`, owned by `root` and parented by their enclosing object.
// Every component gets Loaded() once the whole tree is read. Throws
// ObjectTextError naming the line for an unknown class or property, a value of
// the wrong kind, a duplicate name or an event binding (a design form has no
// methods to bind to).
void treeToComponents(const ObjectNode& tree, TComponent& root, const ClassRegistry& classes);

// Builds components as treeToComponents does, from an object block handed over
// piece by piece (ObjectTextReader::readObject(sink)). The first fault stops
// the building; the reader goes on, so that a fault of the text itself further
// on is still the one reported, and finish() then throws the building fault.
class ComponentBuilder : public ObjectSink {
 public:
  ComponentBuilder(TComponent& root, const ClassRegistry& classes);
  ~ComponentBuilder() override;

  void beginObject(const ObjectNode& header) override;
  void property(PropertyNode& prop) override;
  void endObject() override;

  // The whole block of a tree.
  void walk(const ObjectNode& node);
  // Throws the fault that stopped the building, if any.
  void finish() const;

 private:
  void apply(const PropertyNode& prop);
  TComponent& rootObject(const ObjectNode& header);
  TComponent& component(const ObjectNode& header, TComponent& enclosing);

  TComponent& root_;
  const ClassRegistry& classes_;
  std::vector<TComponent*> open_;    // the objects begun and not ended, innermost last
  std::vector<TComponent*> loaded_;  // every component built, told Loaded() at the end
  std::exception_ptr fault_;
};

}  // namespace vn
