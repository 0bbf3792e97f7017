#pragma once

#include "tools/vnhost/HostScript.h"

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vn {

struct ScriptHostOptions {
  std::string host = "127.0.0.1";
  unsigned short port = 9101;
  std::map<std::string, std::string> variables;  // answers to "GETVARIABLE"
  // Writes every line and integer received to the log (stderr in vnhost).
  bool verbose = false;
  std::ostream* log = nullptr;
  // Closes the connection after this many debugger turns (0: no limit).
  int maxTurns = 0;
  // How long the script runs after each stop before it stops again or
  // ends, as a script busy with its work would.
  std::chrono::milliseconds runTime{0};
};

// What happened during one run, for whoever drives the simulator.
struct ScriptHostReport {
  bool debugged = false;     // "CONTINUEDEBUG" "V"
  bool stepExpEval = false;  // the "SETSTEPEXPEVAL" flag
  std::vector<int> stops;    // the line of every "DODEBUG" sent
  std::vector<std::string> execStates;
  int turns = 0;           // debugger turns read, the opening turn included
  bool completed = false;  // "STOPDEBUG" was sent and answered
};

// Plays a script host against a debugger: connects, reads the opening
// turn, stops at the first statement, answers the requests of each stop
// and follows the run mode chosen: a step goes to the next statement, a run
// to the next breakpoint (or, with a run to the cursor, the target line) or
// to the end, where it sends "STOPDEBUG". Without "CONTINUEDEBUG" "V" it
// runs through without stopping.
class ScriptHost {
 public:
  ScriptHost(HostScript script, ScriptHostOptions options);

  // Throws on connection or protocol failures (a closed connection counts
  // as one unless the turn limit closed it).
  ScriptHostReport run();

 private:
  HostScript script_;
  ScriptHostOptions options_;
};

}  // namespace vn
