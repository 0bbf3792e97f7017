#pragma once

#include <QPixmap>
#include <QString>

namespace vn {

// Our own pictures of the palette classes, drawn at run time so that they stay
// sharp at any size: the palette's buttons and the timer placeholder use them.
// "" gives the selection arrow; an unknown class gives an empty square.
QPixmap controlGlyph(const QString& className, int size);

}  // namespace vn
