#pragma once

#include <array>
#include <string>
#include <vector>

#include <QTabWidget>

class QAbstractButton;
class QButtonGroup;

namespace vn {

// The palette "PageControlObjects": three pages, each a flat bar of 32 x 32 check
// buttons of which exactly one is down; the first of each bar is the arrow
// (selection mode), the second a disabled spacer.
class ControlPalette : public QTabWidget {
  Q_OBJECT
 public:
  explicit ControlPalette(QWidget* parent = nullptr);

  // The class of the first tool that is down, in insertion order; empty in selection mode.
  std::string pendingClassName() const;
  // Presses the arrow of every bar: back to selection mode.
  void pressArrows();
  void pressTool(const std::string& buttonName);

  QAbstractButton* button(const std::string& buttonName) const;

 private:
  void pageChanged(int index);

  std::array<QButtonGroup*, 3> groups_{};
  std::array<QAbstractButton*, 3> arrows_{};
  std::vector<QAbstractButton*> tools_;  // in the order of paletteTools()
};

}  // namespace vn
