// `vnf render` of a form of 1,000 controls: the picture of the client area,
// from the form model to the image, in design mode and in test mode, at the
// scales the tool offers; on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "designer/objecttext/ComponentStreaming.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/TForm.h"
#include "programs/vnf/FormPicture.h"

namespace {

vn::PropertyNode integer(const char* path, std::int64_t v) { return {path, vn::ValueNode::makeInteger(v)}; }

// Every palette class in turn, 1,000 controls in rows of 20 on a form of 1600 x 1000.
std::unique_ptr<vn::TControl> thousandControlForm() {
  vn::ClassRegistry classes;
  vn::registerStdClasses(classes);
  vn::ObjectNode tree;
  tree.className = "TForm";
  tree.name = "Bench";
  tree.properties = {integer("ClientWidth", 1600), integer("ClientHeight", 1000)};
  const auto& palette = vn::paletteClasses();
  for (int i = 0; i < 1000; ++i) {
    vn::ObjectNode control;
    control.className = palette[static_cast<std::size_t>(i) % palette.size()]->name();
    control.name = "C" + std::to_string(i);
    control.properties = {integer("Left", 4 + (i % 20) * 80), integer("Top", 4 + (i / 20) * 20), integer("Width", 76),
                          integer("Height", 18)};
    tree.children.push_back(std::move(control));
  }
  std::unique_ptr<vn::TPersistent> object = vn::TFormClass().create();
  auto form = std::unique_ptr<vn::TControl>(static_cast<vn::TControl*>(object.release()));
  vn::treeToComponents(tree, *form, classes);
  return form;
}

void BM_RenderThousandControls(benchmark::State& state) {
  std::unique_ptr<vn::TControl> form = thousandControlForm();
  vn::FormPictureOptions options{state.range(0) != 0, static_cast<int>(state.range(1))};
  for (auto _ : state) {
    QImage picture = vn::formPicture(*form, options);
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["controls"] = static_cast<double>(form->Controls().size());
}
BENCHMARK(BM_RenderThousandControls)
    ->ArgNames({"test", "scale"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
