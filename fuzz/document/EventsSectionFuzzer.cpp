#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/document/EventsSection.h"

// Parses any text as the part of a form file after the object text. Whatever
// bindings come out must come out again, unchanged and in order, after they are
// written and read back; except an event type that itself starts with "(", which
// the line format cannot tell from its own opening parenthesis.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<vn::EventBindingLine> bindings = vn::parseEventsSection(text);
  for (std::string_view line : vn::splitSectionLines(text)) vn::parseBindingLine(line);
  std::erase_if(bindings, [](const vn::EventBindingLine& b) { return b.eventType.starts_with('('); });

  std::string image;
  vn::appendEventsSection(image, bindings);
  if (vn::parseEventsSection(image) != bindings) std::abort();
  return 0;
}
