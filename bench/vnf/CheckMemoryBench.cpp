// The peak resident memory of `vnf check` on a generated form of every palette
// class, per control: the tool runs as a child process of its own for each
// size, and the kernel reports the child's peak. An empty form gives the
// program's own share (code, libraries), reported beside the raw figure.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "bench/classes/GeneratedForm.h"

extern char** environ;

namespace vn {
namespace {

namespace fs = std::filesystem;

// The program measured: this build's, or another one named by VN_VNF_PROGRAM
// (an older build, to compare in one run).
std::string vnfProgram() {
  const char* other = std::getenv("VN_VNF_PROGRAM");
  return other && *other ? other : VN_VNF_PROGRAM;
}

// The peak resident bytes of `vnf check file`; 0 when the check failed.
double checkPeakBytes(const fs::path& file) {
  std::string program = vnfProgram();
  std::string command = "check";
  std::string path = file.string();
  char* argv[] = {program.data(), command.data(), path.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return 0;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // reported in KiB
}

// The form is made in a child process of its own: a child started later counts
// the resident memory of this process at its start as part of its peak, so this
// process stays as small as it began.
fs::path writtenForm(std::size_t count) {
  fs::path file = fs::temp_directory_path() / ("vn-check-" + std::to_string(count) + ".vnf");
  const pid_t writer = fork();
  if (writer == 0) {
    std::ofstream(file, std::ios::binary) << bench::generatedFormText(count);
    _exit(0);
  }
  int status = 0;
  if (writer < 0 || waitpid(writer, &status, 0) != writer || !WIFEXITED(status)) fs::remove(file);
  return file;
}

void BM_CheckPeakMemory(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const fs::path empty = writtenForm(0);
  const fs::path file = writtenForm(count);
  double peak = 0;
  double baseline = 0;
  for (auto _ : state) {
    baseline = checkPeakBytes(empty);
    peak = checkPeakBytes(file);
  }
  fs::remove(empty);
  fs::remove(file);
  if (peak == 0 || baseline == 0) {
    state.SkipWithError("vnf check failed");
    return;
  }
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["bytes_per_control"] = peak / static_cast<double>(count);
  state.counters["bytes_per_control_above_empty"] = (peak - baseline) / static_cast<double>(count);
}
BENCHMARK(BM_CheckPeakMemory)
    ->Arg(500)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vn

BENCHMARK_MAIN();
