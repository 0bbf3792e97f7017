#pragma once

#include <string>

#include "designer/objecttext/ObjectSink.h"
#include "designer/objecttext/ObjectTree.h"

namespace vn {

// Writes an object tree as object text: CR LF line ends, two spaces per level,
// the string rule with its 64-character lines, fixed and general floats, sets,
// lists, collections and binary data. Appends to `out`. Throws ObjectTextError
// for a value no reader could read back (a NaN, a name that is not an identifier).
void writeObjectText(const ObjectNode& root, std::string& out);
std::string writeObjectText(const ObjectNode& root);

// Writes the blocks as they come, as writeObjectText does; appends to `out`.
class ObjectTextOutput : public ObjectSink {
 public:
  explicit ObjectTextOutput(std::string& out) : out_(out) {}

  void beginObject(const ObjectNode& header) override;
  void property(PropertyNode& prop) override;
  void endObject() override;

 private:
  std::string& out_;
  int level_ = 0;  // of the block begun next
};

}  // namespace vn
