/*
 * Connects the design surface's clipboard interface to the designer's stream helpers, forwarding
 * each call to the matching controls-to or from-binary or text function.
 */
#include "designer/ui/ClipboardStreamer.h"

#include "designer/objecttext/ControlStreams.h"
#include "platform/classes/TControl.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {

// Reading needs the standard control classes, so they are registered once here into the registry
// both readers share.
ClipboardStreamer::ClipboardStreamer() { registerStdClasses(classes_); }

std::string ClipboardStreamer::binaryOf(const std::vector<TControl*>& controls) { return controlsToBinary(controls); }

std::string ClipboardStreamer::textOf(const std::vector<TControl*>& controls) { return controlsToText(controls); }

std::vector<std::unique_ptr<TControl>> ClipboardStreamer::fromBinary(std::string_view data) {
  return controlsFromBinary(data, classes_);
}

std::vector<std::unique_ptr<TControl>> ClipboardStreamer::fromText(std::string_view text) {
  return controlsFromText(text, classes_);
}

}  // namespace vn
