/*
 * Builds the grid and hint settings dialog for the design surface out of widgets placed at fixed
 * pixel positions, then copies values between it and a DesignSurface. The caller runs presetFrom
 * before exec and writeBackTo only after the dialog is accepted, as TfrmMain::itmFileConfigClick
 * does. The colour grid's foregroundChanged signal sets colorChosen_, and writeBackTo replaces the
 * surface's colour only when that flag is set. The hint check boxes are merged into the surface's
 * current hint mask, so bits other than the four shown keep their value.
 */
#include "designer/ui/TfrmConfig.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include "designer/ui/ColorGrid.h"
#include "platform/designsurface/DesignSurface.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

// Names the widget, moves it, then sizes it to its content and returns it with its own type so the
// caller can go on setting it up. The position is set before adjustSize, so only the size follows
// the content.
template <class W>
W* placed(W* widget, const char* name, int left, int top) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->move(left, top);
  widget->adjustSize();
  return widget;
}

// Spin box for one grid step at left 80 in its group box. The fixed width of 51 replaces the width
// that adjustSize chose but keeps its height.
QSpinBox* gridStepEdit(const char* name, QWidget* parent, int top) {
  auto* edit = placed(new QSpinBox(parent), name, 80, top);
  edit->setRange(2, 100);  // three digits at most
  // Shown only until presetFrom replaces it with the surface's step.
  edit->setValue(10);
  edit->setAlignment(Qt::AlignRight);
  edit->resize(51, edit->sizeHint().height());
  return edit;
}

// Sets or clears one bit of kinds. With kinds 0b0101 and kind 0b0100, on false gives 0b0001 and on
// true leaves 0b0101.
void setHint(int& kinds, int kind, bool on) { kinds = on ? (kinds | kind) : (kinds & ~kind); }

}  // namespace

TfrmConfig::TfrmConfig(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConfig"));
  setWindowTitle(QStringLiteral("Konfiguration"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  // The layout was made for a narrow font; wider fallbacks are squeezed to fit.
  font.setStretch(QFont::SemiCondensed);
  setFont(font);
  // The size is fixed because every child is placed by absolute coordinates and would not follow a
  // resize.
  setFixedSize(301, 361);

  grpGrid = placed(new QGroupBox(QStringLiteral(" Raster "), this), "grpGrid", 10, 10);
  grpGrid->resize(151, 291);
  chkGridVisible = placed(new QCheckBox(QStringLiteral("&Sichtbar"), grpGrid), "chkGridVisible", 20, 30);
  lblGridStepX = placed(new QLabel(QStringLiteral("Abstand &X:"), grpGrid), "lblGridStepX", 20, 62);
  edtGridStepX = gridStepEdit("edtGridStepX", grpGrid, 60);
  // The buddy lets the label's ampersand mnemonic move focus to the spin box.
  lblGridStepX->setBuddy(edtGridStepX);
  lblGridStepY = placed(new QLabel(QStringLiteral("Abstand &Y:"), grpGrid), "lblGridStepY", 20, 92);
  edtGridStepY = gridStepEdit("edtGridStepY", grpGrid, 90);
  lblGridStepY->setBuddy(edtGridStepY);
  Label8 = placed(new QLabel(QStringLiteral("&Farbe"), grpGrid), "Label8", 20, 130);
  GridColor = placed(new ColorGrid(grpGrid), "GridColor", 20, 150);
  GridColor->resize(100, 100);
  Label8->setBuddy(GridColor);
  chkGridSnap = placed(new QCheckBox(QStringLiteral("&Am Raster ausrichten"), grpGrid), "chkGridSnap", 20, 260);

  grpHints = placed(new QGroupBox(QStringLiteral(" Hinweise "), this), "grpHints", 170, 10);
  grpHints->resize(121, 121);
  chkHintControl = placed(new QCheckBox(QStringLiteral("&Objekt"), grpHints), "chkHintControl", 20, 30);
  // Captions with non-ASCII letters are written as Windows-1252 bytes and converted with
  // fromCp1252. The other captions use QStringLiteral.
  chkHintSize = placed(new QCheckBox(fromCp1252("&Gr\xF6\xDF\x65"), grpHints), "chkHintSize", 20, 50);
  chkHintMove = placed(new QCheckBox(QStringLiteral("&Verschieben"), grpHints), "chkHintMove", 20, 70);
  chkHintInsert = placed(new QCheckBox(fromCp1252("&Einf\xFCgen"), grpHints), "chkHintInsert", 20, 90);

  // The platform's captions and glyphs of the two buttons (translated with Qt).
  QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The temporary button box only supplies the captions. The real buttons are created by hand so
  // they keep the fixed geometry below.
  cmdOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                          standard.button(QDialogButtonBox::Ok)->text(), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(10, 320, 101, 31);
  // OK is the default button that Enter triggers. Cancel cannot take over that role by getting
  // focus.
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              standard.button(QDialogButtonBox::Cancel)->text(), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(190, 320, 101, 31);
  cmdCancel->setAutoDefault(false);
  // Once set, the flag stays set for the rest of the dialog's life, even if the user picks the
  // original colour again.
  connect(GridColor, &ColorGrid::foregroundChanged, this, [this] { colorChosen_ = true; });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfig::presetFrom(const DesignSurface& surface) {
  chkGridVisible->setChecked(surface.gridVisible());
  // QSpinBox clamps to its range of 2 to 100, so a surface step of 1 is shown as 2, and
  // writeBackTo would then store 2.
  edtGridStepX->setValue(surface.gridStepX());
  edtGridStepY->setValue(surface.gridStepY());
  GridColor->setForegroundColor(surface.gridColor());
  chkGridSnap->setChecked(surface.snapToGrid());
  const int hints = surface.hints();
  // Each box shows one bit of the mask; any nonzero result of the AND checks it.
  chkHintControl->setChecked(hints & DesignSurface::htControl);
  chkHintSize->setChecked(hints & DesignSurface::htSize);
  chkHintMove->setChecked(hints & DesignSurface::htMove);
  chkHintInsert->setChecked(hints & DesignSurface::htInsert);
}

void TfrmConfig::writeBackTo(DesignSurface& surface) const {
  surface.setGridVisible(chkGridVisible->isChecked());
  surface.setGridStepX(edtGridStepX->value());
  surface.setGridStepY(edtGridStepY->value());
  // Only a colour the user picked: the surface's colour may be one the grid
  // does not offer, and OK without changes keeps it.
  if (colorChosen_) surface.setGridColor(GridColor->foregroundColor());
  surface.setSnapToGrid(chkGridSnap->isChecked());
  // Starts from the surface's current mask rather than zero, so bits outside these four survive.
  int hints = surface.hints();
  setHint(hints, DesignSurface::htControl, chkHintControl->isChecked());
  setHint(hints, DesignSurface::htSize, chkHintSize->isChecked());
  setHint(hints, DesignSurface::htMove, chkHintMove->isChecked());
  setHint(hints, DesignSurface::htInsert, chkHintInsert->isChecked());
  surface.setHints(hints);
}

}  // namespace vn
