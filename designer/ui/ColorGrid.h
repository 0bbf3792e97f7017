#pragma once

#include <QColor>
#include <QWidget>

namespace vn {

// A four by four grid of the sixteen standard colours. A left click (or the
// arrow keys) chooses the foreground colour; a background colour is not offered.
class ColorGrid : public QWidget {
  Q_OBJECT
 public:
  explicit ColorGrid(QWidget* parent = nullptr);

  // The sixteen colours in grid order: black, maroon, ..., white.
  static const QColor& colorAt(int index);
  static constexpr int colorCount = 16;

  QColor foregroundColor() const { return colorAt(foregroundIndex_); }
  int foregroundIndex() const { return foregroundIndex_; }
  // A colour that is not one of the sixteen leaves the choice as it is.
  void setForegroundColor(const QColor& color);

 signals:
  void foregroundChanged(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect cellRect(int index) const;
  int indexAt(QPoint point) const;
  void choose(int index);

  int foregroundIndex_ = 0;
};

}  // namespace vn
