/*
 * Collects sink events into one tree. The first object begun becomes root_, each later one becomes
 * a new last child of the innermost open object, and properties are moved into that innermost
 * object.
 */
#include "designer/objecttext/ObjectSink.h"

namespace vn {

void ObjectTreeBuilder::beginObject(const ObjectNode& header) {
  ObjectNode& node = open_.empty() ? root_ : open_.back()->children.emplace_back();
  node.flavor = header.flavor;
  node.name = header.name;
  node.className = header.className;
  node.position = header.position;
  node.line = header.line;
  open_.push_back(&node);
}

void ObjectTreeBuilder::property(PropertyNode& prop) { open_.back()->properties.push_back(std::move(prop)); }

void ObjectTreeBuilder::endObject() { open_.pop_back(); }

}  // namespace vn
