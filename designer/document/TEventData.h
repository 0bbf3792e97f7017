#pragma once

#include <string>

namespace vn {

// One binding of an event of a component to a handler procedure of the script.
// The handler is kept exactly as the user typed it.
struct TEventData {
  std::string EventName;  // "OnClick"
  std::string Handler;    // "Button1Click"
  std::string EventType;  // "TNotifyEvent"
};

}  // namespace vn
