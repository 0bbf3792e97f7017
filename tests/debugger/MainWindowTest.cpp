// Drives the real main window with keys and menu commands against a script
// host played by the test over loopback, and checks the wire byte for byte.
#include "platform/qttext/QtCp1252.h"
#include "debugger/QtPrompter.h"
#include "debugger/TVND_AddWatch.h"
#include "debugger/TVND_Debug.h"
#include "debugger/TVND_Evaluate.h"
#include "debugger/TVND_Main.h"
#include "debugger/TVND_Options.h"
#include "debugger/TVND_Wait.h"
#include "debugger/UnCheckSum.h"
#include "debugger/UnConfigInfo.h"
#include "OnModal.h"
#include "PeerHost.h"
#include "ScriptedPrompter.h"
#include "platform/sourceedit/SourceEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace vn;
using namespace vn::test;

namespace {

// Generous: the machine may be busy; a passing check returns at once.
constexpr int kWait = 20000;
// Red marks a breakpoint line and blue the line of the current stop.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Makes wire bytes readable in QCOMPARE output: CR and LF appear as escapes, LF also starts a new
// row, and control and high bytes are shown as two-digit hex.
QString printable(const std::string& bytes) {
  QString out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n\n";
    else if (b < 0x20 || b >= 0x7F)
      out += QString("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    else
      out += QChar(b);
  }
  return out;
}

// The bytes the debugger writes to each newly connected host: whether it will debug, and whether
// step expression evaluation is on, each answer as V or F and closed by QUIT.
std::string opening(bool debug, bool stepExpEval = false) {
  return line("CONTINUEDEBUG") + line(debug ? "V" : "F") + line("SETSTEPEXPEVAL") + line(stepExpEval ? "V" : "F") +
         line("QUIT");
}

// Light pixels in the text area of the rows painted in `background`: the
// glyphs of white text.
int lightTextPixels(SourceEdit* editor, const QColor& background) {
  const QImage image = editor->grab().toImage();
  int light = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The pixel 30 columns from the right lies past the text, so a row counts only when its
    // background there has exactly the given colour.
    if (image.pixelColor(image.width() - 30, y) != background) continue;
    // Right of the line-number margin.
    for (int x = image.width() / 4; x < image.width() - 30; ++x) {
      const QColor c = image.pixelColor(x, y);
      // All three channels above 200 count as a light glyph pixel on a red or blue row.
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++light;
    }
  }
  return light;
}

// A run command on the wire: EXECSTATE, the mode and QUIT.
std::string execState(const char* mode) { return line("EXECSTATE") + line(mode) + line("QUIT"); }

}  // namespace

// Waits until at least as many bytes as expected are pending, then takes exactly that many and
// compares them. Later bytes stay queued, so consecutive checks read the wire in order.
#define EXPECT_WIRE(host, bytes)                                                  \
  do {                                                                            \
    const std::string expected_ = (bytes);                                        \
    QTRY_VERIFY_WITH_TIMEOUT((host).pending().size() >= expected_.size(), kWait); \
    QCOMPARE(printable((host).take(expected_.size())), printable(expected_));     \
  } while (0)

// A failed QVERIFY in a helper only returns from the helper; checking currentTestFailed afterwards
// stops the calling test as well.
#define CHECKED(call)                       \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (0)

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // The scripted prompter records messages, errors and dialogs and plays the queued dialog
  // scripts; each test gets a fresh one in init().
  std::unique_ptr<ScriptedPrompter> prompter_;
  // realPrompter_ shows real message boxes and dialogs for the tests that watch them with onModal.
  QtPrompter realPrompter_;
  std::unique_ptr<TVND_Main> main_;

  // A main window whose prompts are the real message boxes and dialogs.
  void useRealPrompts() {
    // The new window is built before the old one is destroyed by the assignment; it is activated
    // just as in init(), so key clicks reach its shortcuts.
    main_ = std::make_unique<TVND_Main>(realPrompter_, 0);
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  }

  QList<TVND_Debug*> debugWindows() const {
    // Only TVND_Debug pages are collected, in sub-window order, so source windows opened from
    // files are skipped and last() is the newest debug window.
    QList<TVND_Debug*> windows;
    for (QMdiSubWindow* sub : main_->MdiArea()->subWindowList())
      if (auto* w = qobject_cast<TVND_Debug*>(sub->widget())) windows.append(w);
    return windows;
  }

  void activate(QWidget* child) {
    // The debug widget sits inside a QMdiSubWindow, and that sub-window is what the MDI area
    // activates.
    main_->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
  }

  void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A dialog that was shown took the activation with it.
    if (QGuiApplication::focusWindow() != main_->windowHandle()) {
      main_->activateWindow();
      QApplication::setActiveWindow(main_.get());
      QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    }
    // Keys go to the focus widget when there is one, otherwise to the main window, so the menu
    // shortcuts see them.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : main_.get(), static_cast<Qt::Key>(k), modifiers);
  }

  // Ctrl+F5 with the expression typed into the add-watch dialog.
  void addWatch(const QString& text) {
    // The dialog script is queued before the key, so it is waiting when Ctrl+F5 shows the
    // add-watch dialog. Return accepts the typed text.
    prompter_->dialogScripts.push_back([text](QDialog& d) {
      auto& dialog = static_cast<TVND_AddWatch&>(d);
      dialog.Edit1->setText(text);
      QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    });
    key(Qt::Key_F5, Qt::ControlModifier);
  }

  // A port nobody listens on now.
  static int freePort() {
    // Binding to port 0 lets the system choose a free port, which is read back before the socket
    // is closed. Another process could still take the port before the test uses it.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    return ntohs(address.sin_port);
  }

  // The options dialog with this port typed in and OK.
  void choosePort(int port) {
    // The script types the port into the options dialog and clicks OK; the menu item then opens
    // the dialog.
    prompter_->dialogScripts.push_back([port](QDialog& d) {
      auto& options = static_cast<TVND_Options&>(d);
      options.EdPort->setText(QString::number(port));
      options.cmdOK->click();
    });
    main_->itmToolsOptions->trigger();
  }

  void connectHost(PeerHost& host, bool debug = true) {
    // After connecting, the host must first receive the opening bytes, with V when the session
    // will be debugged.
    QVERIFY(host.connectTo(main_->ListeningPort()));
    EXPECT_WIRE(host, opening(debug));
  }

  // A stop; the source is asked for only when `source` is given.
  void stop(PeerHost& host, TVND_Debug* window, int lineNo, int column, const std::string& name,
            const std::vector<std::string>& source, bool firstInSource) {
    // A stop is sent, and the debugger first asks for the expression class. Only a stop in a
    // source it has not yet seen makes it ask for the source, which the host answers with a line
    // count followed by the lines.
    host.send(doDebug(lineNo, column, 0, name));
    EXPECT_WIRE(host, line("GETREMOTEXPRCLASS"));
    host.send(line("TProcCallExpr"));
    if (firstInSource) {
      EXPECT_WIRE(host, line("GETSOURCECODE") + line(name));
      std::string reply = integer(static_cast<int>(source.size()));
      for (const auto& l : source) reply += line(l);
      host.send(reply);
    }
    // IsWaiting shows the window has handled the stop and now waits for a command from the user.
    QTRY_VERIFY_WITH_TIMEOUT(window->IsWaiting(), kWait);
  }

  std::vector<std::string> tenLines() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) lines.push_back("line " + std::to_string(i) + " of the script");
    return lines;
  }

  // Connects a host and shows its first stop; returns the host's window.
  TVND_Debug* stoppedSession(PeerHost& host, int lineNo = 7, int column = 3, const std::string& name = "X") {
    // The count before connecting lets the test confirm that this host added exactly one window,
    // which is then the last in the list. Each failure returns nullptr, so the caller's QVERIFY(w)
    // ends the test.
    const int before = debugWindows().size();
    connectHost(host);
    if (QTest::currentTestFailed()) return nullptr;
    if (debugWindows().size() != before + 1) return nullptr;
    TVND_Debug* window = debugWindows().last();
    stop(host, window, lineNo, column, name, tenLines(), true);
    return QTest::currentTestFailed() ? nullptr : window;
  }

 private slots:
  void init() {
    // DebugWhat is global and some tests change it, so each test starts from dwAll.
    DebugWhat = dwAll;
    prompter_ = std::make_unique<ScriptedPrompter>();
    main_ = std::make_unique<TVND_Main>(*prompter_, 0);
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    // A port other than 0 shows the window is listening before any host connects.
    QVERIFY(main_->ListeningPort() != 0);
  }

  void cleanup() {
    // The window goes first because it was built with a reference to the prompter.
    main_.reset();
    prompter_.reset();
  }

  void menuCaptionsShortcutsAndHiddenItems() {
    QCOMPARE(main_->windowTitle(), QString("Varnel Debugger"));
    QCOMPARE(main_->itmRunRun->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(main_->itmRunStep->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(main_->itmRunTrace->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(main_->itmRunTo->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(main_->itmRunReturn->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QCOMPARE(main_->itmBreakSetRemove->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(main_->itmWatchAdd->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    QCOMPARE(main_->itmWatchEvaluate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));
    QCOMPARE(main_->itmFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Captions with non-ASCII letters are written as cp1252 bytes and converted with fromCp1252.
    QCOMPARE(main_->itmRunReturn->text(), fromCp1252("Ausf\xFChrung &bis R\xFC"
                                                     "ckgabe"));
    QCOMPARE(main_->itmFileOpen->text(), fromCp1252("\xD6&"
                                                    "ffnen"));
    // The options and step items are hidden, while the IP item is visible.
    QVERIFY(!main_->itmToolsOptions->isVisible());
    QVERIFY(!main_->itmToolsStep->isVisible());
    QVERIFY(main_->itmToolsGetIP->isVisible());
  }

  void commandsWithoutDebugWindowAreRefused_data() {
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier);
    QTest::newRow("F8") << int(Qt::Key_F8) << int(Qt::NoModifier);
    QTest::newRow("F7") << int(Qt::Key_F7) << int(Qt::NoModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
    QTest::newRow("Shift+F8") << int(Qt::Key_F8) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << int(Qt::ControlModifier);
  }

  void commandsWithoutDebugWindowAreRefused() {
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    key(keyCode, Qt::KeyboardModifiers(modifiers));
    // Every command key without a debug window gives exactly this one message and nothing else.
    QCOMPARE(prompter_->messages, QStringList{fromCp1252("F\xFCr diesen Befehl mu\xDF ein Debug Fenster aktiv sein!")});
  }

  void sourceWindowIsNoDebugWindow() {
    prompter_->openFiles.push_back({QString(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"});
    main_->itmFileOpen->trigger();
    // The prompter receives the filter as "name|pattern" and the default suffix without a dot.
    QCOMPARE(prompter_->lastOpenFilter, QString("Varnel Scripts|*.vns"));
    QCOMPARE(prompter_->lastDefaultSuffix, QString("VNS"));
    auto* wait = qobject_cast<TVND_Wait*>(main_->MdiArea()->currentSubWindow()->widget());
    QVERIFY(wait);
    QCOMPARE(wait->Pc->tabText(0), QString("demo_lf.vns"));
    // The file has LF ends, but the editor shows CR LF and the stored checksum is that of the
    // joined text.
    QCOMPARE(wait->Editor->text(),
             QString("program Demo;\r\nvar a: Integer;\r\nbegin\r\n  a := 1;\r\n  ShowMessage(a);\r\nend.\r\n"));
    QCOMPARE(QString::fromStdString(wait->Checksum),
             QString::fromStdString(GetCheckSum(
                 "program Demo;\r\nvar a: Integer;\r\nbegin\r\n  a := 1;\r\n  ShowMessage(a);\r\nend.\r\n")));
    // The source window is no debug window, so F7 is refused with one message, while Ctrl+S adds
    // no message and no error.
    key(Qt::Key_F7);
    QCOMPARE(prompter_->messages.size(), 1);
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(prompter_->messages.size(), 1);
    QVERIFY(prompter_->errors.isEmpty());
  }

  void sourceWindowsCloseAndAreFreed() {
    prompter_->openFiles.push_back({QString(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"});
    main_->itmFileOpen->trigger();
    QCOMPARE(main_->MdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* sub = main_->MdiArea()->currentSubWindow();
    QPointer<TVND_Wait> wait(qobject_cast<TVND_Wait*>(sub->widget()));
    QVERIFY(wait);
    QVERIFY(sub->close());
    // The widget may be deleted later through the event loop, so the QPointer is polled until it
    // turns null.
    QTRY_VERIFY_WITH_TIMEOUT(wait.isNull(), kWait);
    QVERIFY(main_->MdiArea()->subWindowList().isEmpty());
  }

  void openDialogOffersScriptFiles() {
    CHECKED(useRealPrompts());
    QStringList filters;
    QStringList typedWithoutExtension;
    // The watcher handles the real file dialog while it is modal: it reads the filters and lets
    // the dialog complete a name typed without its extension.
    const auto watcher = onModal<QFileDialog>([&](QFileDialog& dialog) {
      filters = dialog.nameFilters();
      dialog.setDirectory(QString(VN_DEBUGGER_TEST_DATA));
      dialog.selectFile("demo_lf");
      typedWithoutExtension = dialog.selectedFiles();
    });
    main_->itmFileOpen->trigger();
    // An inactive watcher shows the dialog was seen and handled, so the checks below are based on
    // real values.
    QVERIFY(!watcher->isActive());
    QCOMPARE(filters, QStringList{"Varnel Scripts (*.vns)"});
    // The default extension "VNS" finds the file the filter shows.
    QCOMPARE(typedWithoutExtension, QStringList{QString(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"});
    // No file was opened, so no window is added.
    QVERIFY(main_->MdiArea()->subWindowList().isEmpty());
  }

  void unreadableScriptFileKeepsItsEmptyWindow() {
    prompter_->openFiles.push_back({QString(VN_DEBUGGER_TEST_DATA) + "/missing.vns"});
    main_->itmFileOpen->trigger();
    // A missing file gives one error, but the window opened for it stays with its one page and an
    // empty checksum.
    QCOMPARE(prompter_->errors.size(), 1);
    QVERIFY(prompter_->errors[0].startsWith("Datei " + QString(VN_DEBUGGER_TEST_DATA) + "/missing.vns kann nicht ge"));
    auto* wait = qobject_cast<TVND_Wait*>(main_->MdiArea()->currentSubWindow()->widget());
    QVERIFY(wait);
    QCOMPARE(wait->Pc->count(), 1);
    QVERIFY(wait->Checksum.empty());
  }

  void declinedWhenNothingIsDebugged() {
    DebugWhat = dwNothing;
    PeerHost host;
    // With dwNothing the opening says F, no window appears, and any later stop is answered with
    // QUIT.
    CHECKED(connectHost(host, false));
    QVERIFY(debugWindows().isEmpty());
    host.send(doDebug(1, 1, 0, "X"));
    EXPECT_WIRE(host, line("QUIT"));
  }

  void stopIsShownAndF9RunsOn() {
    PeerHost host;
    QVERIFY(host.connectTo(main_->ListeningPort()));
    // The window is there before the host reads "V".
    QTRY_COMPARE_WITH_TIMEOUT(debugWindows().size(), 1, kWait);
    EXPECT_WIRE(host, opening(true));
    TVND_Debug* w = debugWindows().first();
    QCOMPARE(w->windowTitle(), QString("Debug Fenster"));
    // Label1 keeps its design-time text until the first stop.
    QCOMPARE(w->Label1->text(), QString("Label1"));
    CHECKED(stop(host, w, 7, 3, "X", tenLines(), true));
    QCOMPARE(w->Label2->text(), QString("Zeile: 7 Spalte: 3 Source: X"));
    QCOMPARE(w->Label1->text(), QString("Gestoppt"));
    QCOMPARE(w->Label3->text(), QString("TProcCallExpr"));
    QCOMPARE(w->Pc->tabText(0), QString("X"));
    SourceEdit* editor = w->SourceEditor("X");
    QVERIFY(editor && editor->isReadOnly());
    QCOMPARE(editor->caretLine(), 7);
    QCOMPARE(editor->caretColumn(), 3);
    // The stop line is blue and the line above it has no colour; the caret stands at the stop's
    // line and column.
    QCOMPARE(editor->lineBackground(7), std::optional<QColor>(kBlue));
    QCOMPARE(editor->lineBackground(6), std::nullopt);
    QVERIFY(editor->text().startsWith("line 1 of the script\r\nline 2"));

    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    // After F9 the label shows that the script is running.
    QCOMPARE(w->Label1->text(), fromCp1252("L\xE4uft"));
    // The blue line stays until the next stop.
    QCOMPARE(editor->lineBackground(7), std::optional<QColor>(kBlue));
    QVERIFY(prompter_->messages.isEmpty());
  }

  void runCommandsSendTheirModes_data() {
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("mode");
    QTest::newRow("F8") << int(Qt::Key_F8) << int(Qt::NoModifier) << "STEPOVER";
    QTest::newRow("F7") << int(Qt::Key_F7) << int(Qt::NoModifier) << "STEPINTO";
    QTest::newRow("Shift+F8") << int(Qt::Key_F8) << int(Qt::ShiftModifier) << "RUNRETURN";
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier) << "RUN";
  }

  void runCommandsSendTheirModes() {
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(QString, mode);
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    key(keyCode, Qt::KeyboardModifiers(modifiers));
    // The mode column names the state each key sends; the same first stop precedes each row.
    EXPECT_WIRE(host, execState(mode.toLatin1().constData()));
    // A second stop in the same source fetches no source again.
    CHECKED(stop(host, w, 9, 1, "X", {}, false));
    QCOMPARE(w->Label2->text(), QString("Zeile: 9 Spalte: 1 Source: X"));
    // The second stop reuses the existing page and moves the blue line from 7 to 9.
    QCOMPARE(w->Pc->count(), 1);
    QCOMPARE(w->SourceEditor("X")->lineBackground(9), std::optional<QColor>(kBlue));
    QCOMPARE(w->SourceEditor("X")->lineBackground(7), std::nullopt);
    key(Qt::Key_F8);
    EXPECT_WIRE(host, execState("STEPOVER"));
  }

  void runToCursorSendsTheCaretLine() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    w->SourceEditor("X")->setCaret(5, 2);
    key(Qt::Key_F4);
    // F4 sends the source name and the caret line, 5, and only then the RUNCURSOR state; the caret
    // column 2 is not sent.
    EXPECT_WIRE(host, line("RUNTOLINE") + line("X") + integer(5) + execState("RUNCURSOR"));
  }

  void newSourcesGetPagesAndNamesAreCaseSensitive() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    key(Qt::Key_F7);
    EXPECT_WIRE(host, execState("STEPINTO"));
    CHECKED(stop(host, w, 2, 1, "x", {"a", "b", "c"}, true));
    // "x" gets a page next to "X", so source names are told apart by case, and each stop turns to
    // the page of its source.
    QCOMPARE(w->SourcePageNames(), (std::vector<std::string>{"X", "x"}));
    QCOMPARE(w->Pc->currentIndex(), 1);
    QCOMPARE(w->SourceEditor("x")->lineBackground(2), std::optional<QColor>(kBlue));
    QCOMPARE(w->SourceEditor("X")->lineBackground(7), std::nullopt);
    key(Qt::Key_F7);
    EXPECT_WIRE(host, execState("STEPINTO"));
    CHECKED(stop(host, w, 4, 1, "X", {}, false));
    QCOMPARE(w->Pc->currentIndex(), 0);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void breakpointsToggleAndColour() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    SourceEdit* editor = w->SourceEditor("X");
    editor->setCaret(4, 1);
    key(Qt::Key_F5);
    // F5 asks the host to set a breakpoint, and the line only turns red after the reply V.
    EXPECT_WIRE(host, line("SETBREAKPOINT") + line("X") + integer(4));
    host.send(line("V"));
    QTRY_COMPARE_WITH_TIMEOUT(editor->lineBackground(4), std::optional<QColor>(kRed), kWait);
    // A refused breakpoint is listed all the same.
    editor->setCaret(7, 1);
    key(Qt::Key_F5);
    EXPECT_WIRE(host, line("SETBREAKPOINT") + line("X") + integer(7));
    host.send(line("F"));
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsBusy(), kWait);
    QCOMPARE(w->Prog->BreakpointCount(), 2);
    QCOMPARE(editor->lineBackground(7), std::optional<QColor>(kBlue));
    editor->setCaret(4, 1);
    key(Qt::Key_F5);
    EXPECT_WIRE(host, line("SETBREAKPOINT") + line("X") + integer(4));
    host.send(line("V"));
    QTRY_COMPARE_WITH_TIMEOUT(editor->lineBackground(4), std::nullopt, kWait);
    key(Qt::Key_F8);
    EXPECT_WIRE(host, execState("STEPOVER"));
    CHECKED(stop(host, w, 8, 1, "X", {}, false));
    QCOMPARE(editor->lineBackground(7), std::optional<QColor>(kRed));
    QCOMPARE(editor->lineBackground(8), std::optional<QColor>(kBlue));
    // Both colours carry white text.
    QVERIFY(lightTextPixels(editor, kRed) > 20);
    QVERIFY(lightTextPixels(editor, kBlue) > 20);
    QVERIFY(prompter_->errors.isEmpty());
  }

  void watchesAreReadInListOrder() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    addWatch("a");
    // Adding a watch at a stop reads it at once with GETVARIABLE.
    EXPECT_WIRE(host, line("GETVARIABLE") + line("a"));
    host.send(line("1"));
    QTRY_COMPARE_WITH_TIMEOUT(w->Lb->item(0)->text(), QString("a : 1"), kWait);
    addWatch("  b.c : old");
    // Adding a second watch rereads all watches in list order; "  b.c : old" is stored as the
    // expression "b.c", and a value with colons is shown whole.
    EXPECT_WIRE(host, line("GETVARIABLE") + line("a"));
    host.send(line("2"));
    EXPECT_WIRE(host, line("GETVARIABLE") + line("b.c"));
    host.send(line("x : y"));
    QTRY_COMPARE_WITH_TIMEOUT(w->Lb->item(1)->text(), QString("b.c : x : y"), kWait);
    QCOMPARE(w->Lb->item(0)->text(), QString("a : 2"));
    // Cancelling adds nothing.
    prompter_->dialogScripts.push_back([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    key(Qt::Key_F5, Qt::ControlModifier);
    // Escape closes the dialog, and the list keeps its two entries.
    QCOMPARE(w->Lb->count(), 2);
    key(Qt::Key_F8);
    EXPECT_WIRE(host, execState("STEPOVER"));
    host.send(doDebug(8, 1, 0, "X"));
    EXPECT_WIRE(host, line("GETREMOTEXPRCLASS"));
    host.send(line("E"));
    // At a stop in a source already fetched, the debugger asks for the class and then for every
    // watch, without fetching the source.
    EXPECT_WIRE(host, line("GETVARIABLE") + line("a"));
    host.send(line("3"));
    EXPECT_WIRE(host, line("GETVARIABLE") + line("b.c"));
    host.send(line("4"));
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    QCOMPARE(w->Lb->item(0)->text(), QString("a : 3"));
    QCOMPARE(w->Lb->item(1)->text(), QString("b.c : 4"));
    w->Lb->setCurrentRow(0);
    // Remove1 removes the current row, and Clearall1 removes all rows.
    w->Remove1->trigger();
    QCOMPARE(w->Lb->count(), 1);
    w->Clearall1->trigger();
    QCOMPARE(w->Lb->count(), 0);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void watchesAddedWhileRunningAreReadAtTheNextStop() {
    PeerHost host;
    CHECKED(connectHost(host));
    TVND_Debug* w = debugWindows().first();
    // Before the first stop and while the script runs.
    addWatch("a");
    // A watch added before the first stop is listed but not read; it is read at the first stop,
    // after the source has arrived.
    QCOMPARE(w->Lb->count(), 1);
    host.send(doDebug(7, 3, 0, "X"));
    EXPECT_WIRE(host, line("GETREMOTEXPRCLASS"));
    host.send(line("E"));
    EXPECT_WIRE(host, line("GETSOURCECODE") + line("X"));
    host.send(sourceReply({"a", "b"}));
    EXPECT_WIRE(host, line("GETVARIABLE") + line("a"));
    host.send(line("1"));
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    QCOMPARE(w->Lb->item(0)->text(), QString("a : 1"));
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    addWatch("b");
    // Both add-watch dialogs ran and no message came, so adding a watch while the script runs is
    // allowed.
    QCOMPARE(prompter_->dialogsRun, QStringList(2, "VND_AddWatch"));
    QVERIFY(prompter_->messages.isEmpty());
    QCOMPARE(w->Lb->count(), 2);
    // The watch added while running is shown with an empty value until the next stop reads it.
    QCOMPARE(w->Lb->item(1)->text(), QString("b : "));
    host.send(doDebug(8, 1, 0, "X"));
    EXPECT_WIRE(host, line("GETREMOTEXPRCLASS"));
    host.send(line("E"));
    EXPECT_WIRE(host, line("GETVARIABLE") + line("a"));
    host.send(line("2"));
    EXPECT_WIRE(host, line("GETVARIABLE") + line("b"));
    host.send(line("3"));
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    QCOMPARE(w->Lb->item(0)->text(), QString("a : 2"));
    QCOMPARE(w->Lb->item(1)->text(), QString("b : 3"));
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void evaluateAsksForTheTypedName() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    QString shown;
    bool newValueDisabled = false;
    prompter_->dialogScripts.push_back([&](QDialog& d) {
      auto& dialog = static_cast<TVND_Evaluate&>(d);
      // The new-value field is disabled. The name goes out untrimmed, as " i ", and an empty name
      // goes out as an empty line.
      newValueDisabled = !dialog.Edit2->isEnabled();
      dialog.Edit1->setText(" i ");
      dialog.cmdEvaluate->click();
      // The wire checks run inside the dialog script, while the dialog is modal and its own event
      // loop delivers the replies.
      EXPECT_WIRE(host, line("GETVARIABLE") + line(" i "));
      host.send(line("42"));
      QTRY_COMPARE_WITH_TIMEOUT(dialog.Memo1->toPlainText(), QString("42"), kWait);
      dialog.Edit1->clear();
      dialog.cmdEvaluate->click();
      EXPECT_WIRE(host, line("GETVARIABLE") + line(""));
      host.send(line(""));
      QTRY_COMPARE_WITH_TIMEOUT(dialog.Memo1->toPlainText(), QString(), kWait);
      shown = "done";
    });
    key(Qt::Key_F7, Qt::ControlModifier);
    // shown is set only at the end of the script, so "done" proves the whole script ran.
    QCOMPARE(shown, QString("done"));
    QVERIFY(newValueDisabled);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void callStackAndAdapterResult() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    main_->itmRunShow->trigger();
    EXPECT_WIRE(host, line("GETCALLSTACK"));
    host.send(line("Main > Foo(1)"));
    // The call stack reply comes back as one message.
    QTRY_COMPARE_WITH_TIMEOUT(prompter_->messages, QStringList{"Main > Foo(1)"}, kWait);

    main_->itmWatchShowResult->trigger();
    EXPECT_WIRE(host, line("GETADAPTERRESULT"));
    // The adapter result is a count followed by that many lines; it opens a read-only page that
    // becomes current and shows each line ending in a newline.
    host.send(line("2") + line("first") + line("second"));
    QTRY_COMPARE_WITH_TIMEOUT(w->Pc->count(), 2, kWait);
    QCOMPARE(w->Pc->tabText(1), QString("Adapter Ergebnis"));
    QCOMPARE(w->Pc->currentIndex(), 1);
    auto* memo = w->Pc->widget(1)->findChild<QPlainTextEdit*>();
    QVERIFY(memo && memo->isReadOnly());
    QCOMPARE(memo->toPlainText(), QString("first\nsecond\n"));
    // With the result page active there is no caret line.
    key(Qt::Key_F5);
    // With the result page active there is no caret line, so F5 gives a second message and writes
    // nothing.
    QCOMPARE(prompter_->messages.size(), 2);
    // Turning to a source page asks nothing; turning back fetches again.
    w->Pc->setCurrentIndex(0);
    w->Pc->setCurrentIndex(1);
    // Turning back to the result page fetches the result again, and a count of 0 empties the memo.
    EXPECT_WIRE(host, line("GETADAPTERRESULT"));
    host.send(line("0"));
    QTRY_COMPARE_WITH_TIMEOUT(memo->toPlainText(), QString(), kWait);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void badAdapterCountIsShownAndEndsTheSession() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    main_->itmWatchShowResult->trigger();
    EXPECT_WIRE(host, line("GETADAPTERRESULT"));
    host.send(line("zwei"));
    // A count that is no integer is reported with the integer conversion message.
    QTRY_COMPARE_WITH_TIMEOUT(prompter_->errors, QStringList{fromCp1252("'zwei' ist kein g\xFCltiger Integerwert")},
                              kWait);
    // The stream is out of step, so the connection is closed.
    QTRY_VERIFY_WITH_TIMEOUT(host.closedByPeer(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(w->IsEnded(), kWait);
  }

  void requestsNeedAStoppedScript() {
    PeerHost host;
    CHECKED(connectHost(host));
    TVND_Debug* w = debugWindows().first();
    const QString notStopped = QString("Das Skript ist nicht angehalten.");
    key(Qt::Key_F5);
    key(Qt::Key_F4);
    main_->itmRunShow->trigger();
    main_->itmWatchShowResult->trigger();
    key(Qt::Key_F7, Qt::ControlModifier);
    // Each of the five requests is refused with the same message before the first stop.
    QCOMPARE(prompter_->messages, QStringList(5, notStopped));
    // A run command before the first stop only records the mode.
    key(Qt::Key_F8);
    // F8 before the first stop only records esStepOver and shows no message.
    QCOMPARE(w->NextExecState, esStepOver);
    QCOMPARE(prompter_->messages.size(), 5);
    CHECKED(stop(host, w, 7, 3, "X", tenLines(), true));
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    // While running: refused again, nothing written.
    key(Qt::Key_F5);
    // While the script runs, F5 is refused with a sixth message.
    QCOMPARE(prompter_->messages.size(), 6);
    host.send(line("NOOP"));
    // An unknown command from the host is answered with QUIT, and nothing else is written.
    EXPECT_WIRE(host, line("QUIT"));
    QCOMPARE(printable(host.pending()), QString());
  }

  void aSecondRequestWaitsForTheFirstReply() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    w->SourceEditor("X")->setCaret(2, 1);
    key(Qt::Key_F5);
    EXPECT_WIRE(host, line("SETBREAKPOINT") + line("X") + integer(2));
    // While the breakpoint reply is awaited the window is busy and the run item is disabled.
    QVERIFY(w->IsBusy());
    QVERIFY(!main_->itmRunRun->isEnabled());
    // The window paints while the reply is awaited, and takes no second command.
    w->repaint();
    key(Qt::Key_F9);
    main_->itmRunRun->trigger();
    main_->itmRunShow->trigger();
    // Neither keys nor menu items write anything before the reply arrives, and the window is still
    // waiting.
    QCOMPARE(printable(host.pending()), QString());
    QVERIFY(w->IsWaiting());
    host.send(line("V"));
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsBusy(), kWait);
    // After the reply V the run item is enabled again and F9 goes out.
    QVERIFY(main_->itmRunRun->isEnabled());
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
  }

  void twoHostsCommandsGoToTheActiveWindow() {
    PeerHost first, second;
    TVND_Debug* w1 = stoppedSession(first, 7, 3, "A");
    QVERIFY(w1);
    TVND_Debug* w2 = stoppedSession(second, 2, 1, "B");
    QVERIFY(w2);
    QVERIFY(w1 != w2);
    // Commands go only to the host of the active sub-window; the other host stays waiting and
    // receives nothing.
    activate(w1);
    key(Qt::Key_F8);
    EXPECT_WIRE(first, execState("STEPOVER"));
    QVERIFY(w2->IsWaiting());
    activate(w2);
    key(Qt::Key_F7);
    EXPECT_WIRE(second, execState("STEPINTO"));
    QCOMPARE(printable(first.pending()), QString());
  }

  void stopDebugRemovesTheWindow() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    host.send(line("STOPDEBUG"));
    // STOPDEBUG while running is answered with QUIT, and the window is removed.
    EXPECT_WIRE(host, line("QUIT"));
    QTRY_VERIFY_WITH_TIMEOUT(debugWindows().isEmpty(), kWait);
  }

  void sessionEndingUnderAnOpenMessageBox() {
    CHECKED(useRealPrompts());
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    QPointer<TVND_Debug> window(w);
    bool endedWhileOpen = false;
    bool keptWhileOpen = false;
    // The watcher ends the session while the refusal message box is open. It waits for QUIT and
    // checks that the window still exists in the ended state.
    const auto watcher = onModal<QMessageBox>([&](QMessageBox&) {
      host.send(line("STOPDEBUG"));
      // The debugger answers once the GUI thread has handled the end.
      const std::string quit = line("QUIT");
      QElapsedTimer timer;
      timer.start();
      while (host.pending().size() < quit.size() && timer.elapsed() < kWait) QTest::qWait(10);
      endedWhileOpen = host.pending() == quit;
      keptWhileOpen = window && window->IsEnded();
    });
    // Refused while the script runs: the message box's own event loop runs.
    key(Qt::Key_F5);
    QVERIFY(!watcher->isActive());
    QVERIFY(endedWhileOpen);
    QVERIFY(keptWhileOpen);
    // Only after the message box has closed are the window removed and its widget deleted.
    QTRY_VERIFY_WITH_TIMEOUT(debugWindows().isEmpty(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), kWait);
  }

  void hostDroppingWhileStoppedLeavesAnEndedWindow() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    host.close();
    // A dropped host leaves its window open in the ended state.
    QTRY_VERIFY_WITH_TIMEOUT(w->IsEnded(), kWait);
    QCOMPARE(debugWindows().size(), 1);
    QCOMPARE(w->Label1->text(), QString("Beendet"));
    key(Qt::Key_F5);
    // The first command after the end gives one message, and F9 adds none; the client then drops
    // the session.
    QCOMPARE(prompter_->messages, QStringList{"Die Debug-Sitzung ist beendet."});
    key(Qt::Key_F9);
    QCOMPARE(prompter_->messages.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(main_->RemoteDebugClient().SessionCount(), 0, kWait);
  }

  void hostDroppingWhileRunningLeavesAnEndedWindow() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    host.close();
    QTRY_VERIFY_WITH_TIMEOUT(w->IsEnded(), kWait);
    QCOMPARE(debugWindows().size(), 1);
    main_->itmRunShow->trigger();
    // A host dropped while running also leaves an ended window, and the call stack request is
    // refused.
    QCOMPARE(prompter_->messages, QStringList{"Die Debug-Sitzung ist beendet."});
  }

  void closingTheSystemMenuMinimises() {
    PeerHost host;
    CHECKED(connectHost(host));
    TVND_Debug* w = debugWindows().first();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Closing a debug window minimises it; it stays in the list.
    sub->close();
    QVERIFY(sub->isMinimized());
    QCOMPARE(debugWindows().size(), 1);
  }

  void stepEvaluationReachesOnlyLaterHosts() {
    PeerHost before;
    CHECKED(connectHost(before));
    // Switching step evaluation on changes only the opening sent to hosts that connect later; the
    // host already connected gets nothing.
    main_->itmToolsStep->trigger();
    QVERIFY(main_->itmToolsStep->isChecked());
    QVERIFY(main_->RemoteDebugClient().StepExpEval());
    PeerHost after;
    QVERIFY(after.connectTo(main_->ListeningPort()));
    EXPECT_WIRE(after, opening(true, true));
    QCOMPARE(printable(before.pending()), QString());
  }

  void optionsMapItemsAndApplyThePort() {
    prompter_->dialogScripts.push_back([](QDialog& d) {
      auto& options = static_cast<TVND_Options&>(d);
      // The radio ids are the option items, 0 for all and 1 for with source. OK stores the choice,
      // and Cancel leaves the stored value.
      QCOMPARE(options.RgWhatItems->checkedId(), 0);
      options.RgWhatItems->button(1)->click();
      options.cmdOK->click();
    });
    main_->itmToolsOptions->trigger();
    QCOMPARE(DebugWhat, dwWithSource);
    int shownItem = -1;
    prompter_->dialogScripts.push_back([&](QDialog& d) {
      auto& options = static_cast<TVND_Options&>(d);
      shownItem = options.RgWhatItems->checkedId();
      options.RgWhatItems->button(2)->click();
      options.cmdCancel->click();
    });
    main_->itmToolsOptions->trigger();
    QCOMPARE(shownItem, 1);
    QCOMPARE(DebugWhat, dwWithSource);

    // A port that is no port is refused in the dialog.
    const unsigned short oldPort = main_->ListeningPort();
    prompter_->dialogScripts.push_back([](QDialog& d) {
      auto& options = static_cast<TVND_Options&>(d);
      options.EdPort->setText("70000");
      options.cmdOK->click();
      // A port out of range keeps the dialog open with a message, and the listener keeps its old
      // port.
      QVERIFY(d.result() != QDialog::Accepted);
      options.cmdCancel->click();
    });
    main_->itmToolsOptions->trigger();
    QCOMPARE(prompter_->messages.size(), 1);
    QVERIFY(prompter_->messages[0].contains("70000"));
    QCOMPARE(main_->ListeningPort(), oldPort);

    // A port in use keeps the old listener.
    const int blocker = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    QCOMPARE(::bind(blocker, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(blocker, 1), 0);
    socklen_t size = sizeof address;
    ::getsockname(blocker, reinterpret_cast<sockaddr*>(&address), &size);
    const int busyPort = ntohs(address.sin_port);
    choosePort(busyPort);
    ::close(blocker);
    // A port in use gives this error, and the old listener stays.
    QCOMPARE(prompter_->errors,
             QStringList{"Socket konnte nicht gebunden werden. Adresse und Port werden bereits benutzt."});
    QCOMPARE(main_->ListeningPort(), oldPort);

    // A free port moves the listener there.
    const int port = freePort();
    choosePort(port);
    QCOMPARE(int(main_->ListeningPort()), port);
    // DebugWhat is back to dwAll, so a host on the new port gets the opening with V.
    DebugWhat = dwAll;
    PeerHost host;
    QVERIFY(host.connectTo(static_cast<unsigned short>(port)));
    EXPECT_WIRE(host, opening(true));
  }

  void portChangeKeepsOpenSessions() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    const unsigned short oldPort = main_->ListeningPort();
    const int port = freePort();
    choosePort(port);
    QCOMPARE(int(main_->ListeningPort()), port);
    QVERIFY(prompter_->errors.isEmpty());
    // The stopped session goes on as before.
    QCOMPARE(debugWindows(), QList<TVND_Debug*>{w});
    QVERIFY(!w->IsEnded());
    key(Qt::Key_F9);
    EXPECT_WIRE(host, execState("RUN"));
    host.send(doDebug(8, 1, 0, "X"));
    EXPECT_WIRE(host, line("GETREMOTEXPRCLASS"));
    host.send(line("E"));
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    // Only the new port takes hosts.
    PeerHost stale;
    // The old port no longer takes connections, and the new port does.
    QVERIFY(!stale.connectTo(oldPort));
    PeerHost fresh;
    QVERIFY(fresh.connectTo(static_cast<unsigned short>(port)));
    EXPECT_WIRE(fresh, opening(true));
  }

  void withSourceDebugsOnlyOpenedScripts() {
    // With dwWithSource only scripts that match an opened file are debugged; demo_lf.vns is opened
    // first.
    DebugWhat = dwWithSource;
    prompter_->openFiles.push_back({QString(VN_DEBUGGER_TEST_DATA) + "/demo_lf.vns"});
    main_->itmFileOpen->trigger();

    PeerHost stranger;
    CHECKED(connectHost(stranger));
    QVERIFY(debugWindows().isEmpty());
    stranger.send(doDebug(3, 1, 0, "Other"));
    EXPECT_WIRE(stranger, line("GETREMOTEXPRCLASS"));
    stranger.send(line("E"));
    EXPECT_WIRE(stranger, line("GETSOURCECODE") + line("Other"));
    stranger.send(sourceReply({"program Other;", "end."}));
    // After receiving the unknown source, the debugger lets the script run and opens no window.
    EXPECT_WIRE(stranger, execState("RUN"));
    QVERIFY(debugWindows().isEmpty());
    // Declined for good: later stops are let run without a question.
    stranger.send(doDebug(4, 1, 0, "Other"));
    // Once declined, a later stop of that host gets RUN at once, without a question or a source
    // request.
    EXPECT_WIRE(stranger, execState("RUN"));

    PeerHost known;
    CHECKED(connectHost(known));
    known.send(doDebug(4, 3, 0, "Demo"));
    EXPECT_WIRE(known, line("GETREMOTEXPRCLASS"));
    known.send(line("E"));
    EXPECT_WIRE(known, line("GETSOURCECODE") + line("Demo"));
    // These are the same lines as in the opened file, so a window opens for this host.
    known.send(sourceReply({"program Demo;", "var a: Integer;", "begin", "  a := 1;", "  ShowMessage(a);", "end."}));
    QTRY_COMPARE_WITH_TIMEOUT(debugWindows().size(), 1, kWait);
    TVND_Debug* w = debugWindows().first();
    QTRY_VERIFY_WITH_TIMEOUT(w->IsWaiting(), kWait);
    QCOMPARE(w->Label2->text(), QString("Zeile: 4 Spalte: 3 Source: Demo"));
    QCOMPARE(w->SourceEditor("Demo")->lineBackground(4), std::optional<QColor>(kBlue));
    key(Qt::Key_F9);
    EXPECT_WIRE(known, execState("RUN"));
  }

  void closingWhileStoppedReleasesAndEndsAtOnce() {
    PeerHost host;
    TVND_Debug* w = stoppedSession(host);
    QVERIFY(w);
    PeerHost idle;
    CHECKED(connectHost(idle));
    // A close that waited for the stopped script would hang here until the
    // test runner's timeout.
    main_->close();
    main_.reset();
    // Destroying the main window closes both connections, the stopped one and the idle one.
    QTRY_VERIFY_WITH_TIMEOUT(host.closedByPeer(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(idle.closedByPeer(), kWait);
  }

  // "&Info..." opens the about box (tests/about).
  void ipShowsAMessage() {
    // The IP item shows one message that must look like a dotted IPv4 address.
    main_->itmToolsGetIP->trigger();
    QCOMPARE(prompter_->messages.size(), 1);
    QVERIFY(QHostAddressLike(prompter_->messages[0]));
  }

 private:
  static bool QHostAddressLike(const QString& text) {
    // Four dot-separated parts, each an integer from 0 to 255, count as an address.
    const QStringList parts = text.split('.');
    if (parts.size() != 4) return false;
    for (const QString& p : parts) {
      bool ok = false;
      const int v = p.toInt(&ok);
      if (!ok || v < 0 || v > 255) return false;
    }
    return true;
  }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around it; the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
