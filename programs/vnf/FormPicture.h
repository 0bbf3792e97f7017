#pragma once

#include <QImage>

namespace vn {

class TControl;

struct FormPictureOptions {
  bool testMode = false;  // the live dialog: no grid, no placeholders
  int scale = 1;          // device pixels per form pixel, 1 to 4
};

// The form's client area as the designer's design form shows it, drawn by the
// same views; a null image when one of that size cannot be made. Needs a
// QApplication.
QImage formPicture(TControl& form, const FormPictureOptions& options);

}  // namespace vn
