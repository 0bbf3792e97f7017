#include <cstdint>
#include <cstdlib>
#include <set>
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
  // Such a binding comes back with its type changed (one "(" less) or not at
  // all, so it is left out on both sides, found by its component and event.
  std::set<std::pair<std::string, std::string>> unwritable;
  for (const vn::EventBindingLine& b : before)
    if (b.eventType.starts_with('(')) unwritable.emplace(b.componentName, b.eventName);
  auto isUnwritable = [&](const vn::EventBindingLine& b) {
    return unwritable.contains({b.componentName, b.eventName});
  };
  std::erase_if(before, isUnwritable);
  std::erase_if(after, isUnwritable);
  if (before != after) std::abort();
  return 0;
}
