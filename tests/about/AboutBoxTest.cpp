// The about box opened from "&Info..." of both programs' real main windows.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <thread>

#include "debugger/QtPrompter.h"
#include "debugger/TVND_Main.h"
#include "platform/qttext/QtCp1252.h"
#include "shared/SystemFigures.h"
#include "shared/TInfoVersion.h"
#include "shared/about/TAbout.h"
#include "shared/about/TLabel3D.h"
#include "tests/designer_ui/MainWindowTestBase.h"

namespace vn::test {

namespace {

// Picks "&Info..." from the main window's "&Hilfe" menu with the mouse; while
// the box runs its own event loop, `inspect` looks at it and presses "OK".
void openAboutFromMenu(QMainWindow& window, const std::function<void(TAbout&)>& inspect) {
  // The action is found by its object name, not by its text, so the two label checks below test
  // the visible captions on their own.
  QAction* item = window.findChild<QAction*>(QStringLiteral("itmHelpAbout"));
  QVERIFY(item);
  // The help menu is the menu bar entry whose submenu holds the action; if no submenu holds it,
  // help stays null and the QVERIFY ends the function.
  QMenu* help = nullptr;
  for (QAction* top : window.menuBar()->actions())
    if (top->menu() && top->menu()->actions().contains(item)) help = top->menu();
  QVERIFY(help);
  QCOMPARE(help->title(), QStringLiteral("&Hilfe"));
  QCOMPARE(item->text(), QStringLiteral("&Info..."));

  bool inspected = false;
  // The timer is queued before help->exec because exec blocks in its own event loop; this callback
  // runs inside that loop and clicks the item, which opens the modal box.
  QTimer::singleShot(0, [&] {
    // The box comes up once the menu's click has run.
    QTimer::singleShot(0, [&] {
      // qobject_cast gives null unless the topmost modal widget is the about box, and then QVERIFY
      // leaves the lambda without setting inspected, so the QTRY_VERIFY below fails.
      auto* about = qobject_cast<TAbout*>(QApplication::activeModalWidget());
      QVERIFY(about);
      inspect(*about);
      // Clicking the close button ends the box's own loop, which lets help->exec return.
      QTest::mouseClick(about->cmdClose, Qt::LeftButton);
      inspected = true;
    });
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(item).center());
  });
  help->exec(window.mapToGlobal(QPoint(0, 0)));
  QTRY_VERIFY(inspected);
  // The box must be destroyed, not only hidden: no TAbout may remain among the window's
  // descendants and no modal widget may stay active.
  QTRY_VERIFY(window.findChildren<TAbout*>().isEmpty() && !QApplication::activeModalWidget());
}

// What the box shows, by the running test program's own version information.
void checkContents(TAbout& about, const QString& title) {
  // Each slot sets the application display name before building the window, and the box's title
  // and big caption are expected to show that name.
  QCOMPARE(about.windowTitle(), fromCp1252("Info \xFC") + QStringLiteral("ber ") + title);
  QCOMPARE(about.txtTitle->caption(), title);
  // The version line pairs the short form that ShortVersion derives from the build version with
  // the full build string.
  QCOMPARE(about.txtVersion->text(), QStringLiteral("Version ") +
                                         QString::fromStdString(TInfoVersion::ShortVersion(VN_PROJECT_VERSION)) +
                                         QStringLiteral("   (Build " VN_PROJECT_VERSION ")"));
  QCOMPARE(about.txtDescription->text(), QStringLiteral("Erste Zeile\nzweite Zeile"));
  QVERIFY(about.txtCopyright->text().startsWith(QStringLiteral("Copyright (C) ")));
  QVERIFY(about.txtLicence->text().contains(QLatin1Char('\n')));
  QCOMPARE(about.txtMail->address(), about.txtMail->caption());
  QVERIFY(about.txtMail->caption().contains(QLatin1Char('@')));
  QVERIFY(about.txtInternet->caption().startsWith(QStringLiteral("https://")));
  QVERIFY(about.cmdClose->isDefault());
  QCOMPARE(about.size(), QSize(402, 384));

  // True figures of this machine: the memory the kernel counts, its processors.
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  unsigned long long kb = 0;
  // Only the first word and the first number of /proc/meminfo are read, and the first line must be
  // MemTotal in kilobytes; for example 16384000 kB becomes 16777216000 bytes for memoryText.
  meminfo >> key >> kb;
  QCOMPARE(key, std::string("MemTotal:"));
  QCOMPARE(about.txtMemory->text(), memoryText(kb * 1024));
  QCOMPARE(about.lblCPU->text(), QStringLiteral("Plattform, CPU:"));
  // The CPU text has to start with the logical processor count and "x ".
  QVERIFY(about.txtCPU->text().startsWith(QString::number(std::thread::hardware_concurrency()) + QStringLiteral("x ")));
#if defined(__x86_64__)
  QVERIFY(about.txtCPU->text().endsWith(QStringLiteral("x 8664 oder kompatibel")));
#endif
}

}  // namespace

// init and cleanup run around each slot and call the base class's window setup and teardown, so
// every slot gets a fresh environment.
class AboutBoxTest : public MainWindowTestBase {
  Q_OBJECT

 private slots:
  void init() { setUpWindowTest(); }
  void cleanup() { tearDownWindowTest(); }

  void designerInfoOpensTheBox() {
    QApplication::setApplicationDisplayName(QStringLiteral("Varnel Form Designer"));
    TfrmMain& window = start();
    openAboutFromMenu(window, [](TAbout& about) { checkContents(about, QStringLiteral("Varnel Form Designer")); });
  }

  void debuggerInfoOpensTheBox() {
    QApplication::setApplicationDisplayName(QStringLiteral("Varnel Debugger"));
    QtPrompter prompter;
    TVND_Main window(prompter, 0);
    window.show();
    openAboutFromMenu(window, [](TAbout& about) { checkContents(about, QStringLiteral("Varnel Debugger")); });
  }

  // memoryText gives whole kilobytes with the locale's group separator: 512 MiB is 536870912
  // bytes, which is 524288 KB. Adding 1023 bytes still gives 524288, so a partial kilobyte is
  // dropped, not rounded up.
  void memoryFigureWithLocaleSeparators() {
    const quint64 mb512 = 512ull * 1024 * 1024;
    QCOMPARE(memoryText(mb512, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("524.288 KB"));
    QCOMPARE(memoryText(mb512, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("524,288 KB"));
    QCOMPARE(memoryText(mb512 + 1023, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("524.288 KB"));
    QCOMPARE(memoryText(16ull * 1024 * 1024 * 1024, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("16.777.216 KB"));
  }
};

}  // namespace vn::test

QTEST_MAIN(vn::test::AboutBoxTest)
#include "AboutBoxTest.moc"
