#pragma once

#include <vector>

#include "designer/objecttext/ObjectTree.h"

namespace vn {

// Takes an object block as a reader reads it, piece by piece and in the order
// of the input: an object's header, its properties, its children, its end. A
// large form is then never held as a whole tree on its way into components.
class ObjectSink {
 public:
  virtual ~ObjectSink() = default;
  // The header holds the flavor, name, class name, position and line; no
  // properties and no children.
  virtual void beginObject(const ObjectNode& header) = 0;
  // The property belongs to the object begun last. The reader fills the same
  // node again for the next property, so a sink may move its parts out.
  virtual void property(PropertyNode& prop) = 0;
  virtual void endObject() = 0;
};

// Collects the blocks into one tree.
class ObjectTreeBuilder : public ObjectSink {
 public:
  ObjectNode take() { return std::move(root_); }

  void beginObject(const ObjectNode& header) override;
  void property(PropertyNode& prop) override;
  void endObject() override;

 private:
  ObjectNode root_;
  // Each open block is the last child of the one before it, which takes no
  // other child while it is open: the pointers stay good.
  std::vector<ObjectNode*> open_;
};

}  // namespace vn
