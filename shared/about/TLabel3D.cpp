/*
 * A label widget that paints its caption with a relief or shadow, at any angle, inside an optional
 * frame, and can act as a web or mail link. The setters store a value and then either schedule
 * (update) or force (repaint) a redraw. Setters that change the text's extent also call
 * adjustBounds, which resizes the widget only while AutoSize is on. paintEvent fills the
 * background, draws the frame, draws offset copies of the text in highlight or shadow colours, and
 * finally draws the text itself. The enter, leave and mouse handlers add hover styling and a click
 * that opens the address.
 */
#include "shared/about/TLabel3D.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "platform/stdctrls/MakerControls.h"
#include "platform/views/ColorMap.h"
#include "shared/RotatedText.h"

namespace vn {

using namespace maker;

namespace {

constexpr std::int64_t systemColor(int index) { return -16777216 + index; }
// Each system colour is converted once, on first use.
const QColor& shadowColor() {
  static const QColor c = toQColor(systemColor(16));  // COLOR_BTNSHADOW
  return c;
}
const QColor& highlightColor() {
  static const QColor c = toQColor(systemColor(20));  // COLOR_BTNHIGHLIGHT
  return c;
}
const QColor& grayTextColor() {
  static const QColor c = toQColor(systemColor(17));  // COLOR_GRAYTEXT
  return c;
}
const QColor kHoverColor(0xFF, 0, 0);

// The values here follow the ones used in the code below; 0 means left alignment and top layout.
constexpr int taRightJustify = 1, taCenter = 2;
constexpr int tlCenter = 1, tlBottom = 2;

// One copy of the text drawn under the caption, moved diagonally by offset in a highlight or
// shadow colour.
struct Pass {
  int offset;  // right and down; negative: left and up
  bool highlight;
};

}  // namespace

TLabel3D::TLabel3D(QWidget* parent)
    : QWidget(parent),
      textStyle_(tsRaised),
      labelStyle_(lsDefault),
      ellipsesStyle_(esNone),
      borderType_(btDefault),
      borderPenStyle_(psSolid),
      color_(toQColor(systemColor(15))) {
  QFont f = font();
  f.setFamily(QStringLiteral("Arial"));
  setFont(f);
  resize(65, 17);
}

void TLabel3D::setCaption(const QString& caption) {
  caption_ = caption;
  adjustBounds();
  update();
}

void TLabel3D::setTextStyle(int style) {
  if (style == textStyle_) return;
  textStyle_ = style;
  update();
}

// The shift only affects the tsShadow style.
void TLabel3D::setShift(int shift) {
  if (shift == shift_) return;
  shift_ = shift;
  repaint();
}

void TLabel3D::setEscapement(int degrees) {
  // The comparison uses the normalised angle, so an angle equal to the stored one causes no
  // resize.
  int normalized = normalizedEscapement(degrees);
  if (normalized == escapement_) return;
  escapement_ = normalized;
  adjustBounds();
  update();
}

// No redraw is needed: the style only decides link behaviour on hover and click.
void TLabel3D::setLabelStyle(int style) {
  if (style == labelStyle_) return;
  labelStyle_ = style;
}

void TLabel3D::setEllipsesStyle(int style) {
  if (style == ellipsesStyle_) return;
  ellipsesStyle_ = style;
  // Eliding needs a fixed width, so AutoSize is switched off. The current size is kept, because
  // adjustBounds is not called.
  if (style != esNone) autoSize_ = false;
  update();
}

void TLabel3D::setBorder(bool on) {
  border_ = on;
  repaint();
}

void TLabel3D::setBorderType(int type) {
  if (type == borderType_) return;
  borderType_ = type;
  repaint();
}

void TLabel3D::setBorderColor(const QColor& color) {
  borderColor_ = color;
  repaint();
}

void TLabel3D::setBorderWidth(int width) {
  borderWidth_ = width;
  repaint();
}

void TLabel3D::setBorderPenStyle(int style) {
  borderPenStyle_ = style;
  repaint();
}

void TLabel3D::setAlignment(int alignment) {
  alignment_ = alignment;
  update();
}

void TLabel3D::setTextLayout(int layout) {
  layout_ = layout;
  update();
}

void TLabel3D::setAutoSize(bool on) {
  autoSize_ = on;
  adjustBounds();
  update();
}

void TLabel3D::setWordWrap(bool on) {
  wordWrap_ = on;
  adjustBounds();
  update();
}

void TLabel3D::setShowAccelChar(bool on) {
  showAccelChar_ = on;
  adjustBounds();
  update();
}

void TLabel3D::setTransparent(bool on) {
  transparent_ = on;
  update();
}

void TLabel3D::setColor(const QColor& color) {
  color_ = color;
  update();
}

void TLabel3D::setFontColor(const QColor& color) {
  fontColor_ = color;
  update();
}

bool TLabel3D::isLink() const { return labelStyle_ == lsWWWAddress || labelStyle_ == lsEMailAddress; }

void TLabel3D::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustBounds();
}

void TLabel3D::adjustBounds() {
  if (!autoSize_) return;
  QFontMetrics fm(font());
  if (escapement_ != 0) {
    // A turned caption is measured as one line, and the widget takes the size of the box around
    // the turned text.
    RotatedPlacement box = rotatedPlacement(escapement_, fm.horizontalAdvance(caption_), fm.height());
    resize(box.width, box.height);
    return;
  }
  // 0x3FFF is a large limit. With word wrap the width stays fixed and only the height follows the
  // text.
  QRect bounds(0, 0, wordWrap_ ? width() : 0x3FFF, 0x3FFF);
  // Horizontal alignment is removed so the measured rectangle starts at 0 and its width is the
  // text's width.
  QRect needed = fm.boundingRect(bounds, textFlags() & ~(Qt::AlignHCenter | Qt::AlignRight), caption_);
  resize(wordWrap_ ? width() : needed.width(), needed.height());
}

int TLabel3D::textFlags() const {
  int flags = Qt::TextExpandTabs;
  // Alignment values other than right and centre mean left.
  flags |= alignment_ == taRightJustify ? Qt::AlignRight : alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  if (showAccelChar_) flags |= Qt::TextShowMnemonic;
  // Centre and bottom layouts allow one line only, and a turned caption ignores the layout.
  if (escapement_ == 0 && layout_ == tlCenter) flags |= Qt::AlignVCenter | Qt::TextSingleLine;
  if (escapement_ == 0 && layout_ == tlBottom) flags |= Qt::AlignBottom | Qt::TextSingleLine;
  return flags;
}

QString TLabel3D::shownText(int width, int flags) const {
  // Word wrap takes precedence over eliding; an unwrapped caption is shortened to the width it is
  // drawn in.
  if (ellipsesStyle_ == esNone || (flags & Qt::TextWordWrap)) return caption_;
  // A path keeps its last part (the file name) and loses letters in the middle.
  return QFontMetrics(font()).elidedText(caption_, ellipsesStyle_ == esEnd ? Qt::ElideRight : Qt::ElideMiddle, width);
}

void TLabel3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) painter.fillRect(rect(), color_);
  drawFrame(painter);

  const int flags = textFlags();
  std::vector<Pass> passes;
  // tsRaised puts a shadow down and right. tsLightRaised adds a highlight up and left. tsRecessed
  // and tsHeavyRecessed swap those colours, and tsShadow moves the shadow by shift_. Any other
  // style, such as tsNone, draws no passes.
  switch (textStyle_) {
    case tsRaised:
      passes = {{1, false}};
      break;
    case tsLightRaised:
      passes = {{1, false}, {-1, true}};
      break;
    case tsRecessed:
      passes = {{1, true}};
      break;
    case tsHeavyRecessed:
      passes = {{1, true}, {-1, false}};
      break;
    case tsShadow:
      passes = {{shift_, false}};
      break;
    default:
      break;
  }
  for (const Pass& pass : passes)
    drawPass(painter, rect().translated(pass.offset, pass.offset), pass.highlight ? highlightColor() : shadowColor(),
             flags);
  // The caption itself comes last, unmoved, so it lies on top of every pass; a disabled label uses
  // the gray text colour.
  drawPass(painter, rect(), isEnabled() ? fontColor_ : grayTextColor(), flags);
}

void TLabel3D::drawPass(QPainter& painter, QRect rect, const QColor& color, int flags) const {
  if (escapement_ != 0) {
    drawRotated(painter, rect, color);
    return;
  }
  painter.setPen(color);
  painter.drawText(rect, flags, shownText(rect.width(), flags));
}

void TLabel3D::drawRotated(QPainter& painter, QRect rect, const QColor& color) const {
  QFontMetrics fm(font());
  RotatedPlacement place = rotatedPlacement(escapement_, fm.horizontalAdvance(caption_), fm.height());
  QPoint at = rect.topLeft() + QPoint(place.left, place.top);
  if (!autoSize_) {
    // A centred or right-aligned turned caption is moved only without AutoSize, because AutoSize
    // already makes the widget exactly as wide as the turned box.
    if (alignment_ == taCenter) at.rx() += (width() - place.width) / 2;
    if (alignment_ == taRightJustify) at.rx() += width() - place.width;
  }
  painter.save();
  painter.setPen(color);
  painter.translate(at);
  // Qt turns positive angles clockwise on screen, so the angle is negated to turn the text the
  // other way.
  painter.rotate(-escapement_);
  // y is the ascent because drawText places the baseline at that point.
  painter.drawText(0, fm.ascent(), caption_);
  painter.restore();
}

void TLabel3D::drawFrame(QPainter& painter) const {
  if (!border_ || borderWidth_ <= 0) return;
  const int r = width() - 1, b = height() - 1;
  if (borderType_ == btDefault) {
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                               Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    // Out-of-range pen styles are clamped into the table's seven entries.
    QPen pen(borderColor_, borderWidth_, kStyles[std::clamp(borderPenStyle_, 0, 6)]);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen runs along the edge pixels; a wider pen grows inwards as much as outwards,
    // except the inside-frame style, which stays within the control.
    const qreal inset = borderPenStyle_ == psInsideFrame ? borderWidth_ / 2.0 : 0.5;
    // For example, an inside-frame pen of width 3 has an inset of 1.5, so its outer edge lies on
    // the widget's border.
    painter.drawRect(QRectF(inset, inset, width() - 2 * inset, height() - 2 * inset));
    return;
  }
  // The platform's lines leave out their end points: the lower left corner
  // belongs to the left edge, the upper right one to the right edge.
  const QColor topLeft = borderType_ == btRecessed ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
  const QColor bottomRight = borderType_ == btRecessed ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80);
  painter.fillRect(QRect(0, 1, 1, b), topLeft);      // (0, b) up to (0, 1)
  painter.fillRect(QRect(0, 0, r, 1), topLeft);      // (0, 0) to (r - 1, 0)
  painter.fillRect(QRect(r, 0, 1, b), bottomRight);  // (r, 0) down to (r, b - 1)
  painter.fillRect(QRect(1, b, r, 1), bottomRight);  // (r, b) back to (1, b)
}

void TLabel3D::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (isLink()) {
    colorBeforeHover_ = fontColor_;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    // Pending events, including the font change, are processed before the hover colour is set.
    QCoreApplication::processEvents();
    setFontColor(kHoverColor);
  }
  emit mouseEntered();
}

void TLabel3D::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (isLink()) {
    unsetCursor();
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    QCoreApplication::processEvents();
    // The colour saved on entering comes back.
    setFontColor(colorBeforeHover_);
  }
  emit mouseExited();
}

void TLabel3D::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms a click.
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TLabel3D::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left release inside the widget after a left press; pressed_ is cleared before
  // the base handler runs.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click) this->click();
}

void TLabel3D::click() {
  // Without an address the click only raises clicked().
  if (isLink() && !address_.isEmpty()) {
    setCursor(Qt::BusyCursor);
    QCoreApplication::processEvents();
    // A failing desktop call leaves nothing to do; the click goes on.
    QDesktopServices::openUrl(labelStyle_ == lsEMailAddress ? QUrl(QStringLiteral("mailto:") + address_)
                                                            : QUrl::fromUserInput(address_));
    // The link's hand cursor comes back once the call returns.
    setCursor(Qt::PointingHandCursor);
  }
  emit clicked();
}

}  // namespace vn
