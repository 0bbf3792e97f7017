/*
 * Provides a modal options dialog with one tab choosing what to debug through three radio buttons
 * and one tab holding the listening port. FormCreate fills the controls from DebugWhat and from
 * the port passed in. On OK the port is validated only if its text was edited, the selection is
 * written back into DebugWhat and the dialog is accepted. The caller reads the possibly changed
 * port afterwards.
 */
#include "debugger/TVND_Options.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/Prompter.h"
#include "debugger/TBaseForm.h"
#include "debugger/UnConfigInfo.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vn {

TVND_Options::TVND_Options(Prompter& prompter, int port, QWidget* parent)
    : QDialog(parent), prompter_(prompter), port_(port) {
  setObjectName(QStringLiteral("VND_Options"));
  setWindowTitle(QStringLiteral("Optionen"));
  setFont(TBaseForm::formFont());
  setFixedSize(401, 251);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  tabWhat = new QWidget;
  tabWhat->setObjectName(QStringLiteral("tabWhat"));
  RgWhat = new QGroupBox(QStringLiteral("Debug"), tabWhat);
  RgWhat->setObjectName(QStringLiteral("RgWhat"));
  RgWhat->setGeometry(10, 10, 241, 113);
  RgWhatItems = new QButtonGroup(this);
  auto* items = new QVBoxLayout(RgWhat);
  const char* captions[] = {"Alles", "Nur mit Sourcecode", "Nichts"};
  // Button ids 0 to 2 follow the caption order. debugWhatItem and debugWhatOfItem translate
  // between these ids and DebugWhat.
  for (int i = 0; i < 3; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(captions[i]), RgWhat);
    RgWhatItems->addButton(item, i);
    items->addWidget(item);
  }
  PageControl->addTab(tabWhat, QStringLiteral("Was debuggen"));

  tabRemote = new QWidget;
  tabRemote->setObjectName(QStringLiteral("tabRemote"));
  Label1 = new QLabel(QStringLiteral("Port :"), tabRemote);
  Label1->move(24, 24);
  EdPort = new QLineEdit(tabRemote);
  EdPort->setObjectName(QStringLiteral("EdPort"));
  EdPort->setGeometry(58, 21, 63, 21);
  PageControl->addTab(tabRemote, QStringLiteral("Remote"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(45);
  cmdOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), Panel1);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(10, 10, 81, 25);
  cmdOK->setDefault(true);
  cmdCancel =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), Panel1);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setGeometry(100, 10, 81, 25);
  cmdCancel->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PageControl, 1);
  layout->addWidget(Panel1);

  connect(cmdOK, &QPushButton::clicked, this, &TVND_Options::cmdOKClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TVND_Options::FormCreate() {
  // If the id has no button, no radio button is checked.
  if (QAbstractButton* item = RgWhatItems->button(debugWhatItem(DebugWhat))) item->setChecked(true);
  // The shown text is kept so that an unedited field leaves port_ as passed in.
  shownPort_ = QString::number(port_);
  EdPort->setText(shownPort_);
}

void TVND_Options::cmdOKClick() {
  const QString text = EdPort->text().trimmed();
  // Trimming comes first, so " 9101 " compared against a shown "9101" counts as unedited and is
  // not parsed.
  if (text != shownPort_) {
    bool ok = false;
    const int port = text.toInt(&ok);
    // "0", "70000" and "abc" are all rejected. The dialog stays open on the Remote tab and port_
    // keeps its old value.
    if (!ok || port < 1 || port > 65535) {
      PageControl->setCurrentWidget(tabRemote);
      prompter_.showMessage(this, fromCp1252("\"%1\" ist kein g\xFCltiger Port. Erlaubt sind 1 bis 65535.").arg(text));
      return;
    }
    port_ = port;
  }
  // DebugWhat changes only when the checked id maps to a value; otherwise it keeps its previous
  // setting.
  if (const auto what = debugWhatOfItem(RgWhatItems->checkedId())) DebugWhat = *what;
  accept();
}

}  // namespace vn
