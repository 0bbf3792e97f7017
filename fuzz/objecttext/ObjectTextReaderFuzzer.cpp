#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"

// Whatever the reader accepts, the writer writes, and writing is then a fixed
// point: reading the written text and writing it again gives the same text.
// (The tree itself may change once: a float that needs more than the 16
// significant digits the format keeps is rounded by the first write.)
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
  if (vn::writeObjectText(vn::readObjectText(written)) != written) std::abort();
  return 0;
}
