#pragma once

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vn {

class Prompter;

// Edits DebugWhat and the port the debugger listens on.
class TVND_Options : public QDialog {
  Q_OBJECT

 public:
  TVND_Options(Prompter& prompter, int port, QWidget* parent = nullptr);

  // The port chosen; the one given when the field was left as it was.
  int Port() const { return port_; }

  QTabWidget* PageControl;
  QWidget* tabWhat;
  QGroupBox* RgWhat;
  QButtonGroup* RgWhatItems;
  QWidget* tabRemote;
  QLabel* Label1;
  QLineEdit* EdPort;
  QFrame* Panel1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void cmdOKClick();

 private:
  void FormCreate();

  Prompter& prompter_;
  int port_;
  QString shownPort_;
};

}  // namespace vn
