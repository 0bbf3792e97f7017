#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/os/RegFileFormat.h"

// The registry files live in the user's folder, where anything may end up in
// them. Whatever parses must write back into text that parses to the same tree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto tree = vn::parseRegistryFile(vn::HKEY_CURRENT_USER, text);
  if (!tree) return 0;
  const std::string written = vn::formatRegistryFile(vn::HKEY_CURRENT_USER, *tree);
  const auto reread = vn::parseRegistryFile(vn::HKEY_CURRENT_USER, written);
  if (!reread || vn::formatRegistryFile(vn::HKEY_CURRENT_USER, *reread) != written) std::abort();
  return 0;
}
