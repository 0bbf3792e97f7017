#pragma once

#include <string>

namespace vn {

// The chosen name with its extension replaced by ".vnf", or ".vnf" added when it
// has none. Only the last path element's extension counts ("a.b/c" gets ".vnf").
std::string withVnfExtension(const std::string& path);

// The start-up rule for the first command-line argument: its extension in upper
// case is ".VNF" and a file of that name exists.
bool isVnfFileArgument(const std::string& argument);

}  // namespace vn
