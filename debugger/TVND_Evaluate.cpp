/*
 * Builds a fixed-size dialog that asks the host for the value of one named variable and shows the
 * answer in Memo1. A click on cmdEvaluate copies Prog and the entered name, then hands the host
 * call to the shared RequestRunner, so it runs off the GUI thread. The closure it returns writes
 * the value into the dialog. The button follows the runner's busy signal, so it is disabled while
 * any request of that runner is in flight, including requests from the debug window.
 */
#include "debugger/TVND_Evaluate.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/RequestRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace vn {

TVND_Evaluate::TVND_Evaluate(RequestRunner& runner, QWidget* parent) : TBaseForm(parent), runner_(runner) {
  setObjectName(QStringLiteral("VND_Evaluate"));
  setWindowTitle(QStringLiteral("Auswertung"));
  setFixedSize(241, 331);

  Label1 = new QLabel(QStringLiteral("Variable"), this);
  Label1->move(10, 10);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(10, 30, 223, 21);
  Label2 = new QLabel(QStringLiteral("Wert"), this);
  Label2->move(10, 70);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(10, 90, 223, 133);
  Label3 = new QLabel(QStringLiteral("Neuer Wert"), this);
  Label3->move(10, 240);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setGeometry(10, 260, 223, 21);
  // Edit2 starts disabled, and nothing in this file enables it or reads it.
  Edit2->setEnabled(false);
  cmdEvaluate = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("&Auswerten"), this);
  cmdEvaluate->setObjectName(QStringLiteral("cmdEvaluate"));
  cmdEvaluate->setGeometry(10, 300, 81, 25);
  cmdEvaluate->setAutoDefault(false);
  cmdClose = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                             fromCp1252("&Schlie\xDF"
                                        "en"),
                             this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(100, 300, 81, 25);
  cmdClose->setAutoDefault(false);

  setTabOrder(Edit1, Memo1);
  setTabOrder(Memo1, Edit2);
  setTabOrder(Edit2, cmdEvaluate);
  setTabOrder(cmdEvaluate, cmdClose);
  Edit1->setFocus();

  connect(cmdEvaluate, &QPushButton::clicked, this, &TVND_Evaluate::cmdEvaluateClick);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // The button is the context object, so this connection goes away with the dialog even though the
  // runner outlives it.
  connect(&runner_, &RequestRunner::busyChanged, cmdEvaluate, [this](bool busy) { cmdEvaluate->setEnabled(!busy); });
}

void TVND_Evaluate::cmdEvaluateClick() {
  // Without a program a click does nothing and shows no message; the caller has to set Prog first.
  if (!Prog) return;
  // The dialog can be closed and destroyed while the host answers. Once that happens the QPointer
  // turns null, and the completion skips the write.
  QPointer<TVND_Evaluate> self(this);
  // The program pointer and the cp1252 name are copied when the click happens, so the host call
  // never reads the widgets.
  runner_.start([prog = Prog, name = toCp1252(Edit1->text()), self]() -> RequestRunner::Completion {
    const std::string value = prog->GetVariable(name);
    // The work returns this closure as its completion, and it touches the dialog only while self
    // is still alive.
    return [self, value] {
      if (self) self->Memo1->setPlainText(fromCp1252(value));
    };
  });
}

}  // namespace vn
