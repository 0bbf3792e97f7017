/*
 * Shows a form model as a tool window and keeps one ControlView per control on it. Each view is
 * filed in three maps: by control, by widget for hit lookup, and by view for dropping. The
 * constructor applies the form's properties and builds views depth-first; syncViews later brings
 * them in line with the form's control tree. In design mode an application-wide event filter
 * diverts user input for this window to the design input callback. Moves and resizes are written
 * to the model under the updating_ counter, which also stops applyForm's own geometry changes from
 * echoing back.
 */
#include "platform/views/FormView.h"

#include <algorithm>
#include <unordered_set>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/classes/TextCompare.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ControlView.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/FontMap.h"
#include "platform/views/ViewFactory.h"

namespace vn {

namespace {

// The event types the design filter swallows. Paint, resize and focus events are not among them,
// so widgets keep drawing and laying out while designing.
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

bool touches(const std::string& path, std::string_view name) {
  return path.empty() || sameText(path, name) ||
         (path.size() > name.size() && path[name.size()] == '.' &&
          sameText(std::string_view(path).substr(0, name.size()), name));
}

}  // namespace

// An existing setting of the variable is left untouched, so it can still be chosen from the
// environment.
void preferRepaintingMovedControls() {
  if (!qEnvironmentVariableIsSet("QT_NO_FAST_MOVE")) qputenv("QT_NO_FAST_MOVE", "1");
}

FormView::FormView(TControl& form, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint),
      form_(&form) {
  // With deletion on close off, any close that does get through hides the window instead of
  // deleting it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  form_->addObserver(*this);
  // Raised around the whole build, so geometry changes made while applying properties and placing
  // children are not written back by moveEvent or resizeEvent.
  ++updating_;
  applyForm(std::string());
  buildChildren(form);
  --updating_;
}

FormView::~FormView() {
  // The filter is installed only while designing, so it needs removing only then.
  if (designing_) qApp->removeEventFilter(this);
  // Views are destroyed first, each deleting its widget while this window, their parent widget,
  // still exists.
  views_.clear();
  if (form_) form_->removeObserver(*this);
}

ControlView* FormView::viewOf(const TControl& control) const {
  auto it = views_.find(&control);
  return it == views_.end() ? nullptr : it->second.get();
}

void FormView::buildChildren(TControl& parent) {
  for (TControl* child : parent.Children()) addControlView(*child);
}

// Returns the existing view if there is one, so a second call for a control, or one arriving
// through buildChildren, makes no duplicate. A control whose parent is another control goes into
// that parent's container widget. This needs the parent's view to exist first; otherwise the
// widget falls back to the form window.
ControlView* FormView::addControlView(TControl& control) {
  if (ControlView* existing = viewOf(control)) return existing;
  QWidget* parentWidget = this;
  if (control.Parent() && control.Parent() != form_)
    if (ControlView* parentView = viewOf(*control.Parent())) parentWidget = parentView->containerWidget();
  std::unique_ptr<ControlView> view = makeControlView(control, parentWidget);
  ControlView* raw = view.get();
  raw->setDesigning(designing_);
  connect(raw, &ControlView::userChanged, this, [this] { emit userChanged(); });
  connect(raw, &ControlView::modelDestroyed, this, [this](ControlView* v) { dropView(v); });
  controlOfWidget_[raw->widget()] = &control;
  keysOfView_[raw] = {&control, raw->widget()};
  views_.emplace(&control, std::move(view));
  // show() makes the widget visible regardless, so setDesigning is applied again after it to hide
  // a control whose Visible is false outside design mode.
  raw->widget()->show();
  raw->setDesigning(designing_);
  buildChildren(control);
  return raw;
}

// Walks the tree breadth-first from the form through Controls(), so every parent is collected
// before its children and gets its view first. Index 0 is the form itself, which has no
// ControlView, so views are added from index 1.
void FormView::syncViews() {
  if (!form_) return;
  std::unordered_set<const TControl*> onForm;
  std::vector<TControl*> all{form_};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (TControl* child : all[i]->Controls()) {
      all.push_back(child);
      onForm.insert(child);
    }
  std::vector<ControlView*> gone;
  for (auto& [control, view] : views_)
    if (!onForm.count(control)) gone.push_back(view.get());
  // Views to drop are collected first because dropView erases entries from views_, which would
  // break the loop over it.
  for (ControlView* view : gone) dropView(view);
  for (std::size_t i = 1; i < all.size(); ++i) addControlView(*all[i]);
}

void FormView::dropView(ControlView* view) {
  // A view not filed here, such as one already dropped, returns at once.
  auto keys = keysOfView_.find(view);
  if (keys == keysOfView_.end()) return;
  auto it = views_.find(keys->second.control);
  controlOfWidget_.erase(keys->second.widget);
  keysOfView_.erase(keys);
  // The view may be in the middle of its own notice; it is freed once that is
  // over. Its widget goes at once (a container's widget takes the widgets of
  // the controls inside along).
  ControlView* raw = it->second.release();
  views_.erase(it);
  delete raw->widget();
  raw->deleteLater();
}

void FormView::setDesigning(bool on) {
  // Repeating the current value does nothing, so the filter is never installed twice.
  if (designing_ == on) return;
  designing_ = on;
  if (form_) form_->setDesigning(on);
  for (auto& [control, view] : views_) view->setDesigning(on);
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
  // While designing no control holds the keyboard.
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  if (on && (!focusWidget() || focusWidget() != this)) setFocus();
  update();
}

// Steps below 1 are raised to 1 because they size the tile pixmap in paintEvent.
void FormView::setGrid(bool visible, int stepX, int stepY, QColor color) {
  gridVisible_ = visible;
  gridStepX_ = std::max(1, stepX);
  gridStepY_ = std::max(1, stepY);
  gridColor_ = color;
  update();
}

// Walks up from the widget to the first one filed in controlOfWidget_, so an inner part of a
// composite widget still finds its control. Reaching the form window without a match gives the
// form.
TControl* FormView::controlOfWidget(QWidget* widget) const {
  if (!widget || widget->window() != this) return nullptr;
  for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
    auto it = controlOfWidget_.find(w);
    if (it != controlOfWidget_.end()) return it->second;
  }
  return form_;
}

QWidget* FormView::widgetOf(const TControl& control) const {
  if (&control == form_) return const_cast<FormView*>(this);
  ControlView* v = viewOf(control);
  return v ? v->widget() : nullptr;
}

// mapTo goes through any container parents, so a control inside a group box still gets form
// coordinates. A control without a view gives an empty rectangle.
QRect FormView::formRect(const TControl& control) const {
  if (&control == form_) return rect();
  QWidget* w = widgetOf(control);
  if (!w) return {};
  return QRect(w->mapTo(this, QPoint(0, 0)), w->size());
}

// Returns true even when no design input is set, so input for this window is always swallowed
// while the filter is installed. Non-input events and events for other windows pass on.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (!isUserInput(event->type()) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this) return false;
  if (designInput_) designInput_(widget, event);
  return true;
}

void FormView::closeEvent(QCloseEvent* event) { event->ignore(); }

// Only coordinates that differ are assigned. The raised counter makes a move caused by the
// resulting notice return early here.
void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (updating_ || !form_) return;
  ++updating_;
  QPoint at = geometry().topLeft();
  if (form_->Left() != at.x()) form_->assign("Left", std::int64_t{at.x()});
  if (form_->Top() != at.y()) form_->assign("Top", std::int64_t{at.y()});
  --updating_;
}

// Writes only when a client size differs from the model, and then assigns both sizes together.
void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (updating_ || !form_) return;
  bool changed = form_->ordinal("ClientWidth") != width() || form_->ordinal("ClientHeight") != height();
  if (!changed) return;
  ++updating_;
  form_->assign("ClientWidth", std::int64_t{width()});
  form_->assign("ClientHeight", std::int64_t{height()});
  --updating_;
  emit userChanged();
}

void FormView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!designing_ || !gridVisible_) return;
  // One dot per grid cell, tiled from the form's origin: a large form has tens
  // of thousands of dots, too many to draw one by one on every move.
  QPixmap cell(gridStepX_, gridStepY_);
  cell.fill(Qt::transparent);
  {
    QPainter dot(&cell);
    dot.setPen(gridColor_);
    dot.drawPoint(0, 0);
  }
  QPainter p(this);
  p.setBrushOrigin(0, 0);
  p.fillRect(event->rect(), QBrush(cell));
}

void FormView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Emitted only when the change leaves the window active, not when it loses activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void FormView::applyForm(const std::string& path) {
  TControl& f = *form_;
  ++updating_;
  if (touches(path, "Caption")) setWindowTitle(fromCp1252(f.text("Caption")));
  // Position and size are those of the client area both ways, shown or not, so
  // that applying a value and reading it back after a move never drift apart
  // by the width of the window frame.
  if (touches(path, "Left") || touches(path, "Top") || touches(path, "ClientWidth") || touches(path, "ClientHeight") ||
      touches(path, "Width") || touches(path, "Height"))
    setGeometry(static_cast<int>(f.Left()), static_cast<int>(f.Top()), static_cast<int>(f.ordinal("ClientWidth")),
                static_cast<int>(f.ordinal("ClientHeight")));
  // Color and Font are handled together because both write into the same palette. An invalid
  // colour leaves the current palette entry as it was.
  if (touches(path, "Color") || touches(path, "Font")) {
    QPalette pal = palette();
    QColor color = toQColor(f.ordinal("Color"));
    if (color.isValid()) pal.setColor(QPalette::Window, color);
    const TPersistent& font = f.sub("Font");
    setFont(toQFont(font));
    QColor text = toQColor(font.ordinal("Color"));
    if (text.isValid()) pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
  }
  if (touches(path, "Enabled")) setEnabled(f.boolean("Enabled"));
  --updating_;
}

// Only the form's own properties are handled here; each ControlView observes its own model.
void FormView::componentChanged(TComponent&, const std::string& path) { applyForm(path); }

// Clearing views_ destroys every ControlView, each deleting its widget. form_ is nulled so the
// destructor, syncViews, moveEvent and resizeEvent skip the form.
void FormView::componentDestroying(TComponent&) {
  views_.clear();
  controlOfWidget_.clear();
  keysOfView_.clear();
  form_ = nullptr;
}

}  // namespace vn
