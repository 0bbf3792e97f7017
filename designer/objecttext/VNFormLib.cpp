/*
 * Reads a form from object text or binary data and writes components back out as either format.
 * loadForm first streams object text into a ComponentBuilder rooted at a fresh TForm. If that
 * throws, it parses from where the text stopped, first as a binary resource and then as a binary
 * stream, and builds the components from the parsed tree. built turns any exception raised while
 * building into an ObjectTextError at a byte offset of `data`. ComponentToStream appends to a
 * string and rolls it back on failure.
 */
#include "designer/objecttext/VNFormLib.h"

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/TForm.h"

namespace vn {

namespace {

// Ownership moves to a TForm pointer only after the cast succeeded; when the cast fails, `object`
// still owns the instance and deletes it as the exception unwinds.
std::unique_ptr<TForm> newForm() {
  std::unique_ptr<TPersistent> object = TFormClass().create();
  auto* form = dynamic_cast<TForm*>(object.get());
  if (!form) throw ObjectTextError(0, "TForm cannot be created");
  object.release();
  return std::unique_ptr<TForm>(form);
}

// Any fault of building a form becomes an ObjectTextError at `offset`.
template <typename F>
std::unique_ptr<TForm> built(std::size_t offset, F&& build) {
  try {
    return build();
  } catch (const ObjectTextError& e) {
    // The inner error's line is kept, but its offset is replaced by the caller's.
    throw ObjectTextError(e.line(), e.message(), offset);
  } catch (const std::exception& e) {
    throw ObjectTextError(0, e.what(), offset);
  }
}

// Builds the form of a tree.
std::unique_ptr<TForm> formOf(const ObjectNode& tree, const ClassRegistry& classes, std::size_t offset) {
  return built(offset, [&] {
    std::unique_ptr<TForm> form = newForm();
    treeToComponents(tree, *form, classes);
    return form;
  });
}

// Every byte up to 32 counts as blank, so tabs, CR, LF and other control bytes are skipped too:
// with data "  X" and pos 0 the result is 2.
std::size_t skipBlanks(std::string_view data, std::size_t pos) {
  while (pos < data.size() && static_cast<unsigned char>(data[pos]) <= 32) ++pos;
  return pos;
}

// A rest shorter than the marker yields a shorter substring and so compares false.
bool isResource(std::string_view rest) { return rest.substr(0, 2) == "\xFF\x0A"; }
bool isStream(std::string_view rest) { return rest.substr(0, 4) == "TPF0"; }

}  // namespace

FormLoad loadForm(std::string_view data, std::size_t& position, ClassRegistry& classes) {
  classes.RegisterClass(TFormClass());
  // A position past the end is clamped, so substr cannot throw and the reader gets an empty view.
  std::size_t start = std::min(position, data.size());
  std::size_t stopped = start;
  FormLoad result;
  try {
    // Components are built while the text is read: the tree of a large form
    // is never held whole.
    ObjectTextReader reader(data.substr(start));
    std::unique_ptr<TForm> form = newForm();
    ComponentBuilder builder(*form, classes);
    reader.readObject(builder);
    // The reader counts within the substring, so start is added to get an offset into `data`.
    stopped = start + reader.position();
    result.form = built(stopped, [&] {
      builder.finish();
      return std::move(form);
    });
    position = skipBlanks(data, stopped);
    return result;
  } catch (const ObjectTextError& e) {
    // When the reader itself failed, stopped is still start and the error's offset within the
    // substring places the failure. When finish failed, stopped already holds the end of the text.
    if (stopped == start) stopped = start + e.offset();
    result.error = e;
  }
  std::string_view rest = data.substr(stopped);
  // A binary error replaces the text's only when the bytes at stopped begin with that format's
  // marker: for a rest starting "TPF0", a failed stream read reports the stream's error.
  auto tryBinary = [&](bool resource) {
    std::size_t pos = stopped;
    try {
      ObjectNode tree = resource ? readBinaryResource(data, pos) : readBinaryStream(data, pos);
      result.form = formOf(tree, classes, pos);
      result.error.reset();
      // On success the text error is dropped. On failure position is left untouched, because an
      // exception skips this line.
      position = skipBlanks(data, pos);
      return true;
    } catch (const ObjectTextError& e) {
      if (resource ? isResource(rest) : isStream(rest)) result.error = e;
      return false;
    }
  };
  if (tryBinary(true) || tryBinary(false)) return result;
  return result;
}

std::unique_ptr<TForm> StreamToForm(std::string_view data, std::size_t& position, ClassRegistry& classes) {
  return loadForm(data, position, classes).form;
}

bool ComponentToStream(const TComponent& component, std::string& out, bool asText) {
  // Anything appended before a failure is cut off again, leaving the caller's earlier content
  // intact.
  const std::size_t before = out.size();
  try {
    if (asText) {
      ObjectTextOutput text(out);
      componentToSink(component, text);
    } else {
      // The binary path builds the whole tree before writing, while the text path writes through
      // the sink as it walks.
      writeBinaryResource(componentToTree(component), out);
    }
    return true;
  } catch (const std::exception&) {
    out.resize(before);
    return false;
  }
}

}  // namespace vn
