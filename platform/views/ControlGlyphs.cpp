/*
 * Draws a small picture of each palette control class into a transparent square pixmap of any
 * requested size. controlGlyph scales the painter so that one unit of the 24 x 24 grid covers
 * size/24 pixels. It then looks the class name up in a static table of painting functions and
 * calls the match, or the dashed-square painter for a name not in the table. Each painting
 * function sets its own pen and brush before drawing. They share five colours and two helpers: one
 * paints a white field with a grey edge, the other draws centred text.
 */
#include "platform/views/ControlGlyphs.h"

#include <functional>
#include <map>

#include <QPainter>
#include <QPainterPath>

namespace vn {

namespace {

// Every glyph is drawn on a 24 x 24 grid; the painter scales it.
const QColor ink(40, 40, 40);
const QColor paper(255, 255, 255);
const QColor face(212, 208, 200);
const QColor accent(30, 90, 200);
const QColor shade(128, 128, 128);

// The callers pass edges at .5 coordinates. At a 24-pixel size this puts the one-unit pen on pixel
// centres, so the edge covers one pixel column instead of blurring over two.
void field(QPainter& p, QRectF r) {
  p.setPen(QPen(shade, 1));
  p.setBrush(paper);
  p.drawRect(r);
}

// Builds a fresh font on every call, so size and weight never carry over from an earlier glyph.
// The pixel size is in grid units because the painter's scale applies to text too. The text is
// centred in r with the ink pen.
void textAt(QPainter& p, QRectF r, const QString& text, int pixel, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixel);
  f.setBold(bold);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(r, Qt::AlignCenter, text);
}

// The path is one closed outline. It starts at the tip (7, 3), runs down the left edge and out
// along the tail, and ends back at the tip.
void arrow(QPainter& p) {
  QPainterPath path;
  path.moveTo(7, 3);
  path.lineTo(7, 19);
  path.lineTo(11, 15);
  path.lineTo(14, 21);
  path.lineTo(16.5, 20);
  path.lineTo(13.5, 14);
  path.lineTo(19, 14);
  path.closeSubpath();
  p.setPen(QPen(ink, 1.2));
  p.setBrush(paper);
  p.drawPath(path);
}

void label(QPainter& p) { textAt(p, QRectF(2, 1, 20, 22), QStringLiteral("A"), 19, true); }

// The vertical line at x 16.5 is drawn right of the sample text, inside the field.
void edit(QPainter& p) {
  field(p, QRectF(1.5, 6.5, 21, 11));
  textAt(p, QRectF(2, 6, 14, 12), QStringLiteral("ab"), 9);
  p.setPen(QPen(ink, 1));
  p.drawLine(QPointF(16.5, 8.5), QPointF(16.5, 15.5));
}

// The accent line lies below the field, whose bottom edge is at 17.5, not inside it.
void multiEdit(QPainter& p) {
  field(p, QRectF(1.5, 6.5, 21, 11));
  textAt(p, QRectF(2, 6, 20, 12), QStringLiteral("1,50"), 9);
  p.setPen(QPen(accent, 1.5));
  p.drawLine(QPointF(3, 19.5), QPointF(21, 19.5));
}

void memo(QPainter& p) {
  field(p, QRectF(2.5, 2.5, 19, 19));
  p.setPen(QPen(ink, 1));
  for (int y : {6, 9, 12, 15, 18}) p.drawLine(QPointF(5, y + 0.5), QPointF(y == 18 ? 12 : 19, y + 0.5));
}

// The white line just inside the top edge gives the face-coloured box a raised edge.
void button(QPainter& p) {
  p.setPen(QPen(shade, 1));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(1.5, 5.5, 21, 13), 2, 2);
  p.setPen(QPen(paper, 1));
  p.drawLine(QPointF(3, 7), QPointF(21, 7));
  textAt(p, QRectF(1, 5, 22, 14), QStringLiteral("OK"), 9, true);
}

// Places the tick by fractions of the box, so it fits any box. For checkBox's 13 x 13 box at (3.5,
// 5.5) it runs from (6.1, 12) down to (8.96, 15.25) and up to (14.16, 8.75). The brush is cleared
// because field left it white, and an open path drawn with a brush would get its triangle filled.
void checkMark(QPainter& p, QRectF box) {
  p.setPen(QPen(ink, 1.6));
  QPainterPath tick;
  tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5);
  tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
  tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.25);
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
}

void checkBox(QPainter& p) {
  QRectF box(3.5, 5.5, 13, 13);
  field(p, box);
  checkMark(p, box);
}

// Both circles are centred on (11, 12). The outer one is 15 across and the filled dot 6 across.
void radioButton(QPainter& p) {
  p.setPen(QPen(shade, 1));
  p.setBrush(paper);
  p.drawEllipse(QRectF(3.5, 4.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QRectF(8, 9, 6, 6));
}

// Draws four rows 4.5 units apart, starting 3.5 below r's top, each ending 3 units before r's
// right edge. For listBox's r at top 2.5 the rows lie at y 6, 10.5, 15 and 19.5. With checks, each
// row first gets a 3 x 3 empty box and its line starts 5 units further right.
void listLines(QPainter& p, QRectF r, bool checks) {
  p.setPen(QPen(ink, 1));
  for (int i = 0; i < 4; ++i) {
    double y = r.top() + 3.5 + i * 4.5;
    double x = r.left() + 2.5;
    if (checks) {
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(x, y - 1.5, 3, 3));
      x += 5;
    }
    p.drawLine(QPointF(x, y), QPointF(r.right() - 3, y));
  }
}

// The accent bar spans y 7.5 to 11.5. It is painted before the lines, so the row at y 10.5 is
// drawn over it.
void listBox(QPainter& p) {
  QRectF r(2.5, 2.5, 19, 19);
  field(p, r);
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  p.drawRect(QRectF(3, 7.5, 18, 4));
  listLines(p, r, false);
}

// The face-coloured box at the right edge holds a downward triangle, and the short line at the
// left stands for the chosen text.
void comboBox(QPainter& p) {
  field(p, QRectF(1.5, 6.5, 21, 11));
  p.setPen(QPen(shade, 1));
  p.setBrush(face);
  p.drawRect(QRectF(14.5, 6.5, 8, 11));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  QPolygonF down({QPointF(16.5, 10.5), QPointF(20.5, 10.5), QPointF(18.5, 13.5)});
  p.drawPolygon(down);
  p.setPen(QPen(ink, 1));
  p.drawLine(QPointF(4, 12.5), QPointF(11, 12.5));
}

// Draws the box from y 6.5 down, then covers a stretch of its top edge with the face colour. The
// caption is centred over that gap, so the edge line does not cross it.
void frame(QPainter& p, const QString& caption) {
  p.setPen(QPen(shade, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 6.5, 21, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRect(QRectF(4, 3, 12, 7));
  textAt(p, QRectF(3, 1, 14, 10), caption, 8, true);
}

void groupBox(QPainter& p) { frame(p, QStringLiteral("xy")); }

// Two rows 5 units apart below the caption. The first circle is filled with ink, the second with
// white.
void radioGroup(QPainter& p) {
  frame(p, QStringLiteral("xy"));
  for (int i = 0; i < 2; ++i) {
    p.setPen(QPen(ink, 1));
    p.setBrush(i == 0 ? ink : paper);
    p.drawEllipse(QRectF(5, 10.5 + i * 5, 4, 4));
    p.drawLine(QPointF(11, 12.5 + i * 5), QPointF(19, 12.5 + i * 5));
  }
}

// White lines on the top and left edges and grey on the right and bottom give the panel a raised
// bevel.
void panel(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRect(QRectF(1.5, 4.5, 21, 15));
  p.setPen(QPen(paper, 1));
  p.drawLine(QPointF(1.5, 4.5), QPointF(22.5, 4.5));
  p.drawLine(QPointF(1.5, 4.5), QPointF(1.5, 19.5));
  p.setPen(QPen(shade, 1));
  p.drawLine(QPointF(22.5, 4.5), QPointF(22.5, 19.5));
  p.drawLine(QPointF(1.5, 19.5), QPointF(22.5, 19.5));
}

void maskEdit(QPainter& p) {
  field(p, QRectF(1.5, 6.5, 21, 11));
  textAt(p, QRectF(1, 6, 22, 12), QStringLiteral("##-#"), 8, true);
}

// The two face strips mark a top row and a left column. The grey lines then split the area into
// three columns and four rows.
void stringGrid(QPainter& p) {
  QRectF r(1.5, 3.5, 21, 17);
  field(p, r);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRect(QRectF(2, 4, 20, 4));
  p.drawRect(QRectF(2, 4, 6, 16));
  p.setPen(QPen(shade, 1));
  for (double x : {8.5, 15.5}) p.drawLine(QPointF(x, 3.5), QPointF(x, 20.5));
  for (double y : {8.5, 12.5, 16.5}) p.drawLine(QPointF(1.5, y), QPointF(22.5, y));
}

// A filled frame, a disc near its top right, and a jagged polygon along its bottom edge.
void image(QPainter& p) {
  QRectF r(1.5, 3.5, 21, 17);
  p.setPen(QPen(shade, 1));
  p.setBrush(QColor(200, 225, 250));
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 190, 40));
  p.drawEllipse(QRectF(14, 6, 5, 5));
  p.setBrush(QColor(60, 140, 60));
  p.drawPolygon(QPolygonF({QPointF(2, 20), QPointF(9, 10), QPointF(14, 16), QPointF(17, 13), QPointF(22, 20)}));
}

void checkListBox(QPainter& p) {
  QRectF r(2.5, 2.5, 19, 19);
  field(p, r);
  listLines(p, r, true);
}

// Ticks at x 3, 6, …, 21 give seven marks, each offset by 0.5 to land on pixel centres. The thumb
// is a pentagon whose point at (12, 17) faces down toward them.
void trackBar(QPainter& p) {
  p.setPen(QPen(shade, 1));
  p.setBrush(paper);
  p.drawRect(QRectF(2.5, 10.5, 19, 3));
  p.setPen(QPen(ink, 1));
  for (int x = 3; x <= 21; x += 3) p.drawLine(QPointF(x + 0.5, 18), QPointF(x + 0.5, 20));
  p.setBrush(face);
  p.drawPolygon(
      QPolygonF({QPointF(9.5, 5.5), QPointF(14.5, 5.5), QPointF(14.5, 14.5), QPointF(12, 17), QPointF(9.5, 14.5)}));
}

// Four blocks 3.5 apart start at x 3, 6.5, 10 and 13.5. The last ends at x 16, leaving the right
// part of the bar empty.
void progressBar(QPainter& p) {
  field(p, QRectF(1.5, 8.5, 21, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(3 + i * 3.5, 10, 2.5, 5));
}

// The face is a circle of radius 9 centred on (12, 13), the centre both hands start from. The tick
// loop takes i = 0, 3, 6, 9, which rotates by 0, 90, 180 and 270 degrees. That gives four marks
// from radius 8 to 6.5.
void timer(QPainter& p) {
  p.setPen(QPen(ink, 1.2));
  p.setBrush(paper);
  p.drawEllipse(QRectF(3, 4, 18, 18));
  p.setBrush(ink);
  p.drawRect(QRectF(10, 1, 4, 2));
  p.setPen(QPen(ink, 1.5));
  p.drawLine(QPointF(12, 13), QPointF(12, 7));
  p.setPen(QPen(QColor(200, 40, 40), 1.5));
  p.drawLine(QPointF(12, 13), QPointF(16, 15));
  p.setPen(QPen(ink, 1));
  for (int i = 0; i < 12; i += 3) {
    QTransform t;
    t.translate(12, 13);
    t.rotate(i * 30);
    p.drawLine(t.map(QPointF(0, -8)), t.map(QPointF(0, -6.5)));
  }
}

// The fallback for any class name missing from the table.
void unknown(QPainter& p) {
  p.setPen(QPen(shade, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3.5, 3.5, 17, 17));
}

using Painter = void (*)(QPainter&);

// The table is built once on the first call and reused afterwards. Lookups use QString's ordering,
// so class names must match in case exactly.
const std::map<QString, Painter>& painters() {
  static const std::map<QString, Painter> table = {
      {QString(), arrow},
      {QStringLiteral("TLabel"), label},
      {QStringLiteral("TEdit"), edit},
      {QStringLiteral("TMultiEdit"), multiEdit},
      {QStringLiteral("TMemo"), memo},
      {QStringLiteral("TButton"), button},
      {QStringLiteral("TCheckBox"), checkBox},
      {QStringLiteral("TRadioButton"), radioButton},
      {QStringLiteral("TListBox"), listBox},
      {QStringLiteral("TComboBox"), comboBox},
      {QStringLiteral("TGroupBox"), groupBox},
      {QStringLiteral("TRadioGroup"), radioGroup},
      {QStringLiteral("TPanel"), panel},
      {QStringLiteral("TMaskEdit"), maskEdit},
      {QStringLiteral("TStringGrid"), stringGrid},
      {QStringLiteral("TImage"), image},
      {QStringLiteral("TCheckListBox"), checkListBox},
      {QStringLiteral("TTrackBar"), trackBar},
      {QStringLiteral("TProgressBar"), progressBar},
      {QStringLiteral("TTimer"), timer},
  };
  return table;
}

}  // namespace

// The fill is needed because a new QPixmap's contents are undefined. The scale maps the grid onto
// the pixmap: at size 48 every coordinate doubles, so a field edge at x 1.5 lands at 3.
QPixmap controlGlyph(const QString& className, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size / 24.0, size / 24.0);
  auto it = painters().find(className);
  (it == painters().end() ? unknown : it->second)(p);
  return pixmap;
}

}  // namespace vn
