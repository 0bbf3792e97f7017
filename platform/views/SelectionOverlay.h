#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

namespace vn {

// Lies over the whole design form and draws the handles of the selected
// controls; it never takes the mouse. It follows the selected widgets when
// they move or change size.
class SelectionOverlay : public QWidget {
 public:
  explicit SelectionOverlay(QWidget* form);

  void setSelected(const std::vector<QWidget*>& widgets);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> selected_;
};

}  // namespace vn
