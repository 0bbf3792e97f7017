#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

namespace vn {

// Lies over the whole design form and draws the eight handles of every
// selected control (the form's at the inner edge of its area) and the rectangle
// being dragged out (rubber band, new control); it never takes the mouse. It
// follows the selected widgets when they move or change size.
class SurfaceOverlay : public QWidget {
 public:
  explicit SurfaceOverlay(QWidget* form);

  void setSelected(const std::vector<QWidget*>& widgets);
  void setBand(QRect band);  // an empty rectangle shows none
  QRect band() const { return band_; }

  static constexpr int kHandle = 5;
  // The eight handle rectangles of a control's rectangle in form coordinates,
  // clockwise from the top-left corner.
  static std::vector<QRect> handles(QRect control);
  QRect markedRect(QWidget* widget) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> selected_;
  QRect band_;
};

}  // namespace vn
