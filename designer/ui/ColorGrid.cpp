/*
 * Draws sixteen fixed colours as a four by four grid and tracks one chosen index. Cell bounds come
 * from the widget's current size, so the grid scales with it. Clicks map a point to a cell and
 * arrow keys step with wraparound. Both go through choose, which repaints and emits
 * foregroundChanged only on a real change. setForegroundColor moves the index without emitting.
 */
#include "designer/ui/ColorGrid.h"

#include <array>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vn {

namespace {

// Drives both the layout and the key navigation; rows are colorCount / columns = 4.
constexpr int columns = 4;

const std::array<QColor, ColorGrid::colorCount>& standardColors() {
  static const std::array<QColor, ColorGrid::colorCount> colors{
      QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
      QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
      QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
  return colors;
}

}  // namespace

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// at() throws std::out_of_range for an index outside 0..15.
const QColor& ColorGrid::colorAt(int index) { return standardColors().at(static_cast<std::size_t>(index)); }

void ColorGrid::setForegroundColor(const QColor& color) {
  for (int i = 0; i < colorCount; ++i)
    if (colorAt(i).rgb() == color.rgb()) {
      foregroundIndex_ = i;
      update();
      return;
    }
}

QRect ColorGrid::cellRect(int index) const {
  const int rows = colorCount / columns;
  // Integer division spreads the remainder: a width of 50 gives column edges 0, 12, 25, 37, 50, so
  // no pixel is left uncovered.
  const int x0 = width() * (index % columns) / columns;
  const int x1 = width() * (index % columns + 1) / columns;
  const int y0 = height() * (index / columns) / rows;
  const int y1 = height() * (index / columns + 1) / rows;
  // A rectangle made from two points includes both corners, hence the minus one.
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

int ColorGrid::indexAt(QPoint point) const {
  for (int i = 0; i < colorCount; ++i)
    if (cellRect(i).contains(point)) return i;
  return -1;
}

void ColorGrid::choose(int index) {
  // Re-choosing the current cell does nothing, so no duplicate signal is sent.
  if (index < 0 || index == foregroundIndex_) return;
  foregroundIndex_ = index;
  update();
  emit foregroundChanged(foregroundColor());
}

void ColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < colorCount; ++i) {
    const QRect cell = cellRect(i);
    painter.fillRect(cell, colorAt(i));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  // The chosen cell carries "FG" in a colour that stands out from it.
  const QRect chosen = cellRect(foregroundIndex_);
  // qGray weighs red 11, green 16 and blue 5 out of 32: navy gives 20, so the mark is white, and
  // yellow gives 215, so it is black.
  const QColor mark = qGray(foregroundColor().rgb()) < 128 ? Qt::white : Qt::black;
  painter.setPen(QPen(mark, 1));
  painter.drawRect(chosen.adjusted(2, 2, -3, -3));
  painter.drawText(chosen, Qt::AlignCenter, QStringLiteral("FG"));
  if (hasFocus()) {
    painter.setPen(QPen(mark, 1, Qt::DotLine));
    painter.drawRect(chosen.adjusted(4, 4, -5, -5));
  }
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) choose(indexAt(event->position().toPoint()));
}

void ColorGrid::keyPressEvent(QKeyEvent* event) {
  const int row = foregroundIndex_ / columns;
  const int column = foregroundIndex_ % columns;
  const int rows = colorCount / columns;
  switch (event->key()) {
    case Qt::Key_Left:
      // Left and right wrap within the row, so column 0 goes to (0 + 3) % 4 = 3. Up and down wrap
      // within the column.
      choose(row * columns + (column + columns - 1) % columns);
      break;
    case Qt::Key_Right:
      choose(row * columns + (column + 1) % columns);
      break;
    case Qt::Key_Up:
      choose((row + rows - 1) % rows * columns + column);
      break;
    case Qt::Key_Down:
      choose((row + 1) % rows * columns + column);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace vn
