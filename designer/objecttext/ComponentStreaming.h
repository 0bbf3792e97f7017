#pragma once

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

// Builds the components of a tree into `root`, which stands for the tree's root
// object whatever class the tree names. Children are created by class name
// through `classes`, owned by `root` and parented by their enclosing object.
// Every component gets Loaded() once the whole tree is read. Throws
// ObjectTextError naming the line for an unknown class or property, a value of
// the wrong kind, a duplicate name or an event binding (a design form has no
// methods to bind to).
void treeToComponents(const ObjectNode& tree, TComponent& root, const ClassRegistry& classes);

}  // namespace vn
