// The property inspector with a large selection, through the real main window
// on the offscreen platform: "&Alles auswählen" on a 1,000-control document
// until the inspector shows the properties they share, and one value typed
// into the inspector applied to all of them until the inspector shows it.
// Each runs five times; read the medians (the machines here are shared).
#include <filesystem>

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

#include "bench/designer_ui/ControlDocument.h"
#include "platform/views/FormView.h"
#include "platform/classes/TControl.h"
#include "platform/inspector/PropertyInspector.h"

namespace {

void BM_SelectAllUntilTheInspectorShowsTheCommonProperties(benchmark::State& state) {
  vn::bench::Designer d;
  if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
  QAction* selectAll = d.window.action("itmWorkSelectAll");
  QAction* selectNone = d.window.action("itmWorkSelectNone");
  vn::PropertyInspector& inspector = *d.window.properties();
  for (auto _ : state) {
    selectAll->trigger();
    QApplication::processEvents();
    if (!inspector.itemOf("Left")) state.SkipWithError("the inspector shows no Left");
    state.PauseTiming();
    state.counters["selected"] = static_cast<double>(d.window.designer().selectedControls().size());
    state.counters["rows"] = inspector.topLevelItemCount();
    selectNone->trigger();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectAllUntilTheInspectorShowsTheCommonProperties)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OneValueAppliedToAThousand(benchmark::State& state) {
  vn::bench::Designer d;
  if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
  d.window.action("itmWorkSelectAll")->trigger();
  // The controls without the form: a thousand get the value.
  std::vector<vn::TControl*> controls(d.window.document().DesignForm()->Controls().begin(),
                                      d.window.document().DesignForm()->Controls().end());
  d.window.designer().setSelection(controls);
  vn::PropertyInspector& inspector = *d.window.properties();
  const vn::PropertyInspector::Row* top = inspector.rowOf(inspector.itemOf("Tag"));
  if (!top) state.SkipWithError("the inspector shows no Tag");
  int value = 1;
  for (auto _ : state) {
    inspector.applyText(*top, std::to_string(value++));
    QApplication::processEvents();
    if (inspector.itemOf("Tag")->text(1).isEmpty()) state.SkipWithError("the value is not shown");
  }
  state.counters["controls"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_OneValueAppliedToAThousand)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VARNEL_REGISTRY_DIR",
          QByteArray::fromStdString((std::filesystem::temp_directory_path() / "vn-bench-registry").string()));
  vn::preferRepaintingMovedControls();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
