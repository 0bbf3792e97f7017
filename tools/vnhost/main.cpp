// vnhost: plays a script host against the debugger, for trying the
// debugger without a real host.
//
//   vnhost [--host H] [--port P] [--var NAME=VALUE]... [--verbose] [--turns N] [--run-time MS] SCRIPT

#include "tools/vnhost/ScriptHost.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Exit status 2 marks a usage error, apart from 1 for a failed run.
int usage() {
  std::cerr
      << "usage: vnhost [--host H] [--port P] [--var NAME=VALUE]... [--verbose] [--turns N] [--run-time MS] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Makes a write to a closed socket fail with an error rather than end the process.
  std::signal(SIGPIPE, SIG_IGN);
  vn::ScriptHostOptions options;
  options.log = &std::cerr;
  std::string path;
  // An option that takes a value matches only when an argument follows it. Otherwise it falls
  // through to `usage`, as does a second positional argument.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--host" && hasValue) {
      options.host = argv[++i];
    } else if (arg == "--port" && hasValue) {
      // `atoi` turns text that is not a number into 0.
      options.port = static_cast<unsigned short>(std::atoi(argv[++i]));
    } else if (arg == "--var" && hasValue) {
      const std::string assignment = argv[++i];
      const auto eq = assignment.find('=');
      if (eq == std::string::npos) return usage();
      // Splits at the first '=', so a value may itself contain '='. A repeated name keeps its last
      // value.
      options.variables[assignment.substr(0, eq)] = assignment.substr(eq + 1);
    } else if (arg == "--run-time" && hasValue) {
      options.runTime = std::chrono::milliseconds(std::atoi(argv[++i]));
    } else if (arg == "--turns" && hasValue) {
      options.maxTurns = std::atoi(argv[++i]);
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
      path = arg;
    } else {
      return usage();
    }
  }
  if (path.empty()) return usage();
  try {
    const auto report = vn::ScriptHost(vn::HostScript::load(path), options).run();
    std::cout << (report.debugged ? "debugged" : "declined") << ", " << report.stops.size() << " stops, "
              << report.turns << " turns" << (report.completed ? "" : ", stopped early") << '\n';
    // Returns 0 even when the turn limit stopped the run early; only the printed summary says so.
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "vnhost: " << e.what() << '\n';
    return 1;
  }
}
