#pragma once

#include <QFont>

namespace vn {

class TPersistent;

// A TFont model as a Qt font. The height is the character height in pixels (the
// platform's negative Height); a positive Height counts the cell, so the
// character is somewhat smaller.
QFont toQFont(const TPersistent& font);

}  // namespace vn
