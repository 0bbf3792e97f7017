#pragma once

#include <memory>

#include "platform/stdctrls/TForm.h"

namespace vn {

// The gallery's form: each control of the edit library a few times with
// contrasting settings, a label before each.
std::unique_ptr<TForm> makeGalleryForm();

}  // namespace vn
