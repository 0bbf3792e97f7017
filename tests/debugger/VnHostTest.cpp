// The debugger against the script-host simulator, end to end: stepping,
// a breakpoint, a watch, running to the end.
#include "debugger/QtPrompter.h"
#include "debugger/TVND_AddWatch.h"
#include "debugger/TVND_Debug.h"
#include "debugger/TVND_Main.h"
#include "debugger/UnConfigInfo.h"
#include "OnModal.h"
#include "ScriptedPrompter.h"
#include "platform/sourceedit/SourceEdit.h"
#include "tools/vnhost/ScriptHost.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <future>
#include <thread>

using namespace vn;

namespace {
// Timeout in milliseconds for every QTRY wait: 20 seconds.
constexpr int kWait = 20000;
}

class VnHostTest : public QObject {
  Q_OBJECT

 private:
  // Returns the last debug subwindow, or nullptr once the debug window has closed at the end of a
  // script.
  TVND_Debug* onlyDebugWindow(TVND_Main& main) {
    TVND_Debug* found = nullptr;
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
      if (auto* w = qobject_cast<TVND_Debug*>(sub->widget())) found = w;
    return found;
  }

  // Reactivates the main window first if it lost focus, then clicks the key into the focus widget.
  // A failed QVERIFY here returns only from this helper, not from the test.
  void key(TVND_Main& main, Qt::Key k) {
    if (QGuiApplication::focusWindow() != main.windowHandle()) {
      main.activateWindow();
      QApplication::setActiveWindow(&main);
      QVERIFY(QTest::qWaitForWindowActive(&main));
    }
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &main, k);
  }

 private slots:
  void stepBreakWatchAndRunToTheEnd() {
    DebugWhat = dwAll;
    test::ScriptedPrompter prompter;
    TVND_Main main(prompter, 0);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    ScriptHostOptions options;
    options.port = main.ListeningPort();
    options.variables["a"] = "1";
    ScriptHost host(HostScript::load(std::string(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"), options);
    // The host runs on another thread because it blocks on the socket while QTRY keeps this
    // thread's event loop running.
    auto run = std::async(std::launch::async, [&host] { return host.run(); });

    QTRY_VERIFY_WITH_TIMEOUT(onlyDebugWindow(main) && onlyDebugWindow(main)->IsWaiting(), kWait);
    TVND_Debug* w = onlyDebugWindow(main);
    QCOMPARE(w->Label2->text(), QString("Zeile: 1 Spalte: 1 Source: demo_lf.vns"));
    QCOMPARE(w->Label3->text(), QString("TStatement"));

    key(main, Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(w->Label2->text(), QString("Zeile: 2 Spalte: 1 Source: demo_lf.vns"), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);

    SourceEdit* editor = w->SourceEditor("demo_lf.vns");
    editor->setCaret(5, 1);
    // F5 toggles a breakpoint on the caret line, which is drawn with a red background.
    key(main, Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(editor->lineBackground(5), std::optional<QColor>(QColor(255, 0, 0)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsBusy(), kWait);

    // The script must be queued before the action, because the prompter pops it when the add-watch
    // dialog runs. It types "a" and evaluates, and the host answers with the value 1 given in
    // options.
    prompter.dialogScripts.push_back([](QDialog& d) {
      auto& dialog = static_cast<TVND_AddWatch&>(d);
      dialog.Edit1->setText("a");
      dialog.cmdEval->click();
    });
    main.itmWatchAdd->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w->Lb->item(0)->text(), QString("a : 1"), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsBusy(), kWait);

    key(main, Qt::Key_F9);
    QTRY_COMPARE_WITH_TIMEOUT(w->Label2->text(), QString("Zeile: 5 Spalte: 3 Source: demo_lf.vns"), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    QCOMPARE(editor->lineBackground(5), std::optional<QColor>(QColor(0, 0, 255)));
    QCOMPARE(w->Pc->count(), 1);

    // A second F9 runs to the end, and the debug window closes.
    key(main, Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(onlyDebugWindow(main) == nullptr, kWait);
    QCOMPARE(run.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const ScriptHostReport report = run.get();
    QVERIFY(report.debugged);
    QVERIFY(report.completed);
    // Stops at 1, 2 and 5 are the first stop, the step and the breakpoint. The exec states record
    // F8 as STEPOVER and the two F9 presses as RUN.
    QCOMPARE(report.stops, (std::vector<int>{1, 2, 5}));
    QCOMPARE(report.execStates, (std::vector<std::string>{"STEPOVER", "RUN", "RUN"}));
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(prompter.errors.isEmpty());
  }

  // The script runs for a while after F9; a command refused meanwhile opens
  // a real message box, and the script ends while that box is open.
  void scriptEndsUnderAnOpenMessageBox() {
    DebugWhat = dwAll;
    QtPrompter prompter;
    TVND_Main main(prompter, 0);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    ScriptHostOptions options;
    options.port = main.ListeningPort();
    // Keeps the script running for a second after F9, so the F5 that follows is refused while it
    // runs.
    options.runTime = std::chrono::milliseconds(1000);
    ScriptHost host(HostScript::load(std::string(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"), options);
    auto run = std::async(std::launch::async, [&host] { return host.run(); });
    QTRY_VERIFY_WITH_TIMEOUT(onlyDebugWindow(main) && onlyDebugWindow(main)->IsWaiting(), kWait);
    QPointer<TVND_Debug> w(onlyDebugWindow(main));

    key(main, Qt::Key_F9);
    bool endedWhileOpen = false;
    // The watcher must exist before F5 because the message box's modal loop blocks key(). Inside
    // that loop the test waits for the host to finish and checks that the debug window has seen
    // the end.
    const auto watcher = test::onModal<QMessageBox>([&](QMessageBox&) {
      QTRY_VERIFY_WITH_TIMEOUT(run.wait_for(std::chrono::seconds(0)) == std::future_status::ready, kWait);
      endedWhileOpen = w && w->IsEnded();
    });
    key(main, Qt::Key_F5);
    // Once the modal loop returns, the watcher has already stopped its timer.
    QVERIFY(!watcher->isActive());
    QVERIFY(endedWhileOpen);
    // The debug window is deleted after the script ends, and QPointer tracks that.
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), kWait);
    const ScriptHostReport report = run.get();
    QVERIFY(report.completed);
    QCOMPARE(report.execStates, (std::vector<std::string>{"RUN"}));
  }
};

QTEST_MAIN(VnHostTest)
#include "VnHostTest.moc"
