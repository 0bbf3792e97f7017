#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace vn {

// A fault in an object text, a binary component stream or in what they describe.
// what() reads "line 7: expected '=' but found 'Caption'"; without a line
// (binary input) it is the message alone. offset is the byte where reading
// stopped, relative to the start of the input.
class ObjectTextError : public std::runtime_error {
 public:
  ObjectTextError(int line, std::string message, std::size_t offset = 0)
      : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
        line_(line),
        message_(std::move(message)),
        offset_(offset) {}

  int line() const { return line_; }
  const std::string& message() const { return message_; }
  std::size_t offset() const { return offset_; }

 private:
  int line_;
  std::string message_;
  std::size_t offset_;
};

}  // namespace vn
