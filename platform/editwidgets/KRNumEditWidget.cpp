/*
 * Builds a numeric edit on KREditWidget. NumEditCore holds the value logic, and this widget
 * supplies the parts: an up/down and drop-button panel on the right, an optional gauge strip along
 * the bottom, and a floating trackbar popup. User input reaches the core as text changes, arrow
 * keys, button clicks, gauge drags and trackbar mouse moves. setText and valueShown bring the
 * core's value back into the text, gauge and trackbar. layoutParts sizes every part from the
 * widget size and gaugeHeight_ and reserves text margins for them, so it reruns after each resize,
 * gauge-height or drop-button change. With editorEnabled_ off, pasting by shortcut, middle click,
 * context menu or drop is blocked.
 */
#include "platform/editwidgets/KRNumEditWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include "platform/editwidgets/EditGlyphs.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

namespace {
constexpr int kUpDownWidth = 11, kDropWidth = 11, kPopupBorder = 4;
constexpr std::int32_t clBtnFace = -16777201, clWindowFrame = -16777210;

// A colour of the platform's encoding as $00BBGGRR, system colours resolved.
std::int32_t resolved(std::int32_t color) {
  // Red goes in the low byte, green next, blue above, so system colour codes become plain RGB
  // values for gaugeColor. For example, pure red gives 0x0000FF.
  QColor c = toQColor(color);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QToolButton* partButton(QWidget* parent, const char* name) {
  // The parts take no focus, so clicking them leaves the caret in the edit, and they show an arrow
  // cursor instead of the edit's I-beam.
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setCursor(Qt::ArrowCursor);
  return b;
}
}  // namespace

// core_ is built in the initializer list, from the locale's decimal point as one byte and with
// this widget as its host. That puts it before the body's textChanged connection and SetValue(0),
// both of which call into it.
KRNumEditWidget::KRNumEditWidget(QWidget* parent)
    : KREditWidget(parent),
      core_(
          std::make_unique<NumEditCore>(static_cast<NumEditHost&>(*this), toCp1252(QLocale().decimalPoint()).front())),
      panel_(new QWidget(this)),
      up_(partButton(panel_, "FUpButton")),
      down_(partButton(panel_, "FDownButton")),
      drop_(partButton(panel_, "FDropButton")),
      gauge_(new NumEditGaugeWidget(*this)),
      popup_(new QWidget(this,
                         Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)),
      trackBar_(new QSlider(Qt::Horizontal, popup_)) {
  panel_->setAutoFillBackground(true);
  panel_->setPalette(QPalette(toQColor(clBtnFace)));
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // Auto-repeat turns a held button into a stream of clicks, each stepping once through
  // UpDownClick.
  for (QToolButton* b : {up_, down_}) b->setAutoRepeat(true);
  connect(up_, &QToolButton::clicked, this, [this] {
    // The buttons never take focus, so the edit takes it here. After the step the selection is
    // redone, since the text was just replaced.
    setFocus();
    core_->UpDownClick(true);
    if (autoSelect()) selectAll();
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    setFocus();
    core_->UpDownClick(false);
    if (autoSelect()) selectAll();
  });
  drop_->setIcon(QIcon(numEditDropGlyph(false)));
  // The drop button's mouse events go through eventFilter instead of clicked, so a single
  // press-drag-release opens the trackbar, moves it and closes it.
  drop_->installEventFilter(this);

  popup_->setAttribute(Qt::WA_ShowWithoutActivating);
  popup_->setObjectName("FPopupForm");
  auto* layout = new QHBoxLayout(popup_);
  layout->setContentsMargins(kPopupBorder, kPopupBorder, kPopupBorder, kPopupBorder);
  layout->addWidget(trackBar_);
  // The trackbar always runs from 0 to 1000; the core maps its value through TrackBarPosition and
  // TrackTo.
  trackBar_->setRange(0, 1000);
  trackBar_->setTickInterval(50);
  trackBar_->setTickPosition(QSlider::TicksAbove);
  trackBar_->setFocusPolicy(Qt::NoFocus);
  trackBar_->setObjectName("FTrackBar");

  // This is connected after KREditWidget's own textChanged handler, so the decoration and
  // editChanged see each change before the core does.
  connect(this, &QLineEdit::textChanged, this, [this] { core_->OnTextChange(); });
  core_->SetValue(0);
  setMinimumHeight(minHeight());
  layoutParts();
}

KRNumEditWidget::~KRNumEditWidget() = default;

void KRNumEditWidget::setText(const std::string& text) {
  // The text is set only when it differs, so an unchanged value keeps the caret and selection as
  // they are.
  QString t = fromCp1252(text);
  if (QLineEdit::text() != t) QLineEdit::setText(t);
}

void KRNumEditWidget::valueShown() {
  gauge_->update();
  // A vertical trackbar is mirrored, so the core's position 0 shows at the top. For example,
  // position 200 sets the slider to 800.
  if (popupVisible_) trackBar_->setValue(vertical_ ? 1000 - core_->TrackBarPosition() : core_->TrackBarPosition());
}

int KRNumEditWidget::minHeight() const {
  constexpr int borderHeight = 1;  // a thin window border
  return NumEditMinHeight(fontMetrics().height(), QFontMetrics(QApplication::font()).height(), borderHeight,
                          gaugeHeight_);
}

void KRNumEditWidget::setGaugeHeight(int height) {
  // A negative height clamps to 0, which hides the gauge in layoutParts.
  gaugeHeight_ = std::max(0, height);
  setMinimumHeight(minHeight());
  layoutParts();
}

void KRNumEditWidget::changeEvent(QEvent* event) {
  KREditWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) setMinimumHeight(minHeight());
}

void KRNumEditWidget::setGaugeColors(std::int32_t begin, std::int32_t end) {
  gaugeBegin_ = begin;
  gaugeEnd_ = end;
  gauge_->update();
}

void KRNumEditWidget::setTrackBarEnabled(bool on) {
  drop_->setVisible(on);
  layoutParts();
}

void KRNumEditWidget::setTrackBarVertical(bool vertical) {
  vertical_ = vertical;
  trackBar_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  trackBar_->setTickPosition(vertical ? QSlider::TicksLeft : QSlider::TicksAbove);
  drop_->setIcon(QIcon(numEditDropGlyph(vertical)));
}

// Example: with a frame, a 100×24 edit, the drop button visible and gauge height 0 gives w=96,
// h=20 and a 25×18 panel at (73, 2). Up is 11×8 at (1, 1), down 11×8 at (1, 9), and drop 11×16 at
// (13, 1). The text's right margin becomes 26 and its bottom margin 2.
void KRNumEditWidget::layoutParts() {
  const int inset = hasFrame() ? 2 : 0;
  const int w = width() - 2 * inset, h = height() - 2 * inset;
  const int d = drop_->isVisibleTo(this) ? kDropWidth : 0;
  const int panelWidth = kUpDownWidth + d + 3;
  // The max keeps the panel at least 2 pixels high in a very short edit; the buttons then get zero
  // height.
  const int panelHeight = std::max(2, h - gaugeHeight_ - 2);
  panel_->setGeometry(inset + w - panelWidth, inset, panelWidth, panelHeight);
  const int half = (panelHeight - 2) / 2;
  up_->setGeometry(1, 1, kUpDownWidth, half);
  down_->setGeometry(1, 1 + half, kUpDownWidth, panelHeight - 2 - half);
  drop_->setGeometry(1 + kUpDownWidth + 1, 1, kDropWidth, panelHeight - 2);
  // The gauge strip is gaugeHeight_ + 2 high, directly under the panel, and the text's bottom
  // margin matches that height.
  gauge_->setGeometry(inset, inset + h - gaugeHeight_ - 2, w, gaugeHeight_ + 2);
  gauge_->setVisible(gaugeHeight_ > 0);
  QMargins m = textMargins();
  // The left and top margins stay as applyFrame set them for the edit style.
  setTextMargins(m.left(), m.top(), panelWidth + 1, gaugeHeight_ + 2);
}

void KRNumEditWidget::resizeEvent(QResizeEvent* event) {
  KREditWidget::resizeEvent(event);
  layoutParts();
}

void KRNumEditWidget::keyPressEvent(QKeyEvent* event) {
  bool ctrl = event->modifiers() & Qt::ControlModifier;
  // Up and Down go to the core first, along with whether Ctrl is held. When the core returns true,
  // the key never reaches the line edit or the decoration.
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
      core_->OnArrowKey(event->key() == Qt::Key_Up, ctrl)) {
    if (autoSelect()) selectAll();
    return;
  }
  // With editing off, the Paste and Cut shortcuts are swallowed, while other keys still reach the
  // decoration.
  if (!editorEnabled_ && (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))) return;
  KREditWidget::keyPressEvent(event);
}

void KRNumEditWidget::keyReleaseEvent(QKeyEvent* event) {
  KREditWidget::keyReleaseEvent(event);
  core_->OnKeyUp();
}

void KRNumEditWidget::focusOutEvent(QFocusEvent* event) {
  // The popup goes with the focus, also when the button's release never comes.
  if (popupVisible_) hidePopup();
  // The popup closes first, then the core hears of the exit, and the base class (and with it the
  // decoration) comes last.
  core_->OnExit();
  KREditWidget::focusOutEvent(event);
}

void KRNumEditWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (editorEnabled_) KREditWidget::contextMenuEvent(event);
}

void KRNumEditWidget::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection on X11: only when pasting is allowed.
  if (event->button() == Qt::MiddleButton && !editorEnabled_) return;
  KREditWidget::mouseReleaseEvent(event);
}

// A drop pastes: only when pasting is allowed.
void KRNumEditWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (editorEnabled_)
    KREditWidget::dragEnterEvent(event);
  else
    event->ignore();
}

void KRNumEditWidget::dropEvent(QDropEvent* event) {
  if (editorEnabled_)
    KREditWidget::dropEvent(event);
  else
    event->ignore();
}

bool KRNumEditWidget::eventFilter(QObject* watched, QEvent* event) {
  // Only drop_ is filtered here; other objects go to the base filter.
  if (watched != drop_) return KREditWidget::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Returning true keeps an event from the button. A left press opens the popup, moves while it is
  // open drive the trackbar, and a left release closes it. Everything else, including moves with
  // no popup, reaches the button.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) return false;
      showPopup(mouse->globalPosition().toPoint());
      return true;
    case QEvent::MouseMove:
      if (popupVisible_) trackMouse(mouse->globalPosition().toPoint());
      return popupVisible_;
    case QEvent::MouseButtonRelease:
      if (mouse->button() != Qt::LeftButton || !popupVisible_) return false;
      hidePopup();
      return true;
    default:
      return false;
  }
}

void KRNumEditWidget::showPopup(QPoint anchor) {
  // The popup is trackBarWidth_ long along the bar and the slider's hint height plus both borders
  // across it. It is anchored below the drop button, at the button's right edge when vertical.
  const int thickness = trackBar_->sizeHint().height() + 2 * kPopupBorder;
  popup_->resize(vertical_ ? QSize(thickness, trackBarWidth_) : QSize(trackBarWidth_, thickness));
  QPoint corner = drop_->mapToGlobal(QPoint(vertical_ ? drop_->width() : 0, drop_->height()));
  // popupVisible_ is set before valueShown, so the trackbar holds the current position before the
  // thumb is measured below.
  popupVisible_ = true;
  drop_->setDown(true);
  setFocus();
  deselect();
  valueShown();
  // The thumb lies under the mouse.
  QStyleOptionSlider option;
  option.initFrom(trackBar_);
  option.orientation = trackBar_->orientation();
  option.minimum = 0;
  option.maximum = 1000;
  option.sliderPosition = option.sliderValue = trackBar_->value();
  option.rect = QRect(QPoint(), popup_->size() - QSize(2 * kPopupBorder, 2 * kPopupBorder));
  // For example, in a horizontal bar with a press at x=500, a thumb at left 40 and 10 wide places
  // the popup at x = 500 - 40 - 5 - 4 = 451.
  QRect thumb = trackBar_->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, trackBar_);
  if (vertical_)
    corner.setY(anchor.y() - thumb.top() - thumb.height() / 2 - kPopupBorder);
  else
    corner.setX(anchor.x() - thumb.left() - thumb.width() / 2 - kPopupBorder);
  popup_->move(corner);
  popup_->show();
}

// Turns the mouse position into a distance along the groove, measured at the thumb's centre, out
// of len = groove length minus thumb length. Vertically, the distance counts up from the bottom to
// match the mirrored trackbar. For example, a groove 200 wide from 0 with a 10-wide thumb gives
// len 190, and a mouse at local x 105 gives distance 100.
void KRNumEditWidget::trackMouse(QPoint global) {
  QStyleOptionSlider option;
  option.initFrom(trackBar_);
  option.orientation = trackBar_->orientation();
  QStyle* style = trackBar_->style();
  QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, trackBar_);
  QRect thumb = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, trackBar_);
  QPoint local = trackBar_->mapFromGlobal(global);
  int length = vertical_ ? thumb.height() : thumb.width();
  int len = (vertical_ ? groove.height() : groove.width()) - length;
  int distance = vertical_ ? len - (local.y() - groove.top() - length / 2) : local.x() - groove.left() - length / 2;
  core_->TrackTo(distance, len);
}

void KRNumEditWidget::hidePopup() {
  popup_->hide();
  drop_->setDown(false);
  popupVisible_ = false;
  // This restores the selection that showPopup cleared.
  if (autoSelect()) selectAll();
}

NumEditGaugeWidget::NumEditGaugeWidget(KRNumEditWidget& edit) : QWidget(&edit), edit_(edit) {
  // Opaque painting holds because paintEvent first fills the whole rectangle with the edit's Base
  // colour.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  setObjectName("FGauge");
}

void NumEditGaugeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), edit_.palette().color(QPalette::Base));
  GaugeBar bar = edit_.core().gauge(width());
  if (bar.drawn) {
    // The bar's colour is blended between the resolved begin and end colours by bar.fraction. x2
    // is exclusive, hence x2 - 1.
    std::int32_t color = gaugeColor(resolved(edit_.gaugeBegin_), resolved(edit_.gaugeEnd_), bar.fraction);
    p.fillRect(QRect(QPoint(bar.x1, 0), QPoint(bar.x2 - 1, height() - 1)), toQColor(color));
  }
  // The centre line is drawn only when the core supplies one; a button-face border then frames the
  // strip.
  if (bar.centerX) {
    p.setPen(toQColor(clWindowFrame));
    p.drawLine(*bar.centerX, 0, *bar.centerX, height() - 1);
  }
  p.setPen(toQColor(clBtnFace));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Press, move and release each send the x position and the strip width to the core. The press also
// takes focus and clears the selection, and the release restores the selection under AutoSelect.
void NumEditGaugeWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  edit_.core().DragGauge(event->position().toPoint().x(), width());
  edit_.setFocus();
  edit_.deselect();
}

void NumEditGaugeWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) edit_.core().DragGauge(event->position().toPoint().x(), width());
}

void NumEditGaugeWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  edit_.core().DragGauge(event->position().toPoint().x(), width());
  if (edit_.autoSelect()) edit_.selectAll();
}

}  // namespace vn
