/*
 * Runs the designer's real Qt message boxes and file dialogs with the German Qt translations
 * loaded, and checks the button texts the user would see. Each dialog is modal and blocks inside
 * its own event loop, so a polling timer started beforehand finds the active modal widget, reads
 * what it needs and closes it. The dialog call then returns, and the test compares the answer and
 * the texts it captured.
 */
#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "designer/ui/QtUserDialogs.h"
#include "platform/qttext/QtGermanTranslations.h"

using vn::UserDialogs;

// The designer's real message boxes and file dialogs, with Qt's German texts
// loaded as the programs load them.
class GermanDialogsTest : public QObject {
  Q_OBJECT

  // Runs `look` on the modal dialog of type T once it is up (in its own loop).
  template <typename T>
  static void whenShown(std::function<void(T*)> look) {
    // The timer is heap-allocated and deletes itself with deleteLater once it has found its
    // dialog, because the calling scope is blocked inside the dialog's loop until then.
    auto* timer = new QTimer;
    connect(timer, &QTimer::timeout, [timer, look] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      // Polling continues while no modal widget of type T is up yet.
      if (!dialog) return;
      timer->stop();
      timer->deleteLater();
      look(dialog);
    });
    timer->start(10);
  }

  static QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) texts << button->text();
    // Sorting makes the comparison independent of the order the box lays its buttons out in.
    texts.sort();
    return texts;
  }

 private slots:
  // Installed once for the whole test case, before any dialog is created.
  void initTestCase() { QVERIFY(vn::installGermanQtTranslations(*QCoreApplication::instance())); }

  void theSavePromptAsksWithJaNeinAbbrechen() {
    vn::QtUserDialogs dialogs(nullptr);
    QStringList texts;
    whenShown<QMessageBox>([&](QMessageBox* box) {
      texts = buttonTexts(box);
      // Clicking No ends the modal box, which lets confirm return that answer.
      box->button(QMessageBox::No)->click();
    });
    QCOMPARE(dialogs.confirm("\xC4nderungen sichern?"), UserDialogs::Answer::No);
    QCOMPARE(texts, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")}));
  }

  void theFileDialogsAreGerman_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("accept");
    // The expected accept text of the open dialog is given as explicit UTF-8 bytes and split into
    // two literals, so the hex escape does not swallow the letters that follow.
    QTest::newRow("open") << false
                          << QString::fromUtf8(
                                 "&\xC3\x96"
                                 "ffnen");
    QTest::newRow("save") << true << QStringLiteral("S&peichern");
  }
  void theFileDialogsAreGerman() {
    QFETCH(bool, saving);
    QFETCH(QString, accept);
    vn::QtUserDialogs dialogs(nullptr);
    QString acceptText, rejectText;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      // The accept button is Save in a save dialog and Open in an open dialog; Cancel is shared.
      acceptText = buttons->button(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open)->text();
      rejectText = buttons->button(QDialogButtonBox::Cancel)->text();
      dialog->reject();
    });
    const UserDialogs::FileDialog settings{"Form laden", "Varnel Form|*.vnf", "vnf"};
    // Rejecting the dialog makes both openFile and saveFile return an empty optional.
    QCOMPARE(saving ? dialogs.saveFile(settings, {}) : dialogs.openFile(settings, {}), std::nullopt);
    QCOMPARE(acceptText, accept);
    QCOMPARE(rejectText, QStringLiteral("Abbrechen"));
  }
};

QTEST_MAIN(GermanDialogsTest)
#include "GermanDialogsTest.moc"
