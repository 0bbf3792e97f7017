/*
 * Normalises script bytes by cutting at the first zero byte and rewriting every line end, the last
 * included, as CR LF.
 */
#include "debugger/ScriptText.h"

namespace vn {

std::string joinScriptLines(std::string_view fileBytes) {
  if (const auto zero = fileBytes.find('\0'); zero != std::string_view::npos) fileBytes = fileBytes.substr(0, zero);
  std::string text;
  text.reserve(fileBytes.size() + 2);
  std::size_t i = 0;
  while (i < fileBytes.size()) {
    const std::size_t end = fileBytes.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      text.append(fileBytes.substr(i));
      text += "\r\n";
      break;
    }
    text.append(fileBytes.substr(i, end - i));
    text += "\r\n";
    i = end + 1;
    // A CR directly followed by LF counts as one break, so "a\r\nb" gives "a\r\nb\r\n", not an
    // extra empty line.
    if (fileBytes[end] == '\r' && i < fileBytes.size() && fileBytes[i] == '\n') ++i;
  }
  return text;
}

}  // namespace vn
