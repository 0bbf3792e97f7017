/*
 * Builds a fixed-size dialog with one line edit and OK and Cancel buttons. OK appends the typed
 * text as a new watch entry to the attached debug window, asks that window to read the values, and
 * closes the dialog.
 */
#include "debugger/TVND_AddWatch.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/TVND_Debug.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace vn {

TVND_AddWatch::TVND_AddWatch(QWidget* parent) : TBaseForm(parent) {
  setObjectName(QStringLiteral("VND_AddWatch"));
  setWindowTitle(
      fromCp1252("Neue \xDC"
                 "berwachung"));
  setFixedSize(261, 81);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(10, 10, 241, 21);
  cmdEval = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("OK"), this);
  cmdEval->setObjectName(QStringLiteral("cmdEval"));
  cmdEval->setGeometry(10, 50, 81, 25);
  cmdEval->setDefault(true);
  cmdClose = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(100, 50, 81, 25);
  cmdClose->setAutoDefault(false);

  // Tab order runs Cancel, then OK, then the edit field.
  setTabOrder(cmdClose, cmdEval);
  setTabOrder(cmdEval, Edit1);
  Edit1->setFocus();

  connect(cmdEval, &QPushButton::clicked, this, &TVND_AddWatch::cmdEvalClick);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TVND_AddWatch::cmdEvalClick() {
  if (DebugWindow) {
    // The new entry starts without a value; RefreshWatches fills it only while the window is
    // stopped, otherwise the next stop reads it.
    DebugWindow->Lb->addItem(Edit1->text() + QStringLiteral(" : "));
    DebugWindow->RefreshWatches();
  }
  accept();
}

}  // namespace vn
