/*
 * Paints a widget as solid colour bands between two colours. The setters store a value and
 * schedule a repaint. paintEvent turns the direction into an orientation and a colour order, asks
 * gradientBands for the band rectangles and fills each one. bandCount_ caches the number of bands
 * actually used: the chosen count, or the display default when the count is 0.
 */
#include "shared/about/TGradientFill.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/stdctrls/MakerControls.h"
#include "shared/GradientBands.h"

namespace vn {

using namespace maker;

namespace {

// Without a primary screen the full 255 bands are used.
int displayDefaultBands() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A depth of 8 bits gives 256 colours, more than 254.
  return !screen || screen->depth() >= 8 ? 255 : 16;
}

Rgb rgbOf(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

}  // namespace

TGradientFill::TGradientFill(QWidget* parent)
    : QWidget(parent), displayDefault_(displayDefaultBands()), bandCount_(displayDefault_) {
  resize(105, 105);
}

void TGradientFill::setBeginColor(const QColor& color) {
  beginColor_ = color;
  update();
}

void TGradientFill::setEndColor(const QColor& color) {
  endColor_ = color;
  update();
}

void TGradientFill::setFillDirection(int direction) {
  if (direction == fillDirection_) return;
  fillDirection_ = direction;
  update();
}

void TGradientFill::setNumberOfColors(int count) {
  // Counts are clamped into 0..255: 300 becomes 255, and -5 becomes 0, which means the display
  // default.
  numberOfColors_ = std::clamp(count, 0, 255);
  bandCount_ = numberOfColors_ == 0 ? displayDefault_ : numberOfColors_;
  update();
}

void TGradientFill::setAutoSize(bool on) {
  autoSize_ = on;
  update();
}

void TGradientFill::paintEvent(QPaintEvent*) {
  // Reversed directions swap the colours, so gradientBands only ever runs top to bottom or left to
  // right.
  const bool swapped = fillDirection_ == fdBottomToTop || fillDirection_ == fdRightToLeft;
  const bool vertical = fillDirection_ == fdTopToBottom || fillDirection_ == fdBottomToTop;
  const Rgb from = rgbOf(swapped ? endColor_ : beginColor_);
  const Rgb to = rgbOf(swapped ? beginColor_ : endColor_);
  QPainter painter(this);
  // A band's right and bottom are exclusive, but QRect built from two points includes both, hence
  // the -1. A band from left 0 to right 10 fills 10 pixels.
  for (const GradientBand& band : gradientBands(width(), height(), vertical, from, to, bandCount_))
    painter.fillRect(QRect(QPoint(band.left, band.top), QPoint(band.right - 1, band.bottom - 1)),
                     QColor(band.color.red, band.color.green, band.color.blue));
}

}  // namespace vn
