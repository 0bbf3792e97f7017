// A program whose version is no number: the box is not shown, the error goes
// on to the caller, and the box is freed.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "controls/ConversionError.h"
#include "shared/about/TAbout.h"

class BadVersionTest : public QObject {
  Q_OBJECT

 private slots:
  void showAboutFailsWithTheConversionError() {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      if (QApplication::activeModalWidget()) {
        shown = true;
        QApplication::activeModalWidget()->close();
      }
    });
    try {
      vn::ShowAbout();
      QFAIL("no error");
    } catch (const vn::ConversionError& e) {
      QCOMPARE(QByteArray(e.what()), QByteArray("'eins' ist kein g\xFCltiger Integerwert"));
    }
    QVERIFY(!shown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::allWidgets()) QVERIFY(!qobject_cast<vn::TAbout*>(w));
  }
};

QTEST_MAIN(BadVersionTest)
#include "BadVersionTest.moc"
