/*
 * Paints the small button pictures for each glyph style into transparent pixmaps at fixed sizes. A
 * table ties each style ordinal to its pixmap size and to a drawing function that paints with
 * coordinates inside that size. editGlyph and editGlyphSize look a style up in the table with a
 * linear search; a style that is missing gives a null pixmap and an empty size. numEditDropGlyph
 * is separate from the table and draws one of two arrows directly.
 */
#include "platform/editwidgets/EditGlyphs.h"

#include <QPainter>
#include <QPolygon>

#include "platform/stdctrls/KREditClasses.h"

namespace vn {

using namespace ordinals;

namespace {

// Colours of the 16-colour palette.
const QColor kBlack(0, 0, 0), kGray(128, 128, 128), kSilver(192, 192, 192), kWhite(255, 255, 255), kNavy(0, 0, 128),
    kMaroon(128, 0, 0), kOlive(128, 128, 0), kYellow(255, 255, 0), kRed(255, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 255);

// A 2-pixel polyline forms the check: a short stroke down to (5, 9), then a long one up.
void check(QPainter& p) {
  p.setPen(QPen(kBlack, 2));
  p.drawPolyline(QPolygon({QPoint(2, 6), QPoint(5, 9), QPoint(11, 3)}));
}

// A calendar sheet: a white page with a navy title strip, two rings above it, a grid of dots and
// one red day.
void date(QPainter& p) {
  p.fillRect(1, 2, 12, 11, kWhite);
  p.fillRect(1, 2, 12, 3, kNavy);
  p.setPen(kBlack);
  p.drawRect(1, 2, 11, 10);
  p.drawLine(4, 0, 4, 3);
  p.drawLine(9, 0, 9, 3);
  for (int y = 6; y <= 10; y += 2)
    for (int x = 3; x <= 10; x += 2) p.drawPoint(x, y);
  p.fillRect(7, 8, 2, 2, kRed);
}

void directory(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kYellow);
  p.drawPolygon(QPolygon({QPoint(0, 2), QPoint(5, 2), QPoint(6, 3), QPoint(13, 3), QPoint(13, 11), QPoint(0, 11)}));
  p.setPen(kOlive);
  p.drawLine(1, 5, 12, 5);
}

void dropDown(QPainter& p) {
  p.setPen(kBlack);
  // Each row is two pixels shorter than the one above: row 0 spans x 0 to 6 and row 3 is the
  // single point at x 3, so the triangle fills the 7 x 4 size.
  for (int row = 0; row < 4; ++row) p.drawLine(row, row, 6 - row, row);
}

void ellipsis(QPainter& p) {
  // Three 2 x 2 dots along the bottom of the 13-pixel square.
  for (int x : {1, 5, 9}) p.fillRect(x, 9, 2, 2, kBlack);
}

void erase(QPainter& p) {
  p.setPen(QPen(kMaroon, 2));
  p.drawLine(3, 3, 10, 10);
  p.drawLine(10, 3, 3, 10);
}

void file(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kWhite);
  p.drawPolygon(QPolygon({QPoint(2, 0), QPoint(8, 0), QPoint(11, 3), QPoint(11, 12), QPoint(2, 12)}));
  p.drawPolyline(QPolygon({QPoint(8, 0), QPoint(8, 3), QPoint(11, 3)}));
  p.setPen(kGray);
  for (int y = 5; y <= 10; y += 2) p.drawLine(4, y, 9, y);
}

void help(QPainter& p) {
  p.setPen(QPen(kNavy, 2));
  // Angles are in sixteenths of a degree; starting at 180 degrees, a negative span of 270 degrees
  // runs clockwise and forms the hook, with the stem and the dot below it.
  p.drawArc(QRect(3, 1, 7, 6), 180 * 16, -270 * 16);
  p.drawLine(6, 7, 6, 8);
  p.fillRect(5, 10, 3, 2, kNavy);
}

void home(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kRed);
  p.drawPolygon(QPolygon({QPoint(0, 6), QPoint(6, 0), QPoint(12, 6)}));
  p.setBrush(kWhite);
  p.drawRect(2, 6, 8, 6);
  p.fillRect(5, 8, 3, 5, kMaroon);
}

void mail(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kWhite);
  p.drawRect(0, 2, 12, 8);
  p.drawPolyline(QPolygon({QPoint(0, 2), QPoint(6, 7), QPoint(12, 2)}));
}

void open(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kYellow);
  p.drawPolygon(QPolygon({QPoint(0, 3), QPoint(4, 3), QPoint(5, 4), QPoint(10, 4), QPoint(10, 6), QPoint(0, 6)}));
  p.setBrush(kOlive);
  p.drawPolygon(QPolygon({QPoint(0, 12), QPoint(3, 6), QPoint(12, 6), QPoint(9, 12)}));
  p.setPen(kBlack);
  p.drawLine(8, 0, 11, 0);
  p.drawLine(11, 0, 11, 3);
}

void save(QPainter& p) {
  p.fillRect(0, 0, 13, 13, kNavy);
  p.fillRect(3, 1, 7, 5, kWhite);
  p.fillRect(3, 8, 7, 5, kSilver);
  p.fillRect(7, 9, 2, 3, kNavy);
}

void search(QPainter& p) {
  p.setPen(QPen(kBlack, 2));
  p.drawLine(8, 8, 11, 11);
  p.setPen(kBlack);
  p.setBrush(kSilver);
  p.drawEllipse(QRect(1, 1, 7, 7));
  p.setPen(kWhite);
  p.drawPoint(3, 3);
}

// A clock face whose hands point up and right, with coloured marks at the top, bottom, left and
// right.
void time(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kWhite);
  p.drawEllipse(QRect(0, 0, 12, 12));
  p.setPen(kNavy);
  p.drawLine(6, 6, 6, 2);
  p.drawLine(6, 6, 9, 6);
  p.setPen(kGreen);
  p.drawPoint(6, 11);
  p.drawPoint(6, 1);
  p.setPen(kBlue);
  p.drawPoint(1, 6);
  p.drawPoint(11, 6);
}

// One table entry: the style ordinal, the size of its pixmap and the function that paints it.
struct Glyph {
  int style;
  QSize size;
  void (*draw)(QPainter&);
};

constexpr QSize k13(13, 13);

// Searched from the top, so if a style appeared twice the first entry would win.
const Glyph kGlyphs[] = {
    {gsCheck, k13, check},
    {gsDate, QSize(14, 14), date},
    {gsDirectory, QSize(14, 12), directory},
    {gsDropDown, QSize(7, 4), dropDown},
    {gsEllipsis, k13, ellipsis},
    {gsErase, k13, erase},
    {gsFile, k13, file},
    {gsHelp, k13, help},
    {gsHome, k13, home},
    {gsMail, k13, mail},
    {gsOpen, k13, open},
    {gsSave, k13, save},
    {gsSearch, k13, search},
    {gsTime, k13, time},
};

const Glyph* find(int style) {
  for (const Glyph& g : kGlyphs)
    if (g.style == style) return &g;
  return nullptr;
}

}  // namespace

QPixmap numEditDropGlyph(bool vertical) {
  QPixmap pixmap(vertical ? QSize(9, 9) : QSize(9, 8));
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(kBlack);
  if (vertical) {
    // Columns 2 to 5 grow from a single point to 7 pixels, so the tip sits at x 2 and the arrow
    // points left at the bar drawn at x 6.
    for (int col = 0; col < 4; ++col) p.drawLine(2 + col, 4 - col, 2 + col, 4 + col);
    p.drawLine(6, 0, 6, 8);  // the bar the arrow points at
  } else {
    p.drawLine(0, 1, 8, 1);
    // Below the bar in row 1, the rows narrow from 7 pixels to the single point at (4, 6), so the
    // arrow points down at the bar.
    for (int row = 0; row < 4; ++row) p.drawLine(1 + row, 3 + row, 7 - row, 3 + row);
  }
  return pixmap;
}

QSize editGlyphSize(int glyphStyle) {
  const Glyph* g = find(glyphStyle);
  return g ? g->size : QSize();
}

QPixmap editGlyph(int glyphStyle) {
  const Glyph* g = find(glyphStyle);
  if (!g) return {};
  QPixmap pixmap(g->size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  g->draw(painter);
  return pixmap;
}

}  // namespace vn
