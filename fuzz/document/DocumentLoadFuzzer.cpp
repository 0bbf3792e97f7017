#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/document/ScriptFormDocument.h"

// Loads any bytes as a form file. A document that loads and saves must load
// again from what it saved, with the same bindings in the same order (event
// types starting with "(" aside, which the line format cannot carry).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;
  static vn::ScriptFormDocument document;
  if (!document.LoadFileImage(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  std::optional<std::string> image = document.BuildFileImage();
  if (!image) return 0;
  std::vector<vn::EventBindingLine> before = document.Bindings();
  if (!document.LoadFileImage(*image)) std::abort();
  std::vector<vn::EventBindingLine> after = document.Bindings();
  auto unwritable = [](const vn::EventBindingLine& b) { return b.eventType.starts_with('('); };
  std::erase_if(before, unwritable);
  std::erase_if(after, unwritable);
  if (before != after) std::abort();
  return 0;
}
