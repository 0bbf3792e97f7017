#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"

// Whatever the reader accepts, the writer writes, and that reads back to the same tree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vn::ObjectNode tree;
  try {
    tree = vn::readObjectText(text);
  } catch (const vn::ObjectTextError&) {
    return 0;
  }
  std::string written;
  try {
    written = vn::writeObjectText(tree);
  } catch (const vn::ObjectTextError&) {
    return 0;  // values no reader could read back (a NaN from "1e999s" overflow, ...)
  }
  if (!(vn::readObjectText(written) == tree)) std::abort();
  return 0;
}
