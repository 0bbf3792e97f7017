#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vn {

class ColorGrid;
class DesignSurface;

// "Konfiguration": the design surface's grid, snapping and hint windows. The
// dialog shows the surface's settings and writes them back only on OK; nothing
// of it is stored between runs.
class TfrmConfig : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmConfig(QWidget* parent = nullptr);

  void presetFrom(const DesignSurface& surface);
  // In the order the surface takes them: visibility, steps, colour, snapping, hints.
  void writeBackTo(DesignSurface& surface) const;

  QGroupBox* grpGrid;
  QCheckBox* chkGridVisible;
  QLabel* lblGridStepX;
  QSpinBox* edtGridStepX;
  QLabel* lblGridStepY;
  QSpinBox* edtGridStepY;
  QLabel* Label8;
  ColorGrid* GridColor;
  QCheckBox* chkGridSnap;
  QGroupBox* grpHints;
  QCheckBox* chkHintControl;
  QCheckBox* chkHintSize;
  QCheckBox* chkHintMove;
  QCheckBox* chkHintInsert;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  bool colorChosen_ = false;
};

}  // namespace vn
