/*
 * Clipboard transfer of controls. The writers turn each control into a tree and append one binary
 * stream or one text block per control. The readers loop over the input, reading one object at a
 * time, and controlOf builds a new control of the named class from each tree. The text reader
 * gives each block its own ObjectTextReader, then shifts error lines by the newlines counted in
 * the blocks it has already consumed.
 */
#include "designer/objecttext/ControlStreams.h"

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/TControl.h"

namespace vn {

namespace {

// Rejects classes that are unknown, abstract or not controls. Only after the isControl check is
// the created TPersistent cast to TControl. The name is set before the tree's contents are built
// into the control.
std::unique_ptr<TControl> controlOf(const ObjectNode& tree, const ClassRegistry& classes) {
  const ClassInfo* cls = classes.FindClass(tree.className);
  if (!cls || cls->isAbstract() || !cls->traits().isControl)
    throw ObjectTextError(tree.line, "class " + tree.className + " is not a control class");
  std::unique_ptr<TPersistent> made = cls->create();
  std::unique_ptr<TControl> control(static_cast<TControl*>(made.release()));
  control->SetName(tree.name);
  treeToComponents(tree, *control, classes);
  return control;
}

// Every byte up to 32 counts as blank, which covers spaces, tabs and line breaks.
std::size_t skipBlanks(std::string_view data, std::size_t pos) {
  while (pos < data.size() && static_cast<unsigned char>(data[pos]) <= 32) ++pos;
  return pos;
}

}  // namespace

std::string controlsToBinary(const std::vector<TControl*>& controls) {
  std::string out;
  for (const TControl* c : controls) writeBinaryStream(componentToTree(*c), out);
  return out;
}

std::string controlsToText(const std::vector<TControl*>& controls) {
  std::string out;
  for (const TControl* c : controls) writeObjectText(componentToTree(*c), out);
  return out;
}

std::vector<std::unique_ptr<TControl>> controlsFromBinary(std::string_view data, const ClassRegistry& classes) {
  std::vector<std::unique_ptr<TControl>> result;
  std::size_t pos = 0;
  while (pos < data.size()) result.push_back(controlOf(readBinaryStream(data, pos), classes));
  if (result.empty()) throw ObjectTextError(0, "no control in the data");
  return result;
}

std::vector<std::unique_ptr<TControl>> controlsFromText(std::string_view text, const ClassRegistry& classes) {
  std::vector<std::unique_ptr<TControl>> result;
  std::size_t pos = skipBlanks(text, 0);
  int linesBefore = 0;
  while (pos < text.size()) {
    // Each reader sees only the rest of the text, so its lines and positions count from the start
    // of its own block.
    ObjectTextReader reader(text.substr(pos));
    ObjectNode tree;
    try {
      tree = reader.readObject();
      result.push_back(controlOf(tree, classes));
    } catch (const ObjectTextError& e) {
      // Lines count from the start of the whole text, not of the block.
      throw ObjectTextError(e.line() > 0 ? e.line() + linesBefore : 0, e.message());
    }
    // Newlines inside the part this reader consumed are added to linesBefore, for use by the next
    // block's errors.
    for (std::size_t i = pos; i < pos + reader.position(); ++i)
      if (text[i] == '\n') ++linesBefore;
    pos = skipBlanks(text, pos + reader.position());
  }
  if (result.empty()) throw ObjectTextError(0, "no control in the text");
  return result;
}

}  // namespace vn
