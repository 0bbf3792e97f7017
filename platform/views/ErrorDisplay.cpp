/*
 * Keeps one process-wide error handler in a function-local static. showError passes each message
 * to it, or drops the message when no handler is set.
 */
#include "platform/views/ErrorDisplay.h"

namespace vn {

namespace {
std::function<void(const std::string&)>& display() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void setErrorDisplay(std::function<void(const std::string&)> handler) { display() = std::move(handler); }

void showError(const std::string& message) {
  if (display()) display()(message);
}

}  // namespace vn
