#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

class TControl;

// How the design surface turns controls into clipboard data and back; the
// program supplies it with its own stream formats.
class ComponentStreamer {
 public:
  virtual ~ComponentStreamer() = default;
  // One binary component stream per control, one after the other.
  virtual std::string binaryOf(const std::vector<TControl*>& controls) = 0;
  // The same controls as object text, one block after the other.
  virtual std::string textOf(const std::vector<TControl*>& controls) = 0;
  // New controls, each owning the controls inside it. Throw an exception whose
  // message says what is wrong with the data.
  virtual std::vector<std::unique_ptr<TControl>> fromBinary(std::string_view data) = 0;
  virtual std::vector<std::unique_ptr<TControl>> fromText(std::string_view text) = 0;
};

}  // namespace vn
