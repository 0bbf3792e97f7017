#pragma once

#include <memory>
#include <string>

#include "designer/objecttext/VNFormLib.h"
#include "platform/stdctrls/TForm.h"

namespace vn {

// A form file read the way the designer opens one.
struct FormFile {
  std::string path;
  std::unique_ptr<TForm> form;
  std::string error;  // "FILE:LINE: message", empty when the form loaded
};

FormFile loadFormFile(const std::string& path);

}  // namespace vn
