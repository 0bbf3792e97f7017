// Mouse and keyboard on the design form.
#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/classes/ClassInfo.h"
#include "platform/classes/TControl.h"
#include "platform/designedit/ControlInsertion.h"
#include "platform/designedit/DesignRules.h"
#include "platform/designsurface/DesignSurface.h"
#include "platform/designsurface/SurfaceOverlay.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/FormView.h"

namespace vn {

namespace {

// The name and class name are joined in the code page first, and the whole hint is then converted
// to a QString.
QString hintOf(const TControl& c) { return fromCp1252(c.Name() + ": " + c.ClassName()); }

}  // namespace

// Events are ignored unless the surface is active and a form view with a form exists. A double
// click goes to mousePress as a second press, a release to mouseRelease and a key press to
// keyPress; all other events are left alone.
void DesignSurface::designInput(QWidget* target, QEvent* event) {
  if (!active_ || !form_ || !form_->form()) return;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second press of a quick pair is still a press
      mousePress(target, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseMove:
      mouseMove(target, static_cast<QMouseEvent*>(event));
      break;
    case QEvent::MouseButtonRelease:
      mouseRelease(static_cast<QMouseEvent*>(event));
      break;
    case QEvent::KeyPress:
      keyPress(static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
}

void DesignSurface::showHint(const QString& text, QPoint globalPos) {
  hintText_ = text;
  // Empty text hides the tooltip; any other text shows it 12 pixels right of and below the
  // pointer, owned by the form view.
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(globalPos + QPoint(12, 12), text, form_);
}

TControl* DesignSurface::controlAt(QPoint global) const {
  // By position, not by the widget that got the event: a widget holding the
  // mouse gets every event of a press, wherever the pointer is.
  QWidget* hit = form_->childAt(form_->mapFromGlobal(global));
  // When no child widget lies under the point, the form view itself is looked up, so a press on
  // bare form area finds the form's control.
  return form_->controlOfWidget(hit ? hit : form_.data());
}

QRect DesignSurface::bandTo(QPoint global) const {
  const QPoint to = form_->mapFromGlobal(global);
  // The rectangle spans from the press point to the pointer in form coordinates; normalizing keeps
  // its size positive when the drag runs up or left. A press at (10, 10) released at (40, 30)
  // gives 30 x 20 at (10, 10).
  return QRect(pressForm_, QSize(to.x() - pressForm_.x(), to.y() - pressForm_.y())).normalized();
}

void DesignSurface::mousePress(QWidget*, QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  TControl* control = controlAt(global);
  // Nothing under the pointer maps to a control, so even a right click does nothing.
  if (!control) return;
  if (event->button() == Qt::RightButton) {
    showPopup(control, global);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // The form takes the focus so that later key presses reach keyPress.
  form_->activateWindow();
  form_->setFocus();
  TControl& form = *form_->form();
  // mouseMove and bandTo measure from these points, and dragMoved_ tells mouseRelease whether the
  // pointer moved at all.
  pressGlobal_ = global;
  pressForm_ = form_->mapFromGlobal(global);
  dragChanges_.clear();
  dragMoved_ = false;

  // A handle of a selected control starts a resize.
  for (TControl* c : selection_) {
    // The form is skipped, so it never starts a resize.
    if (c == &form) continue;
    std::vector<QRect> hs = SurfaceOverlay::handles(formRectOf(*c));
    // Handles are tried in the selection's order, and the first hit wins; the hit area is one
    // pixel wider than the drawn handle on each side.
    for (int i = 0; i < 8; ++i)
      if (hs[static_cast<std::size_t>(i)].adjusted(-1, -1, 1, 1).contains(pressForm_)) {
        // A handle of a control locked against resizing swallows the press: no drag starts and the
        // selection stays as it is.
        if (locks_.has(*c, lockNoResize)) return;
        drag_ = Drag::Resize;
        anchor_ = c;
        handle_ = i;
        // Before and after start equal; mouseMove rewrites after on every move.
        dragChanges_.push_back({c, boundsOf(*c), boundsOf(*c)});
        return;
      }
  }

  // Insertion comes before selection, but only if the container allows it.
  TControl& container = containerOf(*control, form);
  if (!locks_.has(container, lockNoInsert)) {
    const ClassInfo* cls = nullptr;
    // A connected handler may write the pending class through the pointer; null means none is
    // pending, and the press goes on to selection.
    emit controlInserting(&cls);
    if (cls) {
      drag_ = Drag::Insert;
      insertClass_ = cls;
      insertContainer_ = &container;
      return;
    }
  }

  // Shift toggles the pressed control in the selection and starts no drag.
  if (event->modifiers() & Qt::ShiftModifier) {
    std::vector<TControl*> s = selection_;
    auto it = std::find(s.begin(), s.end(), control);
    if (it != s.end())
      s.erase(it);
    else
      s.push_back(control);
    setSelection(std::move(s));
    return;
  }
  // A press on bare form area selects the form alone and starts a rubber band.
  if (control == &form) {
    select(&form);
    drag_ = Drag::Band;
    return;
  }
  // Pressing a control that is already selected keeps the whole selection, so all of it is
  // dragged.
  if (std::find(selection_.begin(), selection_.end(), control) == selection_.end()) select(control);
  drag_ = Drag::Move;
  anchor_ = control;
  // Only the controls outermostControls returns for the selection get a change record, and
  // controls locked against moving are left out, so the list may end up empty.
  for (TControl* c : outermostControls(selection_, form))
    if (!locks_.has(*c, lockNoMove)) dragChanges_.push_back({c, boundsOf(*c), boundsOf(*c)});
}

void DesignSurface::mouseMove(QWidget*, QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  // The offset is measured from the press point each time, and each record is rebuilt from its
  // before bounds, so errors do not add up from move to move.
  const QPoint delta = global - pressGlobal_;
  if (drag_ != Drag::None && delta != QPoint()) dragMoved_ = true;
  switch (drag_) {
    case Drag::None:
      // With no drag, the hover hint names the control under the pointer, and is hidden over the
      // form itself or over nothing.
      if (hints_ & htControl) {
        TControl* c = controlAt(global);
        showHint(c && c != form_->form() ? hintOf(*c) : QString(), global);
      }
      return;
    case Drag::Band:
    case Drag::Insert: {
      QRect band = bandTo(global);
      overlay_->setBand(band);
      if (drag_ == Drag::Insert && (hints_ & htInsert))
        showHint(QString("%1 x %2").arg(band.width()).arg(band.height()), global);
      return;
    }
    case Drag::Move: {
      if (dragChanges_.empty()) return;
      // The pressed control's corner snaps; the others keep their distance to it.
      auto anchor = std::find_if(dragChanges_.begin(), dragChanges_.end(),
                                 [this](const BoundsCommand::Change& c) { return c.control == anchor_; });
      // If the pressed control was locked and has no record, the first record leads.
      const BoundsCommand::Change& lead = anchor == dragChanges_.end() ? dragChanges_.front() : *anchor;
      std::int64_t dx = delta.x(), dy = delta.y();
      if (snapToGrid_) {
        // The offset is corrected so that the lead's new corner lands on the grid; if
        // alignToGrid(23, 8) gives 24, a lead at left 13 dragged by 10 moves by 11, and so do all
        // the others.
        dx = vn::alignToGrid(lead.before.left + dx, gridStepX_) - lead.before.left;
        dy = vn::alignToGrid(lead.before.top + dy, gridStepY_) - lead.before.top;
      }
      for (BoundsCommand::Change& c : dragChanges_) {
        c.after = c.before;
        c.after.left += dx;
        c.after.top += dy;
        applyBounds(*c.control, c.after);
      }
      if (hints_ & htMove) showHint(QString("%1, %2").arg(lead.after.left).arg(lead.after.top), global);
      return;
    }
    case Drag::Resize: {
      BoundsCommand::Change& c = dragChanges_.front();
      std::int64_t left = c.before.left, top = c.before.top;
      std::int64_t right = left + c.before.width, bottom = top + c.before.height;
      auto snapX = [this](std::int64_t v) { return snapToGrid_ ? vn::alignToGrid(v, gridStepX_) : v; };
      auto snapY = [this](std::int64_t v) { return snapToGrid_ ? vn::alignToGrid(v, gridStepY_) : v; };
      // Handle indices follow the clockwise order of SurfaceOverlay::handles: 0 top-left, 1 top, 2
      // top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left and 7 left.
      const bool west = handle_ == 0 || handle_ == 6 || handle_ == 7;
      const bool east = handle_ >= 2 && handle_ <= 4;
      const bool north = handle_ <= 2;
      const bool south = handle_ >= 4 && handle_ <= 6;
      // Each moved edge is snapped and then clamped at the opposite edge, so the size can reach
      // zero but never goes negative. Dragging the right edge of a 40-wide control 60 pixels left
      // leaves it 0 wide.
      if (west) left = std::min(snapX(left + delta.x()), right);
      if (east) right = std::max(snapX(right + delta.x()), left);
      if (north) top = std::min(snapY(top + delta.y()), bottom);
      if (south) bottom = std::max(snapY(bottom + delta.y()), top);
      c.after = {left, top, right - left, bottom - top};
      applyBounds(*c.control, c.after);
      // The record and the hint keep what boundsOf reports after the change, not the rectangle
      // that was asked for.
      c.after = boundsOf(*c.control);
      if (hints_ & htSize) showHint(QString("%1 x %2").arg(c.after.width).arg(c.after.height), global);
      return;
    }
  }
}

void DesignSurface::mouseRelease(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Drag drag = drag_;
  // The drag state is reset and the band is read and cleared before the finished drag is handled.
  drag_ = Drag::None;
  showHint(QString(), {});
  QRect band = overlay_->band();
  overlay_->setBand({});
  switch (drag) {
    case Drag::None:
      return;
    case Drag::Move:
    case Drag::Resize:
      // One step for the whole drag, not one per mouse move.
      commitBounds(std::move(dragChanges_), drag == Drag::Resize && dragMoved_);
      // The vector was moved from, so it is cleared to leave a known empty state for the next
      // press.
      dragChanges_.clear();
      return;
    case Drag::Band: {
      std::vector<TControl*> touched;
      // Only the form's direct children are tested. A click leaves a null band, and a band that
      // touches nothing changes nothing, so the form selected at the press stays selected.
      if (!band.isNull())
        for (TControl* c : form_->form()->Children())
          if (formRectOf(*c).intersects(band)) touched.push_back(c);
      if (!touched.empty()) setSelection(std::move(touched));
      return;
    }
    case Drag::Insert:
      // The rectangle comes from the release position, not from the band last drawn.
      finishInsert(bandTo(event->globalPosition().toPoint()));
      return;
  }
}

void DesignSurface::finishInsert(QRect band) {
  TControl& form = *form_->form();
  // If no class is pending or the container is no longer on the form, the insert is dropped
  // without a message.
  if (!insertClass_ || !onForm(insertContainer_)) return;
  // The band is in form coordinates; subtracting the container's origin places the control in the
  // container's own. A container at (100, 50) and a band at (130, 70) insert at (30, 20).
  const QPoint origin = containerWidget(*insertContainer_)->mapTo(form_, QPoint(0, 0));
  TControl* made = nullptr;
  try {
    made = &insertControl(form, *insertContainer_, *insertClass_, band.left() - origin.x(), band.top() - origin.y());
    // A dragged rectangle gives the size; a click keeps the class's own.
    if (band.width() > 1 || band.height() > 1) {
      Bounds b = boundsOf(*made);
      b.width = band.width();
      b.height = band.height();
      applyBounds(*made, b);
    }
  } catch (const std::exception& e) {
    showError(e.what());
    return;
  }
  placeNew({made}, true);
}

void DesignSurface::showPopup(TControl* control, QPoint globalPos) {
  if (!popup_) return;
  // A right click on an unselected control selects it alone, while one on a selected control keeps
  // the whole selection for the menu.
  if (control && std::find(selection_.begin(), selection_.end(), control) == selection_.end()) select(control);
  popup_->popup(globalPos);
}

void DesignSurface::keyPress(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    case Qt::Key_Tab:
      selectNeighbour(true);
      return;
    case Qt::Key_Backtab:
      selectNeighbour(false);
      return;
    case Qt::Key_Escape:
      selectParent();
      return;
    case Qt::Key_Delete:
      deleteSelection();
      return;
    default:
      return;
  }
  // Ctrl+Shift with an arrow moves by one grid step, Ctrl moves by one pixel, and Shift resizes by
  // one pixel; a bare arrow does nothing.
  if (ctrl && shift)
    moveBy(dx * gridStepX_, dy * gridStepY_);
  else if (ctrl)
    moveBy(dx, dy);
  else if (shift)
    resizeBy(dx, dy);
}

void DesignSurface::moveBy(int dx, int dy) {
  // Every change record is built before any control moves, and all of them are committed together
  // as one step. Controls locked against moving are skipped.
  std::vector<BoundsCommand::Change> changes;
  for (TControl* c : outermostControls(selection_, *form_->form())) {
    if (locks_.has(*c, lockNoMove)) continue;
    Bounds before = boundsOf(*c);
    Bounds after = before;
    after.left += dx;
    after.top += dy;
    changes.push_back({c, before, after});
  }
  // With the whole form marked for repainting first, Qt skips the bookkeeping of
  // every moved control's old and new area.
  form_->update();
  for (const auto& c : changes) applyBounds(*c.control, c.after);
  commitBounds(std::move(changes));
}

void DesignSurface::resizeBy(int dx, int dy) {
  std::vector<BoundsCommand::Change> changes;
  // The form and controls locked against resizing are skipped. Width and height stop at 0, and the
  // after bounds are read back from the control.
  for (TControl* c : selection_) {
    if (c == form_->form() || locks_.has(*c, lockNoResize)) continue;
    Bounds before = boundsOf(*c);
    Bounds after = before;
    after.width = std::max<std::int64_t>(0, after.width + dx);
    after.height = std::max<std::int64_t>(0, after.height + dy);
    applyBounds(*c, after);
    changes.push_back({c, before, boundsOf(*c)});
  }
  commitBounds(std::move(changes));
}

void DesignSurface::selectNeighbour(bool forward) {
  std::vector<TControl*> all = allControls();
  all.erase(all.begin());  // the form
  if (all.empty()) return;
  // The most recently selected control is the starting point. With the form or nothing selected,
  // forward starts at the first control and backward at the last.
  TControl* current = selection_.empty() ? nullptr : selection_.back();
  auto it = std::find(all.begin(), all.end(), current);
  std::size_t index;
  if (it == all.end())
    index = forward ? 0 : all.size() - 1;
  else {
    const auto at = static_cast<std::size_t>(it - all.begin());
    // The step wraps around: with 3 controls, forward from index 2 gives 0, and backward from 0
    // gives (0 + 3 - 1) % 3 = 2.
    index = forward ? (at + 1) % all.size() : (at + all.size() - 1) % all.size();
  }
  select(all[index]);
}

void DesignSurface::selectParent() {
  if (selection_.empty()) return;
  TControl* first = selection_.front();
  // Only the first selected control counts; without a parent on the form, the form itself is
  // selected.
  select(first->Parent() && onForm(first->Parent()) ? first->Parent() : form_->form());
}

}  // namespace vn
