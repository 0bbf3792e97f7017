#pragma once

#include <QDialog>
#include <QIcon>
#include <QLocale>
#include <QPixmap>

#include "shared/TInfoVersion.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vn {

class TGradientFill;
class TLabel3D;

// The about box of both programs: the program's title and icon, the maker's
// name and addresses, version, copyright, description and licence from the
// program file's version information, and the computer's memory and
// processor. Creating it throws ConversionError when the program's version is
// no number.
class TAbout : public QDialog {
  Q_OBJECT
 public:
  // The version information comes from versionFile, or from the running
  // program when it is empty.
  explicit TAbout(QWidget* parent = nullptr, const std::string& versionFile = {});

  QWidget* panImage;
  QWidget* PaintBoxLogo;
  QLabel* txtOwner;
  QLabel* lblMail;
  TLabel3D* txtMail;
  QLabel* lblInternet;
  TLabel3D* txtInternet;
  TGradientFill* GradientFill;
  QWidget* PaintBoxIcon;
  TLabel3D* txtTitle;
  QLabel* txtVersion;
  QLabel* txtCopyright;
  QLabel* txtDescription;
  QLabel* txtLicence;
  QWidget* Bevel;
  QLabel* lblMemory;
  QLabel* txtMemory;
  QLabel* lblCPU;
  QLabel* txtCPU;
  QPushButton* cmdClose;
  TInfoVersion InfoVersion;

 private:
  void buildControls();
  void FormCreate();
  void cmdCloseClick();

  QPixmap logo_;
  QIcon icon_;
};

// Creates the about box, shows it modally and frees it; an error while
// creating it (a version that is no number) is thrown on after the box is freed.
void ShowAbout();

// "524.288 KB" for 512 MB with German settings: total bytes / 1024 with the
// locale's thousands separators, no decimals.
QString memoryText(quint64 totalBytes, const QLocale& locale = QLocale());

}  // namespace vn
