#pragma once

#include <QRect>

namespace vn {

// The main window's placement under the company key "Varnel\IDE". Values are
// applied as stored, also when they lie off the screen.
QRect readWindowPlacement(const QRect& defaults);
void writeWindowPlacement(const QRect& placement);

}  // namespace vn
