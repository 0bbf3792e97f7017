// The debugger's main window against a script host played over loopback:
// a stop in a new 100,000-line source until the window shows it (fetch,
// page, colours, painted), and a run command until its "EXECSTATE" reaches
// the wire. On the offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "debugger/TVND_Debug.h"
#include "debugger/TVND_Main.h"
#include "platform/sourceedit/SourceEdit.h"
#include "tests/debugger/ScriptedPrompter.h"
#include "tests/tcp/TestHost.h"

namespace vn {
namespace {

using Clock = std::chrono::steady_clock;
using test::crlf;
using test::integer;
using test::TestHost;

constexpr int kSourceLines = 100'000;
constexpr auto kPatience = std::chrono::seconds(30);

const std::string kOpening = crlf({"CONTINUEDEBUG", "V", "SETSTEPEXPEVAL", "F", "QUIT"});
const std::string kExprClassRequest = crlf({"GETREMOTEXPRCLASS"});
const std::string kExprClassReply = crlf({"TAssignExpr"});
const std::string kRun = crlf({"EXECSTATE", "RUN"});
const std::string kQuit = crlf({"QUIT"});

std::string doDebug(int line, const std::string& source) {
  return crlf({"DODEBUG"}) + integer(line) + integer(3) + integer(0) + crlf({source});
}

std::string sourceReply(int lines) {
  std::string out = integer(lines);
  for (int i = 1; i <= lines; ++i)
    out += "  Total := Total + Values[" + std::to_string(i % 100) + "]; { Zeile " + std::to_string(i) + " }\r\n";
  return out;
}

// Reads exactly what the debugger must send next; anything else is a fault.
void expect(TestHost& host, const std::string& bytes) {
  if (host.receive(bytes.size()) != bytes) throw std::runtime_error("unexpected bytes from the debugger");
}

// Handles events until done() holds; false when that took too long. A timer
// keeps the loop waking up for conditions that other threads fulfil.
bool runUntil(const std::function<bool()>& done) {
  QTimer tick;
  tick.start(1);
  const auto limit = Clock::now() + kPatience;
  while (!done()) {
    if (Clock::now() > limit) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

template <class T>
bool ready(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The page of the source holds every line and the stop line is blue.
bool showsStop(const TVND_Debug& window, const std::string& source, int line) {
  const SourceEdit* editor = window.SourceEditor(source);
  return editor && editor->lineCount() > kSourceLines - 1 && editor->caretLine() == line &&
         editor->lineBackground(line) == QColor(0, 0, 255);
}

struct Debugger {
  test::ScriptedPrompter prompter;
  TVND_Main window{prompter, 0};

  Debugger() {
    window.resize(1024, 768);
    window.show();
  }

  TVND_Debug* debugWindow() const {
    const QList<QMdiSubWindow*> subs = window.MdiArea()->subWindowList();
    return subs.isEmpty() ? nullptr : qobject_cast<TVND_Debug*>(subs.front()->widget());
  }
  bool stopped() const { return debugWindow() && debugWindow()->IsWaiting(); }

  // A host that has connected and read its opening turn; its window is open.
  std::unique_ptr<TestHost> connect() {
    auto host = std::make_unique<TestHost>(window.ListeningPort());
    auto opening = std::async(std::launch::async, [&] { expect(*host, kOpening); });
    if (!runUntil([&] { return ready(opening) && debugWindow(); })) throw std::runtime_error("no debug window");
    opening.get();
    return host;
  }

  // Lets the stopped script run to its end and waits until its window is gone.
  void finish(std::unique_ptr<TestHost> host) {
    auto end = std::async(std::launch::async, [&] {
      expect(*host, kRun + kQuit);
      host->send(crlf({"STOPDEBUG"}));
      expect(*host, kQuit);
    });
    window.itmRunRun->trigger();
    if (!runUntil([&] { return ready(end) && !debugWindow(); })) throw std::runtime_error("the session did not end");
    end.get();
  }
};

// Made in main, between the application object and its end.
Debugger* theDebugger = nullptr;

Debugger& debugger() { return *theDebugger; }

// Each stop comes on a new connection in a source of its own name, so the
// window fetches the whole text, makes its page and colours every line.
void BM_StopInNewHundredThousandLineSource(benchmark::State& state) {
  Debugger& d = debugger();
  const std::string source = sourceReply(kSourceLines);
  int run = 0;
  try {
    for (auto _ : state) {
      auto host = d.connect();
      const std::string name = "bench" + std::to_string(++run) + ".vns";
      const auto start = Clock::now();
      auto hostSide = std::async(std::launch::async, [&] {
        host->send(doDebug(kSourceLines / 2, name));
        expect(*host, kExprClassRequest);
        host->send(kExprClassReply);
        expect(*host, crlf({"GETSOURCECODE", name}));
        host->send(source);
      });
      if (!runUntil([&] { return d.stopped(); })) throw std::runtime_error("the stop was not shown");
      benchmark::DoNotOptimize(d.window.grab().toImage().constBits());
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      hostSide.get();
      if (!showsStop(*d.debugWindow(), name, kSourceLines / 2)) throw std::runtime_error("the stop is shown wrongly");
      d.finish(std::move(host));
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
  state.counters["lines"] = kSourceLines;
}
BENCHMARK(BM_StopInNewHundredThousandLineSource)->UseManualTime()->Unit(benchmark::kMillisecond);

// F9 at a stop, timed until the host has read "EXECSTATE" and the mode.
void BM_RunCommandUntilExecStateOnTheWire(benchmark::State& state) {
  Debugger& d = debugger();
  const std::string name = "run.vns";
  try {
    auto host = d.connect();
    auto firstStop = std::async(std::launch::async, [&] {
      host->send(doDebug(1, name));
      expect(*host, kExprClassRequest);
      host->send(kExprClassReply);
      expect(*host, crlf({"GETSOURCECODE", name}));
      host->send(sourceReply(3));
    });
    if (!runUntil([&] { return d.stopped(); })) throw std::runtime_error("the first stop was not shown");
    firstStop.get();
    double untilQuit = 0;
    for (auto _ : state) {
      std::atomic<bool> listening = false;
      auto hostSide = std::async(std::launch::async, [&] {
        listening = true;
        expect(*host, kRun);
        const auto execState = Clock::now();
        expect(*host, kQuit);
        const auto quit = Clock::now();
        host->send(doDebug(2, name));
        expect(*host, kExprClassRequest);
        host->send(kExprClassReply);
        return std::make_pair(execState, quit);
      });
      while (!listening) std::this_thread::yield();
      const auto start = Clock::now();
      d.window.itmRunRun->trigger();
      if (!runUntil([&] { return ready(hostSide) && d.stopped(); })) throw std::runtime_error("no next stop");
      const auto [execState, quit] = hostSide.get();
      state.SetIterationTime(std::chrono::duration<double>(execState - start).count());
      untilQuit += std::chrono::duration<double, std::micro>(quit - start).count();
    }
    // Until the host may go on: the "QUIT" that ends the turn has arrived too.
    state.counters["us_until_QUIT"] = benchmark::Counter(untilQuit, benchmark::Counter::kAvgIterations);
    d.finish(std::move(host));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
// Each iteration also shows the next stop, which takes far longer than the
// part timed; a fixed count keeps the run short.
BENCHMARK(BM_RunCommandUntilExecStateOnTheWire)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vn::Debugger debugger;
  vn::theDebugger = &debugger;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
