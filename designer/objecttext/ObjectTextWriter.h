#pragma once

#include <string>

#include "designer/objecttext/ObjectTree.h"

namespace vn {

// Writes an object tree as object text: CR LF line ends, two spaces per level,
// the string rule with its 64-character lines, fixed and general floats, sets,
// lists, collections and binary data. Appends to `out`. Throws ObjectTextError
// for a value no reader could read back (a NaN, a name that is not an identifier).
void writeObjectText(const ObjectNode& root, std::string& out);
std::string writeObjectText(const ObjectNode& root);

}  // namespace vn
