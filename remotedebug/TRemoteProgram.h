#pragma once

#include "remotedebug/TExecState.h"
#include "remotedebug/TRemoteClass.h"
#include "remotedebug/TSourcePosition.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace vn {

// The script run of one connection. Its requests may be sent only while the
// connection is stopped (inside OnDebug); otherwise, and after the session
// has ended, they throw RemoteError without touching the connection.
//
// The breakpoint list mirrors the "SETBREAKPOINT" requests sent, not the
// host's answers. It grows as needed, so there is no fixed limit to run past.
class TRemoteProgram : public TRemoteClass {
 public:
  using TRemoteClass::TRemoteClass;

  // Sends the request, then toggles the pair in the list: a new pair is
  // appended; a known pair is removed and the last entry fills its place.
  bool SetBreakpoint(const std::string& SourceName, int Line);
  std::string GetVariable(const std::string& Name);
  void RunToLine(const std::string& SourceName, int Line);
  int BreakpointCount() const;
  // Throws std::out_of_range for an index outside 0 .. BreakpointCount - 1.
  TSourcePosition GetBreakpoint(int Index) const;
  std::string GetAdapterResult();
  std::string GetCallStack();
  // Ends the stop: no request of this stop is accepted after it.
  void ExecState(TExecState Mode);
  TExecState LastExecState() const { return lastExecState_.load(); }

 private:
  mutable std::mutex breakpointsMutex_;
  std::vector<TSourcePosition> breakpoints_;
  std::atomic<TExecState> lastExecState_{esRun};
};

}  // namespace vn
