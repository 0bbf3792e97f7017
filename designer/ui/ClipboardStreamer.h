#pragma once

#include "platform/classes/ClassRegistry.h"
#include "platform/designsurface/ComponentStreamer.h"

namespace vn {

// The design surface's clipboard data in the designer's stream formats: binary
// component streams, and object text as in a form file, of the palette classes.
class ClipboardStreamer : public ComponentStreamer {
 public:
  ClipboardStreamer();
  std::string binaryOf(const std::vector<TControl*>& controls) override;
  std::string textOf(const std::vector<TControl*>& controls) override;
  std::vector<std::unique_ptr<TControl>> fromBinary(std::string_view data) override;
  std::vector<std::unique_ptr<TControl>> fromText(std::string_view text) override;

 private:
  ClassRegistry classes_;
};

}  // namespace vn
