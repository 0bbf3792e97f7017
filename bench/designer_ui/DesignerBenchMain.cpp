// The main of the designer benchmarks: the designer's Qt set-up on the
// offscreen platform, with a registry of its own.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <QApplication>

#include "platform/views/FormView.h"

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
