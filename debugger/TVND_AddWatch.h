#pragma once

#include "debugger/TBaseForm.h"

class QLineEdit;
class QPushButton;

namespace vn {

class TVND_Debug;

// Adds an expression to a debug window's watch list.
class TVND_AddWatch : public TBaseForm {
  Q_OBJECT

 public:
  explicit TVND_AddWatch(QWidget* parent = nullptr);

  TVND_Debug* DebugWindow = nullptr;

  QLineEdit* Edit1;
  QPushButton* cmdEval;
  QPushButton* cmdClose;

  void cmdEvalClick();
};

}  // namespace vn
