// Editing on the design surface of a 1,000-control document, through the real
// main window on the offscreen platform: a keyboard move of everything
// selected until painted into the window, a paste of 500 controls and the undo
// of that paste.
// Each runs five times; read the medians (the machines here are shared).

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "bench/designer_ui/ControlDocument.h"
#include "platform/classes/TControl.h"
#include "platform/designsurface/DesignSurface.h"

namespace {

std::vector<vn::TControl*> controlsOf(vn::TfrmMain& window, std::size_t count) {
  std::vector<vn::TControl*> out;
  for (vn::TControl* c : window.document().DesignForm()->Controls()) {
    if (out.size() == count) break;
    out.push_back(c);
  }
  return out;
}

// Counts the paint events a widget gets, to show that each iteration painted.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void BM_KeyboardMoveOfThousandSelectedUntilPainted(benchmark::State& state) {
  vn::bench::Designer d;
  if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
  d.window.designer().setSelection(controlsOf(d.window, 1000));
  QWidget* form = d.window.designForm();
  // Painting goes into the window's backing store as on screen, which needs an exposed window.
  if (!QTest::qWaitForWindowExposed(form)) state.SkipWithError("the design form was not exposed");
  PaintCounter counter;
  form->installEventFilter(&counter);
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(form, right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
    right = !right;
    form->repaint();
  }
  form->removeEventFilter(&counter);
  state.counters["selected"] = static_cast<double>(d.window.designer().selectedControls().size());
  state.counters["form paints per move"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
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
