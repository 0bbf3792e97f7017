#include "platform/views/FontMap.h"

#include <cstdlib>

#include "platform/classes/TPersistent.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {
// Ordinals of TFontStyle.
constexpr int fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3;
}  // namespace

QFont toQFont(const TPersistent& font) {
  QFont f(fromCp1252(font.text("Name")));
  std::int64_t height = font.ordinal("Height");
  if (height < 0)
    f.setPixelSize(static_cast<int>(-height));
  else if (height > 0)
    f.setPixelSize(std::max(1, static_cast<int>(height * 4 / 5)));
  SetValue style = font.set("Style");
  f.setBold(style.contains(fsBold));
  f.setItalic(style.contains(fsItalic));
  f.setUnderline(style.contains(fsUnderline));
  f.setStrikeOut(style.contains(fsStrikeOut));
  // Fonts of the dialogs' home platform are usually missing here; the closest
  // sans-serif face stands in for them.
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace vn
