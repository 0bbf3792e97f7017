#pragma once

#include <stdexcept>
#include <string>

namespace vn {

// A property that does not exist, or a value of the wrong type for it.
class PropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vn
