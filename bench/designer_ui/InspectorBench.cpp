// The property inspector with a large selection, through the real main window
// on the offscreen platform: "&Alles auswählen" on a 1,000-control document
// until the inspector shows the properties they share, and one value typed
// into the inspector applied to all of them until the inspector shows it; a
// TabOrder typed for all windowed controls.
// Each runs five times; read the medians (the machines here are shared).

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

#include "bench/designer_ui/ControlDocument.h"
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

// Opens the document, selects the controls of its form that `wanted` takes and
// gives back the inspector's row of the property.
const vn::PropertyInspector::Row* selectAndFind(vn::bench::Designer& d, benchmark::State& state,
                                                bool (*wanted)(const vn::TControl&), const std::string& path) {
  if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
  std::vector<vn::TControl*> controls;
  for (vn::TControl* c : d.window.document().DesignForm()->Controls())
    if (wanted(*c)) controls.push_back(c);
  d.window.designer().setSelection(controls);
  state.counters["controls"] = static_cast<double>(controls.size());
  vn::PropertyInspector& inspector = *d.window.properties();
  const vn::PropertyInspector::Row* row = inspector.rowOf(inspector.itemOf(path));
  if (!row) state.SkipWithError(("the inspector shows no " + path).c_str());
  return row;
}

// The controls without the form: a thousand get the value.
void BM_OneValueAppliedToAThousand(benchmark::State& state) {
  vn::bench::Designer d;
  const vn::PropertyInspector::Row* tag = selectAndFind(
      d, state, [](const vn::TControl&) { return true; }, "Tag");
  vn::PropertyInspector& inspector = *d.window.properties();
  int value = 1;
  for (auto _ : state) {
    inspector.applyText(*tag, std::to_string(value++));
    QApplication::processEvents();
    if (inspector.itemOf("Tag")->text(1).isEmpty()) state.SkipWithError("the value is not shown");
  }
}
BENCHMARK(BM_OneValueAppliedToAThousand)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A TabOrder typed for every windowed control of the form: each moves in turn
// and the whole tab order is numbered again after each.
void BM_TabOrderTypedForAllWindowedControls(benchmark::State& state) {
  vn::bench::Designer d;
  const vn::PropertyInspector::Row* tabOrder = selectAndFind(
      d, state, [](const vn::TControl& c) { return c.isWindowed(); }, "TabOrder");
  vn::PropertyInspector& inspector = *d.window.properties();
  int place = 0;
  for (auto _ : state) {
    inspector.applyText(*tabOrder, std::to_string(place++ % 2 ? 0 : 10000));
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TabOrderTypedForAllWindowedControls)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
