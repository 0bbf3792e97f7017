#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"

namespace {

[[noreturn]] void disagree(const char* what, const vn::ObjectTextError* error) {
  std::fprintf(stderr, "%s%s%s\n", what, error ? ": " : "", error ? error->what() : "");
  std::abort();
}

vn::ObjectNode read(std::string_view bytes, std::size_t& position, bool resource) {
  return resource ? vn::readBinaryResource(bytes, position) : vn::readBinaryStream(bytes, position);
}

std::string write(const vn::ObjectNode& tree, bool resource) {
  std::string out;
  if (resource)
    vn::writeBinaryResource(tree, out);
  else
    vn::writeBinaryStream(tree, out);
  return out;
}

// What the writer writes reads back whole, and writing that again gives the same bytes.
void checkWrittenForm(const vn::ObjectNode& tree, bool resource) {
  std::string once;
  try {
    once = write(tree, resource);
  } catch (const vn::ObjectTextError&) {
    return;  // a value too large for the stream
  }
  std::size_t position = 0;
  vn::ObjectNode back;
  try {
    back = read(once, position, resource);
  } catch (const vn::ObjectTextError& e) {
    disagree("written bytes do not read back", &e);
  }
  if (position != once.size()) disagree("written bytes read back only in part", nullptr);
  if (write(back, resource) != once) disagree("bytes read back write differently", nullptr);
}

// As object text (what converting to text does): the text reads back and is a fixed point.
void checkText(const vn::ObjectNode& tree) {
  std::string text;
  try {
    text = vn::writeObjectText(tree);
  } catch (const vn::ObjectTextError&) {
    return;  // names that are not identifiers, NaNs: refused with a message
  }
  try {
    if (vn::writeObjectText(vn::readObjectText(text)) != text) disagree("text read back writes differently", nullptr);
  } catch (const vn::ObjectTextError& e) {
    disagree("written text does not read back", &e);
  }
}

}  // namespace

// Hostile binary streams and resources: what the reader takes, the writer writes readably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool resource : {false, true}) {
    std::size_t position = 0;
    vn::ObjectNode tree;
    try {
      tree = read(bytes, position, resource);
    } catch (const vn::ObjectTextError&) {
      continue;
    }
    if (position > size) std::abort();
    checkWrittenForm(tree, resource);
    checkText(tree);
  }
  return 0;
}
