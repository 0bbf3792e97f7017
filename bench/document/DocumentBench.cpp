/*
 * Measures saving and loading of one 5,000-button document with its events section and with the
 * object text alone, and then the events section's writing and reading by itself. Every benchmark
 * reuses the single document built on first use. Each load benchmark reads into a second document
 * of its own, made once before its loop, so the shared document is never changed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "designer/document/ScriptFormDocument.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/stdctrls/StdCtrls.h"

// A document of 5,000 buttons, each with one bound OnClick, saved and loaded
// with its events section against the object text alone.
namespace vn {
namespace {

constexpr int kControls = 5000;

ScriptFormDocument& bigDocument() {
  // The pointer is static and never deleted, so the document is built once, by whichever benchmark
  // runs first, and lives until the process ends.
  static ScriptFormDocument* document = [] {
    auto* d = new ScriptFormDocument;
    d->NewDocument();
    TControl& form = *d->DesignForm();
    for (int i = 0; i < kControls; ++i) {
      auto made = TButtonClass().create();
      // The created object is handed to the form, which owns it from here on; the reference it
      // gives back is used to set the button up.
      auto& button = static_cast<TControl&>(
          form.InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(made.release()))));
      button.SetName("Button" + std::to_string(i + 1));
      button.SetParent(&form);
      // A grid of 50 columns: i = 51 sits at Left = 8 + 1 * 80 = 88, Top = 8 + 1 * 30 = 38.
      button.SetBounds(8 + (i % 50) * 80, 8 + (i / 50) * 30, 75, 25);
      d->RegisterComponentEvents(button);
      // Each button's handler name is unique ("Button1Click", "Button2Click", ...), so the table
      // holds 5,000 separate bindings.
      d->SetComponentEvent(button, "OnClick", "TNotifyEvent", "Button" + std::to_string(i + 1) + "Click");
    }
    return d;
  }();
  return *document;
}

void BM_SaveObjectTextOnly(benchmark::State& state) {
  ScriptFormDocument& d = bigDocument();
  for (auto _ : state) {
    std::string image;
    benchmark::DoNotOptimize(ComponentToStream(*d.DesignForm(), image, true));
  }
}
BENCHMARK(BM_SaveObjectTextOnly)->Unit(benchmark::kMillisecond);

void BM_SaveWithEvents(benchmark::State& state) {
  ScriptFormDocument& d = bigDocument();
  // The whole file image, object text and events section, is built again on every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(d.BuildFileImage());
  state.counters["bindings"] = d.EventBindingCount();
}
BENCHMARK(BM_SaveWithEvents)->Unit(benchmark::kMillisecond);

void BM_LoadObjectTextOnly(benchmark::State& state) {
  // The same document load as below, on the image without its events section.
  ScriptFormDocument& d = bigDocument();
  std::string text;
  // The text is written once, before timing, and the same target loads it on every iteration.
  ComponentToStream(*d.DesignForm(), text, true);
  ScriptFormDocument target;
  for (auto _ : state) benchmark::DoNotOptimize(target.LoadFileImage(text));
}
BENCHMARK(BM_LoadObjectTextOnly)->Unit(benchmark::kMillisecond);

void BM_LoadWithEvents(benchmark::State& state) {
  // Built once from the shared document; only the loads inside the loop are timed.
  std::string image = *bigDocument().BuildFileImage();
  ScriptFormDocument target;
  for (auto _ : state) benchmark::DoNotOptimize(target.LoadFileImage(image));
  // Read from the target after its last load, to show the bindings were taken in.
  state.counters["bindings"] = target.EventBindingCount();
}
BENCHMARK(BM_LoadWithEvents)->Unit(benchmark::kMillisecond);

// The share of the events section alone, without the noise of the object text.
void BM_EventsSectionWrite(benchmark::State& state) {
  ScriptFormDocument& d = bigDocument();
  for (auto _ : state) {
    std::string image;
    // A fresh empty string each time, so only the section itself is written.
    appendEventsSection(image, d.Bindings());
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_EventsSectionWrite)->Unit(benchmark::kMillisecond);

void BM_EventsSectionRead(benchmark::State& state) {
  ScriptFormDocument& d = bigDocument();
  std::string section;
  appendEventsSection(section, d.Bindings());
  EventTable table;
  table.RegisterComponentEvents(*d.DesignForm());
  for (auto _ : state) {
    // Parsing and applying the bindings by name are timed together; the table's events were
    // registered once before the loop.
    table.SetComponentEventsByName(parseEventsSection(section));
    benchmark::DoNotOptimize(table.EventBindingCount());
  }
}
BENCHMARK(BM_EventsSectionRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();
