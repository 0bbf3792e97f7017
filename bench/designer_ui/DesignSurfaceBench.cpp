// Editing on the design surface of a 1,000-control document, through the real
// main window on the offscreen platform: a keyboard move of everything
// selected until painted, a paste of 500 controls and the undo of that paste.
// Each runs five times; read the medians (the machines here are shared).
#include <filesystem>

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "bench/designer_ui/ControlDocument.h"
#include "platform/classes/TControl.h"
#include "platform/designsurface/DesignSurface.h"
#include "platform/views/FormView.h"

namespace {

namespace fs = std::filesystem;

std::vector<vn::TControl*> controlsOf(vn::TfrmMain& window, std::size_t count) {
  std::vector<vn::TControl*> out;
  for (vn::TControl* c : window.document().DesignForm()->Controls()) {
    if (out.size() == count) break;
    out.push_back(c);
  }
  return out;
}

void BM_KeyboardMoveOfThousandSelectedUntilPainted(benchmark::State& state) {
  vn::bench::Designer d;
  if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
  d.window.designer().setSelection(controlsOf(d.window, 1000));
  QWidget* form = d.window.designForm();
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(form, right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
    right = !right;
    QImage painted = form->grab().toImage();
    benchmark::DoNotOptimize(painted.constBits());
  }
  state.counters["selected"] = static_cast<double>(d.window.designer().selectedControls().size());
}
BENCHMARK(BM_KeyboardMoveOfThousandSelectedUntilPainted)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The 1,000-control document with 500 of its controls on the clipboard.
struct FiveHundredCopied : vn::bench::Designer {
  QAction* paste = window.action("itmWorkPaste");
  QAction* undo = window.action("itmWorkUndo");
  explicit FiveHundredCopied(benchmark::State& state) {
    if (!window.LoadDocument(file.string())) state.SkipWithError("the document did not load");
    window.designer().setSelection(controlsOf(window, 500));
    window.action("itmWorkCopy")->trigger();
  }
  void pasteOnTheForm(benchmark::State& state) {
    window.designer().select(window.document().DesignForm());
    paste->trigger();
    if (window.designer().selectedControls().size() != 500) state.SkipWithError("the paste did not take 500");
  }
  // What the event loop does between two commands of the user (painting, freeing).
  static void settle() { QApplication::processEvents(); }
};

void BM_PasteFiveHundred(benchmark::State& state) {
  FiveHundredCopied d(state);
  for (auto _ : state) {
    d.pasteOnTheForm(state);
    FiveHundredCopied::settle();
    state.PauseTiming();
    d.undo->trigger();
    FiveHundredCopied::settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PasteFiveHundred)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_UndoOfPasteFiveHundred(benchmark::State& state) {
  FiveHundredCopied d(state);
  for (auto _ : state) {
    state.PauseTiming();
    d.pasteOnTheForm(state);
    FiveHundredCopied::settle();
    state.ResumeTiming();
    d.undo->trigger();
    FiveHundredCopied::settle();
  }
  state.counters["controls after"] = static_cast<double>(d.window.document().DesignForm()->Controls().size());
}
BENCHMARK(BM_UndoOfPasteFiveHundred)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VARNEL_REGISTRY_DIR", QByteArray::fromStdString((fs::temp_directory_path() / "vn-bench-registry").string()));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
