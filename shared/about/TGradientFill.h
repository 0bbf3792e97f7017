#pragma once

#include <QColor>
#include <QWidget>

namespace vn {

// The maker's gradient fill: the control's rectangle in solid bands from
// BeginColor to EndColor. FillDirection is a TFillDirection ordinal; 0 bands
// means the display's default (255, or 16 on a screen of fewer than 255 colours).
class TGradientFill : public QWidget {
  Q_OBJECT
 public:
  explicit TGradientFill(QWidget* parent = nullptr);

  void setBeginColor(const QColor& color);
  void setEndColor(const QColor& color);
  void setFillDirection(int direction);
  void setNumberOfColors(int count);
  int numberOfColors() const { return numberOfColors_; }
  int bandCount() const { return bandCount_; }
  // Kept for the model's sake; the fill does not change its size.
  void setAutoSize(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor beginColor_{0, 0, 0xFF};
  QColor endColor_{Qt::black};
  int fillDirection_ = 0;
  int numberOfColors_ = 0;
  int displayDefault_;
  int bandCount_;
  bool autoSize_ = false;
};

}  // namespace vn
