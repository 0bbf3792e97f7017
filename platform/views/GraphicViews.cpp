/*
 * Qt views for three design-time controls: a label, an image and a timer placeholder. Each view
 * builds its widget in its constructor, hands it to ControlView and calls applyAll. After that,
 * apply takes a property path and updates the widget from the model. The image and timer views
 * draw through small private widgets. The views set those widgets' public flags and then ask for a
 * repaint. The timer view also hides its widget outside design mode.
 */
#include "platform/views/GraphicViews.h"

#include <QLabel>
#include <QPainter>

#include "platform/views/ControlGlyphs.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/PictureImage.h"

namespace vn {

namespace {
// Ordinals of TAlignment and TTextLayout.
constexpr int taRightJustify = 1, taCenter = 2;
// Any other ordinal, including 0, falls back to left or top in LabelView::apply.
constexpr int tlCenter = 1, tlBottom = 2;

// The caption as shown: a single "&" marks the accelerator and is not drawn,
// "&&" stands for one "&".
QString shownCaption(const QString& caption, bool accelerators) {
  if (!accelerators) return caption;
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Example: with accelerators on, "&File" shows as "File" and "A&&B" as "A&B". A lone trailing
    // "&" is dropped by the continue branch.
    if (caption[i] == '&' && i + 1 < caption.size())
      ++i;
    else if (caption[i] == '&')
      continue;
    out.append(caption[i]);
  }
  return out;
}
}  // namespace

// Draws image at its natural size unless told otherwise. Stretch scales it to the widget.
// Proportional scales it, keeping its aspect ratio, when stretch is set or the image is larger
// than the widget.
class ImageCanvas : public QWidget {
 public:
  using QWidget::QWidget;
  QImage image;
  bool stretch = false, proportional = false, center = false, designing = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (designing) {
      // An image without picture would be invisible while designing.
      p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (image.isNull()) return;
    QSize size = image.size();
    // Example: a 200 x 100 image in a 100 x 100 canvas with proportional set scales to 100 x 50,
    // and with center set it is drawn at (0, 25). With stretch alone it fills the whole 100 x 100.
    if (stretch || (proportional && (size.width() > width() || size.height() > height())))
      size = proportional ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    QPoint at = center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint();
    p.drawImage(QRect(at, size), image);
  }
};

// Paints nothing outside design mode. In design mode it paints a button-coloured, framed box with
// the timer glyph at the top left. The glyph is built on the first paint and then shared by every
// timer view.
class TimerGlyph : public QWidget {
 public:
  using QWidget::QWidget;
  bool designing = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!designing) return;
    static const QPixmap icon = controlGlyph(QStringLiteral("TTimer"), 28);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawPixmap(0, 0, icon);
  }
};

LabelView::LabelView(TControl& control, QWidget* parent)
    : ControlView(control, new QLabel(parent)), label_(static_cast<QLabel*>(widget())) {
  label_->setTextFormat(Qt::PlainText);
  applyAll();
}

void LabelView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  // Both paths re-run this, since whether "&" is hidden depends on ShowAccelChar.
  if (touches(path, "Caption") || touches(path, "ShowAccelChar"))
    label_->setText(shownCaption(fromCp1252(m.text("Caption")), m.boolean("ShowAccelChar")));
  if (touches(path, "Alignment") || touches(path, "Layout")) {
    auto a = m.ordinal("Alignment"), l = m.ordinal("Layout");
    Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    Qt::Alignment v = l == tlCenter ? Qt::AlignVCenter : l == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    label_->setAlignment(h | v);
  }
  if (touches(path, "WordWrap")) label_->setWordWrap(m.boolean("WordWrap"));
  // Transparent turns off the background fill, so Color only shows on an opaque label.
  if (touches(path, "Transparent") || touches(path, "Color")) label_->setAutoFillBackground(!m.boolean("Transparent"));
}

ImageView::ImageView(TControl& control, QWidget* parent)
    : ControlView(control, new ImageCanvas(parent)), canvas_(static_cast<ImageCanvas*>(widget())) {
  applyAll();
}

// False when Picture held no data or pictureImage could not decode it.
bool ImageView::hasPicture() const { return !canvas_->image.isNull(); }

void ImageView::setDesigning(bool on) {
  ControlView::setDesigning(on);
  // The canvas then draws a dashed frame, so an image without a picture stays visible while
  // designing.
  canvas_->designing = on;
  canvas_->update();
}

void ImageView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  // Only the picture is reloaded by path. The three drawing flags and the design state are re-read
  // on every apply, so each repaint uses current values.
  if (touches(path, "Picture")) canvas_->image = pictureImage(m.value(m.property("Picture")));
  canvas_->stretch = m.boolean("Stretch");
  canvas_->proportional = m.boolean("Proportional");
  canvas_->center = m.boolean("Center");
  canvas_->designing = designing();
  canvas_->update();
}

TimerView::TimerView(TControl& control, QWidget* parent) : ControlView(control, new TimerGlyph(parent)) { applyAll(); }

void TimerView::setDesigning(bool on) {
  ControlView::setDesigning(on);
  static_cast<TimerGlyph*>(widget())->designing = on;
  // A hidden widget gets neither paints nor mouse clicks, so outside design mode the placeholder
  // is absent from the form.
  widget()->setVisible(on);
}

}  // namespace vn
