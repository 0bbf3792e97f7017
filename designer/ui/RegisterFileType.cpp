/*
 * Associates the .vnf extension with the program under HKEY_CLASSES_ROOT. The extension key names
 * a file type, and that type's icon and open command both point at the program file.
 */
#include "designer/ui/RegisterFileType.h"

#include "shared/KRLib.h"

namespace vn {

void RegisterFileType(const std::string& programDirectory) {
  const std::string program = programDirectory + "VNIDE.exe";
  try {
    CreateRegKey(HKEY_CLASSES_ROOT, ".vnf");
    WriteRegString(HKEY_CLASSES_ROOT, ".vnf", "", "Varnel Form");
    CreateRegKey(HKEY_CLASSES_ROOT, "Varnel Form");
    WriteRegString(HKEY_CLASSES_ROOT, "Varnel Form", "", "Varnel Form");
    CreateRegKey(HKEY_CLASSES_ROOT, "Varnel Form\\DefaultIcon");
    // The number after the comma picks the icon by its index among the program file's icons.
    WriteRegString(HKEY_CLASSES_ROOT, "Varnel Form\\DefaultIcon", "", program + ",1");
    CreateRegKey(HKEY_CLASSES_ROOT, "Varnel Form\\shell\\open\\command");
    // The quoted %1 passes the opened file as one argument even when it contains spaces; %*
    // appends any further arguments.
    WriteRegString(HKEY_CLASSES_ROOT, "Varnel Form\\shell\\open\\command", "", program + " \"%1\" %*");
  } catch (...) {
    // The registration is a convenience; a broken registry must not stop the start.
  }
}

}  // namespace vn
