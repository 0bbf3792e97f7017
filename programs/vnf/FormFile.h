#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "designer/document/ScriptFormDocument.h"

namespace vn {

// A form file read the way the designer opens one: the form and its bindings.
struct FormFile {
  std::string path;
  std::string bytes;
  std::unique_ptr<ScriptFormDocument> document;  // null when the form cannot be read
  std::string error;                             // "FILE:LINE: message", empty when the form loaded
  std::size_t sectionStart = 0;                  // where the text after the form begins
};

FormFile loadFormFile(const std::string& path);

// The line number (from 1) of a byte offset, counting CR LF, lone CR and lone LF
// as one line break each, as the readers of the file do.
std::size_t lineNumberAt(std::string_view bytes, std::size_t offset);

}  // namespace vn
