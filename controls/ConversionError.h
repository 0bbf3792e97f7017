#pragma once

#include <stdexcept>
#include <string>

namespace vn {

// A text that does not convert to the number an operation needs. what() is the user-facing
// German message in cp1252 bytes, ready for the application's error display.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vn
