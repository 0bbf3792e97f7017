#pragma once

#include "debugger/TBaseForm.h"
#include "remotedebug/TRemoteProgram.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vn {

class RequestRunner;

// Asks the host for the value of a variable, as often as the user likes.
// Its requests go through the debug window's runner, so they take their turn
// with the window's other requests.
class TVND_Evaluate : public TBaseForm {
  Q_OBJECT

 public:
  TVND_Evaluate(RequestRunner& runner, QWidget* parent = nullptr);

  std::shared_ptr<TRemoteProgram> Prog;

  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QLabel* Label3;
  QLineEdit* Edit2;
  QPushButton* cmdEvaluate;
  QPushButton* cmdClose;

  void cmdEvaluateClick();

 private:
  RequestRunner& runner_;
};

}  // namespace vn
