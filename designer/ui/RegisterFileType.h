#pragma once

#include <string>

namespace vn {

// Writes the ".vnf" file-type keys below HKEY_CLASSES_ROOT. The program file
// named there is always "VNIDE.exe" in the given program directory, which ends
// with its path delimiter. Every step is tried; failures are ignored.
void RegisterFileType(const std::string& programDirectory);

}  // namespace vn
