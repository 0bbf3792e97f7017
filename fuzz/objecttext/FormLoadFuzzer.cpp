#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

// Through to components: any input loads or fails cleanly, and a loaded form saves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vn::ClassRegistry classes;
  vn::registerStdClasses(classes);
  std::size_t position = 0;
  vn::FormLoad load = vn::loadForm(bytes, position, classes);
  if (!load.form) {
    if (!load.error) std::abort();
    return 0;
  }
  if (position > size) std::abort();
  std::string text;
  vn::ComponentToStream(*load.form, text, true);
  return 0;
}
