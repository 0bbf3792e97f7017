// Opening a document of 1,000 controls until its design form is painted, and
// switching that form to test mode and back; on the offscreen platform.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

#include "designer/ui/TfrmMain.h"
#include "platform/views/FormView.h"
#include "tests/designer_ui/ScriptedUserDialogs.h"

namespace {

namespace fs = std::filesystem;

// 1,000 controls of eight kinds in a grid of 25 columns.
std::string thousandControlDocument() {
  const char* kinds[][2] = {{"TButton", "Caption"},   {"TEdit", "Text"},        {"TLabel", "Caption"},
                            {"TCheckBox", "Caption"}, {"TComboBox", "Text"},    {"TRadioButton", "Caption"},
                            {"TMemo", nullptr},       {"TProgressBar", nullptr}};
  std::string text =
      "object _Form: TForm\r\n  Left = 0\r\n  Top = 0\r\n  ClientWidth = 2000\r\n"
      "  ClientHeight = 1300\r\n  Caption = 'Bench'\r\n";
  for (int i = 0; i < 1000; ++i) {
    const char* cls = kinds[i % 8][0];
    std::string name = std::string(cls + 1) + std::to_string(i);
    text += "  object " + name + ": " + cls + "\r\n";
    text += "    Left = " + std::to_string(8 + (i % 25) * 78) + "\r\n";
    text += "    Top = " + std::to_string(8 + (i / 25) * 32) + "\r\n";
    text += "    Width = 74\r\n    Height = 26\r\n";
    if (kinds[i % 8][1]) text += std::string("    ") + kinds[i % 8][1] + " = '" + name + "'\r\n";
    text += "  end\r\n";
  }
  return text + "end\r\n";
}

struct Designer {
  vn::test::ScriptedUserDialogs dialogs;
  vn::TfrmMain window{dialogs, {}};
  fs::path file = fs::temp_directory_path() / "vn-bench-1000.vnf";
  Designer() {
    std::ofstream(file, std::ios::binary) << thousandControlDocument();
    window.show();
    window.FormActivate();
  }
  ~Designer() { fs::remove(file); }
};

void BM_OpenThousandControlsUntilPainted(benchmark::State& state) {
  Designer d;
  for (auto _ : state) {
    if (!d.window.LoadDocument(d.file.string())) state.SkipWithError("the document did not load");
    QImage painted = d.window.designForm()->grab().toImage();
    benchmark::DoNotOptimize(painted.constBits());
  }
  state.counters["controls"] = static_cast<double>(d.window.designForm()->viewCount());
}
BENCHMARK(BM_OpenThousandControlsUntilPainted)->Unit(benchmark::kMillisecond);

void BM_SwitchThousandControlsToTestModeAndBack(benchmark::State& state) {
  Designer d;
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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VARNEL_REGISTRY_DIR", QByteArray::fromStdString((fs::temp_directory_path() / "vn-bench-registry").string()));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
