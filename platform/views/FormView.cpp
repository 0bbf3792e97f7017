#include "platform/views/FormView.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/classes/TextCompare.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ControlView.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/FontMap.h"
#include "platform/views/SelectionOverlay.h"
#include "platform/views/ViewFactory.h"

namespace vn {

namespace {

constexpr int gridStep = 10;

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

FormView::FormView(TControl& form, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint),
      form_(&form),
      overlay_(new SelectionOverlay(this)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  form_->addObserver(*this);
  ++updating_;
  applyForm(std::string());
  buildChildren(form);
  --updating_;
  overlay_->raise();
  overlay_->hide();
}

FormView::~FormView() {
  if (designing_) qApp->removeEventFilter(this);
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
  views_.emplace(&control, std::move(view));
  raw->widget()->show();
  raw->setDesigning(designing_);
  buildChildren(control);
  overlay_->raise();
  return raw;
}

void FormView::dropView(ControlView* view) {
  auto it =
      std::find_if(views_.begin(), views_.end(), [view](const auto& entry) { return entry.second.get() == view; });
  if (it == views_.end()) return;
  TControl* control = const_cast<TControl*>(it->first);
  std::erase_if(controlOfWidget_, [control](const auto& entry) { return entry.second == control; });
  std::erase(selection_, control);
  // The view is in the middle of its own notice; it is freed once that is over.
  it->second.release()->deleteLater();
  views_.erase(it);
  select(selection_.empty() ? nullptr : selection_.front());
}

void FormView::setDesigning(bool on) {
  if (designing_ == on) return;
  designing_ = on;
  if (form_) form_->setDesigning(on);
  for (auto& [control, view] : views_) view->setDesigning(on);
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
  overlay_->setVisible(on);
  // While designing no control holds the keyboard.
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  if (on && (!focusWidget() || focusWidget() != this)) setFocus();
  select(on ? form_ : nullptr);
  update();
}

void FormView::select(TControl* control) {
  setSelection(control ? std::vector<TControl*>{control} : std::vector<TControl*>{});
}

void FormView::selectAll() {
  if (!form_) return;
  std::vector<TControl*> all{form_};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (TControl* child : all[i]->Children()) all.push_back(child);
  setSelection(std::move(all));
}

void FormView::setSelection(std::vector<TControl*> controls) {
  selection_ = std::move(controls);
  std::vector<QWidget*> widgets;
  for (TControl* c : selection_) {
    if (c == form_)
      widgets.push_back(this);
    else if (ControlView* v = viewOf(*c))
      widgets.push_back(v->widget());
  }
  overlay_->setSelected(widgets);
  emit selectionChanged();
}

TControl* FormView::controlOfWidget(QWidget* widget) const {
  for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
    auto it = controlOfWidget_.find(w);
    if (it != controlOfWidget_.end()) return it->second;
  }
  return form_;
}

TControl* FormView::controlAt(QPoint formPoint) const {
  QWidget* w = childAt(formPoint);
  if (w == overlay_) w = nullptr;
  return controlOfWidget(w);
}

bool FormView::handleDesignPress(QWidget* target, QPoint globalPos) {
  TControl* control = controlOfWidget(target);
  if (!control) return true;
  if (inserter_) {
    TControl* container = control;
    while (container != form_ && container->Parent() && !container->acceptsControls()) container = container->Parent();
    QWidget* containerWidget = this;
    if (container != form_)
      if (ControlView* v = viewOf(*container)) containerWidget = v->containerWidget();
    if (inserter_(*container, containerWidget->mapFromGlobal(globalPos))) return true;
  }
  select(control);
  return true;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == overlay_ || !isUserInput(event->type()) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      activateWindow();
      handleDesignPress(widget, mouse->globalPosition().toPoint());
    }
  }
  return true;
}

void FormView::closeEvent(QCloseEvent* event) { event->ignore(); }

void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (updating_ || !form_) return;
  ++updating_;
  QPoint at = geometry().topLeft();
  if (form_->Left() != at.x()) form_->assign("Left", std::int64_t{at.x()});
  if (form_->Top() != at.y()) form_->assign("Top", std::int64_t{at.y()});
  --updating_;
}

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  overlay_->setGeometry(rect());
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
  if (!designing_) return;
  QPainter p(this);
  p.setPen(Qt::black);
  QRect area = event->rect();
  for (int x = area.left() / gridStep * gridStep; x <= area.right(); x += gridStep)
    for (int y = area.top() / gridStep * gridStep; y <= area.bottom(); y += gridStep) p.drawPoint(x, y);
}

void FormView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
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

void FormView::componentChanged(TComponent&, const std::string& path) { applyForm(path); }

void FormView::componentDestroying(TComponent&) {
  views_.clear();
  controlOfWidget_.clear();
  selection_.clear();
  form_ = nullptr;
}

}  // namespace vn
