// Renders the debugger stopped in a script played by vnhost, with a
// breakpoint, the stop line and watches, into a PNG:
//   debugger_screenshot OUTPUT.png
#include "debugger/TVND_Debug.h"
#include "debugger/TVND_Main.h"
#include "debugger/UnConfigInfo.h"
#include "ScriptedPrompter.h"
#include "platform/sourceedit/SourceEdit.h"
#include "tools/vnhost/ScriptHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <future>
#include <iostream>

using namespace vn;

namespace {

// Pumps the Qt event loop in slices of up to 20 ms until done returns true, and gives up after 20
// seconds. Socket traffic between the debugger and the host advances only while events are
// processed.
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 20000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: debugger_screenshot OUTPUT.png\n";
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Varnel Debugger"));
  test::ScriptedPrompter prompter;
  TVND_Main main(prompter, 0);
  main.resize(900, 620);
  main.show();

  ScriptHostOptions options;
  options.port = main.ListeningPort();
  options.variables = {{"i", "4"}, {"Summe", "6"}, {"Name", "'Kunde'"}};
  ScriptHost host(HostScript::load(std::string(VN_DEBUGGER_TEST_DATA) + "/showcase.vns"), options);
  // The host runs on its own thread because it blocks on the socket while the GUI thread must keep
  // processing events.
  auto run = std::async(std::launch::async, [&host] { return host.run(); });

  TVND_Debug* w = nullptr;
  // Takes the last debug subwindow found. Stopped means it is waiting for a command and has no
  // request in flight.
  auto stopped = [&] {
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
      if (auto* d = qobject_cast<TVND_Debug*>(sub->widget())) w = d;
    return w && w->IsWaiting() && !w->IsBusy();
  };
  auto fail = [](const char* what) {
    std::cerr << "debugger_screenshot: " << what << '\n';
    return 1;
  };
  if (!waitFor(stopped)) return fail("no stop");
  qobject_cast<QMdiSubWindow*>(w->parentWidget())->showMaximized();
  SourceEdit* editor = w->SourceEditor("showcase.vns");
  // Each toggle sends a request, so the loop waits for the stopped state again before setting the
  // next breakpoint.
  for (int line : {16, 17}) {
    editor->setCaret(line, 1);
    w->ToggleBreakpoint();
    if (!waitFor(stopped)) return fail("breakpoint");
  }
  for (const char* watch : {"i : ", "Summe : ", "Name : "}) w->Lb->addItem(QString::fromLatin1(watch));
  w->RefreshWatches();
  if (!waitFor(stopped)) return fail("watches");
  w->RunCommand(esRun);
  if (!waitFor([&] { return stopped() && w->StopPosition.Line == 16; })) return fail("second stop");
  w->Lb->setCurrentRow(1);

  // Grabs the main window with the stop line, breakpoints and watches visible, before anything is
  // closed.
  const bool saved = main.grab().save(QString::fromLocal8Bit(argv[1]));
  main.close();
  run.wait_for(std::chrono::seconds(20));
  return saved ? 0 : fail("cannot write the image");
}
