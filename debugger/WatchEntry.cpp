#include "debugger/WatchEntry.h"

namespace vn {

std::string watchExpression(std::string_view entry) {
  entry = entry.substr(0, entry.find(':'));
  // Blanks are spaces and control characters, as the trimming of the
  // platform's string library has it.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!entry.empty() && blank(entry.front())) entry.remove_prefix(1);
  while (!entry.empty() && blank(entry.back())) entry.remove_suffix(1);
  return std::string(entry);
}

std::string watchEntry(std::string_view expression, std::string_view value) {
  std::string entry(expression);
  entry += " : ";
  entry += value;
  return entry;
}

}  // namespace vn
