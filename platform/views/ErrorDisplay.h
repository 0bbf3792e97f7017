#pragma once

#include <functional>
#include <string>

namespace vn {

// Where errors raised while a control handles the user's input go (the
// application's error display). Without a handler they are dropped.
void setErrorDisplay(std::function<void(const std::string&)> display);
void showError(const std::string& message);

}  // namespace vn
