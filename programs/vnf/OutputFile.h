#pragma once

#include <string>
#include <string_view>

namespace vn {

// Whether two paths name the same file (also when the second does not exist yet).
bool sameFile(const std::string& a, const std::string& b);

// Writes a command's result to `output` through the atomic writer every save
// uses, or to standard output when `output` is empty. Refuses to write over
// `input`. Reports a failure on standard error and returns the exit code.
int writeOutput(const std::string& input, const std::string& output, std::string_view bytes);

}  // namespace vn
