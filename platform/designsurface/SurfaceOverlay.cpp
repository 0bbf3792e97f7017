/*
 * Draws the selection handles and the rubber band on a transparent child widget that covers the
 * whole design form. The constructor sizes the overlay to the form and filters the form's events
 * so the overlay follows the form's resizes. setSelected keeps guarded pointers to the selected
 * widgets and filters their events, so a move or resize of any of them repaints the handles.
 * paintEvent collects the handles of every visible selected widget into one list, and draws the
 * band only while it is not null.
 */
#include "platform/designsurface/SurfaceOverlay.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vn {

// Mouse transparency lets every press reach the form's widgets underneath, where the design
// surface handles it; without a system background only the handles and the band are painted over
// the controls.
SurfaceOverlay::SurfaceOverlay(QWidget* form) : QWidget(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(form->rect());
  form->installEventFilter(this);
}

void SurfaceOverlay::setSelected(const std::vector<QWidget*>& widgets) {
  // Every change to the design sets the selection again, mostly unchanged.
  if (std::equal(selected_.begin(), selected_.end(), widgets.begin(), widgets.end(),
                 [](const QPointer<QWidget>& had, QWidget* now) { return had == now; })) {
    raise();
    update();
    return;
  }
  for (auto& w : selected_)
    if (w && w != parentWidget()) w->removeEventFilter(this);
  selected_.clear();
  selected_.reserve(widgets.size());
  for (QWidget* w : widgets) {
    selected_.emplace_back(w);
    if (w != parentWidget()) w->installEventFilter(this);
  }
  raise();
  update();
}

void SurfaceOverlay::setBand(QRect band) {
  band_ = band;
  update();
}

// Never consumes an event: a form resize refits the overlay, and a move or resize of a selected
// widget repaints it.
bool SurfaceOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) update();
  return false;
}

// Corners and edge midpoints, each a kHandle square centred on its point; for a rectangle whose
// top-left is (10, 10), the first handle is the 5 x 5 square at (8, 8).
std::vector<QRect> SurfaceOverlay::handles(QRect r) {
  const int h = kHandle;
  const int xs[] = {r.left(), r.center().x(), r.right()};
  const int ys[] = {r.top(), r.center().y(), r.bottom()};
  const int order[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  std::vector<QRect> result;
  for (const auto& o : order) result.emplace_back(xs[o[0]] - h / 2, ys[o[1]] - h / 2, h, h);
  return result;
}

QRect SurfaceOverlay::markedRect(QWidget* w) const {
  // The form itself is marked at the inner edge of its client area.
  if (w == parentWidget()) return rect().adjusted(kHandle / 2, kHandle / 2, -kHandle / 2 - 1, -kHandle / 2 - 1);
  // Any other widget is mapped into the form's coordinates, where the overlay paints.
  return QRect(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
}

void SurfaceOverlay::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect area = event->rect();
  // All handles in one call: a large selection has thousands of them.
  QList<QRect> all;
  all.reserve(static_cast<qsizetype>(selected_.size()) * 8);
  for (const auto& w : selected_) {
    if (!w || !w->isVisible()) continue;
    QRect r = markedRect(w);
    // Widgets whose rectangle, grown by a handle's size, misses the repaint area add no handles.
    if (!r.adjusted(-kHandle, -kHandle, kHandle, kHandle).intersects(area)) continue;
    for (const QRect& h : handles(r)) all.append(h);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  p.drawRects(all);
  if (!band_.isNull()) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(band_.normalized());
  }
}

}  // namespace vn
