#pragma once

#include <QPixmap>
#include <QSize>

namespace vn {

// The pictures of the button edit's glyph styles (TGlyphStyle ordinals), our
// own drawings in the 16-colour palette at their fixed sizes. gsCustom and
// gsDefault have none: a null pixmap.
QSize editGlyphSize(int glyphStyle);
QPixmap editGlyph(int glyphStyle);
// The numeric edit's drop button: an arrow down (9 x 8) for the horizontal
// track bar, an arrow left (9 x 9) for the vertical one.
QPixmap numEditDropGlyph(bool vertical);

}  // namespace vn
