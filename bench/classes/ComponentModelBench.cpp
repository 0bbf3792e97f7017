// The component model at scale: a form of every palette class (texts, items,
// fonts, small pictures) read into components and written back, from 500 to
// 50,000 controls, and the heap a loaded form takes per control.
#include <malloc.h>

#include <map>

#include <benchmark/benchmark.h>

#include "bench/classes/GeneratedForm.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

const std::string& formText(std::size_t count) {
  static std::map<std::size_t, std::string> texts;
  auto [it, added] = texts.try_emplace(count);
  if (added) it->second = bench::generatedFormText(count);
  return it->second;
}

ClassRegistry& registry() {
  static ClassRegistry classes = [] {
    ClassRegistry r;
    registerStdClasses(r);
    return r;
  }();
  return classes;
}

std::unique_ptr<TComponent> load(benchmark::State& state, const std::string& text) {
  std::size_t position = 0;
  FormLoad loaded = loadForm(text, position, registry());
  if (!loaded.form) state.SkipWithError(loaded.error->what());
  return std::move(loaded.form);
}

// 500 to 50,000 controls, fitted to a linear growth.
void fromSmallToLarge(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Arg(5000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_LoadForm(benchmark::State& state) {
  const std::string& text = formText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(load(state, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_LoadForm)->Apply(fromSmallToLarge);

void BM_SaveForm(benchmark::State& state) {
  std::unique_ptr<TComponent> form = load(state, formText(static_cast<std::size_t>(state.range(0))));
  std::size_t size = 0;
  for (auto _ : state) {
    std::string out;
    ComponentToStream(*form, out, true);
    size = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveForm)->Apply(fromSmallToLarge);

// The heap a loaded form holds, per control (the text itself not counted).
void BM_LoadedFormMemory(benchmark::State& state) {
  const std::string& text = formText(static_cast<std::size_t>(state.range(0)));
  load(state, text);  // builds the classes' prototypes beforehand
  double perControl = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    std::unique_ptr<TComponent> form = load(state, text);
    const std::size_t after = mallinfo2().uordblks;
    perControl = static_cast<double>(after - before) / static_cast<double>(state.range(0));
  }
  state.counters["bytes_per_control"] = perControl;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadedFormMemory)->Arg(500)->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();
