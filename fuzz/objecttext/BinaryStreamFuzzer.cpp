#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ObjectTextError.h"

// Hostile binary streams and resources: read, and what was read writes and reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool resource : {false, true}) {
    std::size_t position = 0;
    vn::ObjectNode tree;
    try {
      tree = resource ? vn::readBinaryResource(bytes, position) : vn::readBinaryStream(bytes, position);
    } catch (const vn::ObjectTextError&) {
      continue;
    }
    if (position > size) std::abort();
    std::string again;
    try {
      vn::writeBinaryStream(tree, again);
    } catch (const vn::ObjectTextError&) {
      continue;
    }
    std::size_t pos = 0;
    vn::readBinaryStream(again, pos);
    if (pos != again.size()) std::abort();
  }
  return 0;
}
