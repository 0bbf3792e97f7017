/*
 * Implements vnf format and convert. A loaded form is rebuilt into its file image, re-encoded and
 * written out. Any failure prints a message and returns 1.
 */
#include <iostream>

#include "designer/objecttext/ObjectTextError.h"
#include "programs/vnf/Commands.h"
#include "programs/vnf/FormFile.h"
#include "programs/vnf/FormEncoding.h"
#include "programs/vnf/OutputFile.h"

namespace vn {

// Formatting is converting to the text encoding.
int formatCommand(const std::string& path, const std::string& output) {
  return convertCommand(path, output, FormEncoding::Text);
}

int convertCommand(const std::string& path, const std::string& output, FormEncoding to) {
  FormFile file = loadFormFile(path);
  if (!file.document) {
    std::cerr << file.error << '\n';
    return 1;
  }
  // An absent image or encoding result is reported as a form that cannot be written.
  std::optional<std::string> image = file.document->BuildFileImage();
  std::optional<std::string> bytes;
  try {
    if (image) bytes = fileImageAs(*image, to);
  } catch (const ObjectTextError& e) {
    std::cerr << path << ": " << e.message() << '\n';
    return 1;
  }
  if (!bytes) {
    std::cerr << path << ": the form cannot be written\n";
    return 1;
  }
  return writeOutput(path, output, *bytes);
}

}  // namespace vn
