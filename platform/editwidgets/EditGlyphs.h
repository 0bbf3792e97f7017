#pragma once

#include <QPixmap>
#include <QSize>

namespace vn {

// The pictures of the button edit's glyph styles (TGlyphStyle ordinals), our
// own drawings in the 16-colour palette at their fixed sizes. gsCustom and
// gsDefault have none: a null pixmap.
QSize editGlyphSize(int glyphStyle);
QPixmap editGlyph(int glyphStyle);

}  // namespace vn
