#include "programs/vnf/FormFile.h"

#include <fstream>
#include <iterator>

#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {

FormFile loadFormFile(const std::string& path) {
  FormFile file;
  file.path = path;
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    file.error = path + ": cannot read the file";
    return file;
  }
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  FormLoad load = loadForm(bytes, position, classes);
  file.form = std::move(load.form);
  if (load.error) {
    const ObjectTextError& e = *load.error;
    file.error = path + (e.line() > 0 ? ":" + std::to_string(e.line()) : std::string()) + ": " + e.message();
  }
  return file;
}

}  // namespace vn
