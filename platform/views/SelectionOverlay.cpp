/*
 * Overlay widget created as a child of the form. setSelected swaps the widgets it watches and
 * repaints. eventFilter repaints when one of them moves or resizes. paintEvent draws each selected
 * widget's frame and handles in form coordinates.
 */
#include "platform/views/SelectionOverlay.h"

#include <QEvent>
#include <QPainter>

namespace vn {

SelectionOverlay::SelectionOverlay(QWidget* form) : QWidget(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void SelectionOverlay::setSelected(const std::vector<QWidget*>& widgets) {
  for (auto& w : selected_)
    if (w) w->removeEventFilter(this);
  selected_.clear();
  for (QWidget* w : widgets) {
    selected_.emplace_back(w);
    // The form itself is not filtered: the overlay covers it, and the form's frame is drawn from
    // the overlay's own rect.
    if (w != parentWidget()) w->installEventFilter(this);
  }
  raise();
  update();
}

bool SelectionOverlay::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) update();
  return false;
}

void SelectionOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = 5;  // handle size
  for (const auto& w : selected_) {
    if (!w) continue;
    // The form itself is marked at the inner edge of its client area.
    QRect r = w == parentWidget() ? rect().adjusted(h / 2, h / 2, -h / 2 - 1, -h / 2 - 1)
                                  : QRect(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
    p.setPen(QPen(QColor(0, 0, 128), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // Eight 5 x 5 handles sit on the corners and edge midpoints; the centre point is skipped.
    for (int x : {r.left(), r.center().x(), r.right()})
      for (int y : {r.top(), r.center().y(), r.bottom()})
        if (x != r.center().x() || y != r.center().y()) p.drawRect(x - h / 2, y - h / 2, h, h);
  }
}

}  // namespace vn
