/*
 * Derives form file names and checks start-up arguments. Both look for an extension only after the
 * last '/', through `extensionStart`.
 */
#include "designer/ui/VnfFileName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vn {

namespace {

// The position of the extension's point, or npos when the last element has none.
std::string::size_type extensionStart(const std::string& path) {
  auto dot = path.find_last_of('.');
  auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
  // 3, so there is no extension. Only '/' counts as a separator.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
  return dot;
}

}  // namespace

// With npos, `substr` keeps the whole path: "a" becomes "a.vnf" and "a.txt" becomes "a.vnf".
std::string withVnfExtension(const std::string& path) { return path.substr(0, extensionStart(path)) + ".vnf"; }

bool isVnfFileArgument(const std::string& argument) {
  auto dot = extensionStart(argument);
  if (dot == std::string::npos) return false;
  std::string extension = argument.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  std::error_code ec;
  // The error_code overload reports a failed check as false instead of throwing.
  return extension == ".VNF" && std::filesystem::is_regular_file(argument, ec);
}

}  // namespace vn
