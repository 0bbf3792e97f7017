/*
 * Times the object-text reader and writer on trees of generated buttons and on a form holding one
 * large binary picture, then the full roads of opening (text to components through a class
 * registry) and saving. The trees are built directly as ObjectNode values, so each read or load
 * benchmark first writes its text once, outside the timed loop. The byte counts reported are the
 * text's size per iteration, and the benchmarks given a control count fit their times against it.
 */
#include <benchmark/benchmark.h>

#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// A form of `count` buttons, each with the values a placed and edited control
// writes (about 400 bytes of text per control).
ObjectNode generatedForm(std::size_t count) {
  ObjectNode root;
  root.name = "Form1";
  root.className = "TForm";
  // The root carries only a caption and a colour; with a count of 0 it is a bare form, which
  // pictureForm builds on.
  root.properties = {{"Caption", ValueNode::makeString("Generated")}, {"Color", ValueNode::makeIdent("clBtnFace")}};
  for (std::size_t i = 0; i < count; ++i) {
    ObjectNode c;
    c.name = "Button" + std::to_string(i + 1);
    c.className = "TButton";
    c.properties = {
        {"Left", ValueNode::makeInteger(static_cast<std::int64_t>(i % 700))},
        {"Top", ValueNode::makeInteger(static_cast<std::int64_t>(i % 500))},
        {"Width", ValueNode::makeInteger(75)},
        {"Height", ValueNode::makeInteger(25)},
        {"Hint", ValueNode::makeString("A hint that is long enough to need a line of its own, it's " +
                                       std::to_string(i) + "\r\nsecond line")},
        {"Caption", ValueNode::makeString("Button " + std::to_string(i + 1))},
        {"Font.Charset", ValueNode::makeIdent("DEFAULT_CHARSET")},
        {"Font.Color", ValueNode::makeIdent("clWindowText")},
        {"Font.Height", ValueNode::makeInteger(-11)},
        {"Font.Name", ValueNode::makeString("MS Sans Serif")},
        {"Font.Style", ValueNode::makeSet({"fsBold", "fsItalic"})},
        {"ParentFont", ValueNode::makeIdent("False")},
        {"ShowHint", ValueNode::makeIdent("True")},
        {"TabOrder", ValueNode::makeInteger(static_cast<std::int64_t>(i))},
    };
    root.children.push_back(std::move(c));
  }
  return root;
}

ObjectNode pictureForm(std::size_t bytes) {
  ObjectNode root = generatedForm(0);
  ObjectNode image;
  image.name = "Image1";
  image.className = "TImage";
  std::vector<std::uint8_t> data(bytes);
  // The byte is the low 8 bits of the sum: i = 1 gives 31, i = 256 gives 7937, whose low byte is
  // 1; the bytes vary, so the data is not one repeated value.
  for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8));
  image.properties = {{"Picture.Data", ValueNode::makeBinary(std::move(data))}};
  root.children.push_back(std::move(image));
  return root;
}

void readText(benchmark::State& state, const std::string& text) {
  // Every iteration parses the whole text into a new tree; throughput is iterations times the
  // text's size.
  for (auto _ : state) benchmark::DoNotOptimize(readObjectText(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void writeText(benchmark::State& state, const ObjectNode& tree) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::string text = writeObjectText(tree);
    // The size of the last output stands for every iteration, since the tree does not change.
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_ReadControls(benchmark::State& state) {
  std::string text = writeObjectText(generatedForm(static_cast<std::size_t>(state.range(0))));
  readText(state, text);
  state.SetComplexityN(state.range(0));
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ReadControls)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WriteControls(benchmark::State& state) {
  writeText(state, generatedForm(static_cast<std::size_t>(state.range(0))));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteControls)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// 4 << 20 is 4,194,304 bytes of picture data.
void BM_ReadPicture4MB(benchmark::State& state) { readText(state, writeObjectText(pictureForm(4 << 20))); }
BENCHMARK(BM_ReadPicture4MB)->Unit(benchmark::kMillisecond);

void BM_WritePicture4MB(benchmark::State& state) { writeText(state, pictureForm(4 << 20)); }
BENCHMARK(BM_WritePicture4MB)->Unit(benchmark::kMillisecond);

// The whole road of opening a file: text to tree to components.
void BM_LoadFormControls(benchmark::State& state) {
  std::string text = writeObjectText(generatedForm(static_cast<std::size_t>(state.range(0))));
  // The registry is filled once, before timing, and shared by every load in the loop.
  ClassRegistry classes;
  registerStdClasses(classes);
  for (auto _ : state) {
    // Declared inside the loop, so no load sees a position left by an earlier one.
    std::size_t position = 0;
    FormLoad load = loadForm(text, position, classes);
    if (!load.form) state.SkipWithError(load.error->what());
    // load leaves scope at the end of each iteration, so freeing the loaded components is timed as
    // well.
    benchmark::DoNotOptimize(load.form);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadFormControls)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// And of saving one: components to tree to text.
void BM_SaveFormControls(benchmark::State& state) {
  std::string text = writeObjectText(generatedForm(static_cast<std::size_t>(state.range(0))));
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  // The form is loaded once, outside timing; only writing it out is measured.
  FormLoad load = loadForm(text, position, classes);
  std::size_t size = 0;
  for (auto _ : state) {
    std::string out;
    // Written from the loaded components, not from the generated tree, so the component side of
    // streaming is included.
    ComponentToStream(*load.form, out, true);
    size = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
// Only 5,000 controls, so no complexity fit is asked for here.
BENCHMARK(BM_SaveFormControls)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();
