#include <iostream>

#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"

namespace vn {

int checkCommand(const std::vector<std::string>& files) {
  int exitCode = 0;
  for (const std::string& path : files) {
    FormFile file = loadFormFile(path);
    if (!file.form) {
      std::cerr << file.error << '\n';
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace vn
