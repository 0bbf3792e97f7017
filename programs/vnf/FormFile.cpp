#include "programs/vnf/FormFile.h"

#include "designer/document/FileImage.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/TForm.h"

namespace vn {

FormFile loadFormFile(const std::string& path) {
  FormFile file;
  file.path = path;
  std::optional<std::string> bytes = readFileImage(path);
  if (!bytes) {
    file.error = path + ": cannot read the file";
    return file;
  }
  file.bytes = std::move(*bytes);

  // The document does not say why a form failed or where its text ended; the
  // same reader run on its own does.
  ClassRegistry classes;
  registerStdClasses(classes);
  FormLoad load = loadForm(file.bytes, file.sectionStart, classes);
  if (load.error || !load.form) {
    if (load.error) {
      const ObjectTextError& e = *load.error;
      file.error = path + (e.line() > 0 ? ":" + std::to_string(e.line()) : std::string()) + ": " + e.message();
    } else {
      file.error = path + ": the form cannot be read";
    }
    return file;
  }
  // The document reads the form again: this one goes first, so that a large
  // form is not held twice.
  load.form.reset();
  auto document = std::make_unique<ScriptFormDocument>();
  if (!document->LoadFileImage(file.bytes)) {
    file.error = path + ": the form cannot be read";
    return file;
  }
  file.document = std::move(document);
  return file;
}

std::size_t lineNumberAt(std::string_view bytes, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
    if (bytes[i] == '\n')
      ++line;
    else if (bytes[i] == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n'))
      ++line;
  }
  return line;
}

}  // namespace vn
