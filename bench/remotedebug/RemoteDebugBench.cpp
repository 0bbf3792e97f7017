// The client component against a scripted host on loopback (real sockets):
// a "GETVARIABLE" round trip next to a bare socket request/reply of the same
// sizes, a 1,000,000-line "GETSOURCECODE", and the resident memory that an
// idle connection costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/remotedebug/LoopbackSocket.h"
#include "remotedebug/TRemoteDebugClient.h"
#include "remotedebug/WireFormat.h"

namespace vn::bench {
namespace {

constexpr const char* kVariable = "Counter";
constexpr const char* kValue = "12345";
constexpr int kSourceLines = 1'000'000;
constexpr int kIdleConnections = 500;
constexpr auto kPatience = std::chrono::seconds(60);

std::string getVariableRequest() { return frameLine("GETVARIABLE") + frameLine(kVariable); }

// The host's reply to "GETSOURCECODE": the count, then lines of script text.
const std::string& sourceReply() {
  static const std::string reply = [] {
    std::string out = frameInteger(kSourceLines);
    for (int i = 1; i <= kSourceLines; ++i)
      appendLine(out,
                 "  Total := Total + Values[" + std::to_string(i % 100) + "]; { Zeile " + std::to_string(i) + " }");
    return out;
  }();
  return reply;
}

// The host's side of a stop: answers "GETVARIABLE" and "GETSOURCECODE" until
// "EXECSTATE", whose mode it reads before it returns.
void serveRequests(LoopbackSocket& host) {
  const std::string valueReply = frameLine(kValue);
  for (;;) {
    const std::string request = host.readLine();
    host.readLine();  // the variable, the source name or the run mode
    if (request == "GETVARIABLE") {
      host.send(valueReply);
    } else if (request == "GETSOURCECODE") {
      host.send(sourceReply());
    } else if (request == "EXECSTATE") {
      return;
    } else {
      throw std::runtime_error("unexpected request " + request);
    }
  }
}

template <class T>
T await(std::future<T>& future) {
  if (future.wait_for(kPatience) != std::future_status::ready) throw std::runtime_error("the host did not get there");
  return future.get();
}

// A client component stopped in a script: a host thread has connected over
// loopback, sent "DODEBUG" and serves requests until the stop is released.
class StoppedSession {
 public:
  StoppedSession() {
    std::future<Stop> stopped = stopped_.get_future();
    client_.SetPort(0);
    client_.SetOnDebugStart([](const std::shared_ptr<TRemoteProgram>&, bool&, TDebugSession&) {});
    client_.SetOnDebug([this, resume = resume_.get_future().share()](const std::shared_ptr<TRemoteProgram>& prog,
                                                                     const std::shared_ptr<TRemoteExpr>& expr,
                                                                     TDebugSession&) {
      stopped_.set_value({prog, expr});
      resume.wait();
      prog->ExecState(esRun);
    });
    client_.SetActive(true);
    host_ = std::async(std::launch::async, [this, port = client_.BoundPort()] { playHost(port); });
    stop_ = await(stopped);
  }

  ~StoppedSession() {
    resume_.set_value();
    host_.wait();
    client_.SetActive(false);
  }

  TRemoteProgram& prog() { return *stop_.prog; }
  TRemoteExpr& expr() { return *stop_.expr; }

 private:
  struct Stop {
    std::shared_ptr<TRemoteProgram> prog;
    std::shared_ptr<TRemoteExpr> expr;
  };

  static void playHost(unsigned short port) {
    LoopbackSocket host = LoopbackSocket::connectTo(port);
    for (std::string line; line != "QUIT";) line = host.readLine();
    std::string doDebug = frameLine("DODEBUG");
    for (int value : {12, 5, 0}) appendInteger(doDebug, value);
    appendLine(doDebug, "main.vns");
    host.send(doDebug);
    serveRequests(host);
    host.readLine();  // "QUIT"
    host.send(frameLine("STOPDEBUG"));
    host.readLine();  // "QUIT"
  }

  TRemoteDebugClient client_;
  std::promise<Stop> stopped_;
  std::promise<void> resume_;
  std::future<void> host_;
  Stop stop_;
};

void BM_GetVariableRoundTrip(benchmark::State& state) {
  StoppedSession session;
  for (auto _ : state) benchmark::DoNotOptimize(session.prog().GetVariable(kVariable));
}
// A loopback round trip is mostly the wake-up of the other thread, which
// the load of the machine sways; repetitions in random order let the two
// round trips share the same conditions, and their medians are compared.
BENCHMARK(BM_GetVariableRoundTrip)->UseRealTime()->Repetitions(9)->Unit(benchmark::kMicrosecond);

// The same request and reply over a bare blocking socket, served by the same
// host code on the same loopback.
void BM_RawRequestReply(benchmark::State& state) {
  LoopbackListener listener;
  auto server = std::async(std::launch::async, [&] {
    LoopbackSocket host = listener.accept();
    serveRequests(host);
  });
  LoopbackSocket client = LoopbackSocket::connectTo(listener.port());
  const std::string request = getVariableRequest();
  for (auto _ : state) {
    client.send(request);
    benchmark::DoNotOptimize(client.readLine());
  }
  client.send(frameLine("EXECSTATE") + frameLine("RUN"));
  server.get();
}
BENCHMARK(BM_RawRequestReply)->UseRealTime()->Repetitions(9)->Unit(benchmark::kMicrosecond);

void BM_GetSourceCode(benchmark::State& state) {
  const std::size_t replyBytes = sourceReply().size();
  StoppedSession session;
  for (auto _ : state) benchmark::DoNotOptimize(session.expr().GetSourceCode());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * replyBytes));
  state.counters["lines"] = kSourceLines;
}
BENCHMARK(BM_GetSourceCode)->UseRealTime()->Unit(benchmark::kMillisecond);

double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Connections that have had their opening turn and wait for the host's first
// line: the resident memory they add, per connection.
void BM_IdleConnectionMemory(benchmark::State& state) {
  for (auto _ : state) {
    TRemoteDebugClient client;
    client.SetPort(0);
    client.SetOnDebugStart([](const std::shared_ptr<TRemoteProgram>&, bool&, TDebugSession&) {});
    client.SetActive(true);
    std::vector<LoopbackSocket> hosts;
    hosts.reserve(kIdleConnections);
    const double before = residentBytes();
    for (int i = 0; i < kIdleConnections; ++i) {
      hosts.push_back(LoopbackSocket::connectTo(client.BoundPort()));
      for (std::string line; line != "QUIT";) line = hosts.back().readLine();
    }
    // Let the last threads reach their read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double after = residentBytes();
    state.counters["connections"] = client.SessionCount();
    state.counters["KiB_per_connection"] = (after - before) / 1024.0 / kIdleConnections;
    hosts.clear();
    client.SetActive(false);
  }
}
BENCHMARK(BM_IdleConnectionMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn::bench

int main(int argc, char** argv) {
  // Every idle connection holds three descriptors (both socket ends and the
  // wake-up of its thread).
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }
  // Defaults first, so flags given on the command line override them.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  args.insert(args.begin() + 1, {interleave, aggregates});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
