// Opening a document of 1,000 and of 10,000 controls until its design form is
// painted, and switching that form to test mode and back; on the offscreen
// platform. An opening counts until the program would be back in its event
// loop with the form painted: the events the new views posted are handled, as
// they would be before the user opens the next document.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

#include "designer/ui/TfrmMain.h"
#include "bench/designer_ui/ControlDocument.h"

namespace {

void BM_OpenUntilPainted(benchmark::State& state) {
  vn::bench::Designer d(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
    QApplication::processEvents();
    QImage painted = d.window.designForm()->grab().toImage();
    benchmark::DoNotOptimize(painted.constBits());
  }
  state.counters["controls"] = static_cast<double>(d.window.designForm()->viewCount());
}
BENCHMARK(BM_OpenUntilPainted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SwitchThousandControlsToTestModeAndBack(benchmark::State& state) {
  vn::bench::Designer d;
  d.window.LoadDocument(d.file.string());
  QAction* test = d.window.action("itmScriptTest");
  for (auto _ : state) {
    test->trigger();
    QApplication::processEvents();
    test->trigger();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SwitchThousandControlsToTestModeAndBack)->Unit(benchmark::kMillisecond);

}  // namespace
