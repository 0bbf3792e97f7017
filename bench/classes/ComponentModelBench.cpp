// The component model at scale: a form of every palette class (texts, items,
// fonts, small pictures) read into components and written back, from 500 to
// 50,000 controls, and the heap a loaded form takes per control.
#include <malloc.h>

#include <fstream>
#include <iterator>
#include <map>

#include <benchmark/benchmark.h>

#include "designer/document/BitmapPicture.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

Bytes tinyBitmap() {
  std::ifstream in(VN_TINY_BITMAP, std::ios::binary);
  Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return pictureDataFromBitmap(file);
}

// `count` controls, the palette's classes in turn, each with what a placed and
// edited control of its class carries. Each thousand sits in a panel of its own
// (a tab order counts to 32767 only); every tenth one sits in the panel or group
// box placed last before it.
std::string generatedFormText(std::size_t count) {
  const Bytes picture = tinyBitmap();
  std::unique_ptr<TPersistent> made = TFormClass().create();
  std::unique_ptr<TControl> form(static_cast<TControl*>(made.release()));
  form->SetName("Form1");
  form->assign("Caption", std::string("Generated"));
  form->assign("ClientWidth", std::int64_t{2000});
  form->assign("ClientHeight", std::int64_t{1300});
  const auto& classes = paletteClasses();
  TControl* container = nullptr;
  TControl* block = nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 1000 == 0) {
      block = static_cast<TControl*>(TPanelClass().create().release());
      block->SetName("Block" + std::to_string(i / 1000 + 1));
      form->InsertComponent(std::unique_ptr<TComponent>(block));
      block->SetParent(form.get());
      container = nullptr;
    }
    const ClassInfo& cls = *classes[i % classes.size()];
    auto* c = static_cast<TControl*>(cls.create().release());
    c->SetName(cls.name().substr(1) + std::to_string(i + 1));
    form->InsertComponent(std::unique_ptr<TComponent>(c));
    c->SetParent(i % 10 == 9 && container ? container : block);
    c->SetBounds(static_cast<std::int64_t>(8 + (i % 25) * 78), static_cast<std::int64_t>(8 + (i / 25 % 40) * 32), 74,
                 26);
    const std::string label = "Text of " + c->Name();
    if (cls.findProperty("Caption")) c->assign("Caption", label);
    if (cls.findProperty("Text") && cls.findProperty("Text")->kind == PropertyKind::String) c->assign("Text", label);
    if (cls.findProperty("Hint")) c->assign("Hint", "A hint for " + c->Name());
    if (cls.findProperty("ShowHint")) c->assign("ShowHint", true);
    if (cls.findProperty("Items") && cls.findProperty("Items")->kind == PropertyKind::Strings)
      c->assign("Items", StringList{"Rot", "Gr\xFCn", "Blau"});
    if (cls.findProperty("Lines")) c->assign("Lines", StringList{"Erste Zeile", "Zweite Zeile"});
    if (cls.findProperty("Font") && cls.findProperty("ParentFont") && i % 3 == 0) {
      c->assign("ParentFont", false);
      c->sub("Font").assign("Style", SetValue{1});             // fsBold
      c->sub("Font").assign("Color", std::int64_t{0x800000});  // clNavy
    }
    if (cls.findProperty("Picture")) c->assign("Picture", picture);
    if (cls.traits().acceptsControls) container = c;
  }
  std::string text;
  ComponentToStream(*form, text, true);
  return text;
}

const std::string& formText(std::size_t count) {
  static std::map<std::size_t, std::string> texts;
  auto [it, added] = texts.try_emplace(count);
  if (added) it->second = generatedFormText(count);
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
