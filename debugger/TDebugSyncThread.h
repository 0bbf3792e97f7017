#pragma once

#include "debugger/GuiCall.h"
#include "debugger/StopFacts.h"
#include "platform/tcp/ConnectionThread.h"
#include "remotedebug/TDebugSession.h"
#include "remotedebug/TExecState.h"
#include "remotedebug/TRemoteExpr.h"
#include "remotedebug/TRemoteProgram.h"

#include <QPointer>

#include <atomic>
#include <memory>

namespace vn {

class DebugWindowHost;
class TVND_Debug;

// The per-connection object of the debugger's client. The client's events
// arrive here on the connection's thread; everything visible is handed to the
// GUI thread (the Do... operations) and waited for. An exception thrown there
// is rethrown here and ends this connection only.
//
// While a stop is shown the connection thread waits on the stop gate of
// ConnectionThread; a run command, the end of the connection and the shutdown
// of the server release it.
class TDebugSyncThread : public ConnectionThread {
 public:
  TDebugSyncThread(DebugWindowHost& host, std::shared_ptr<GuiCall> gui);
  ~TDebugSyncThread() override;

  // Connection thread. DebugStart returns whether to debug the session.
  bool DebugStart(TDebugSession& session);
  void Debug(const std::shared_ptr<TRemoteProgram>& prog, const std::shared_ptr<TRemoteExpr>& expr);
  void DebugStop();
  // The session's handling has ended, however it ended. Does not wait.
  void SessionEnded();

  // GUI thread: a run command. The mode is taken before the gate opens.
  void Release(TExecState mode);

  // Connection thread only.
  std::shared_ptr<TRemoteProgram> Prog;
  std::shared_ptr<TRemoteExpr> Expr;
  TDebugSession* Session = nullptr;
  // GUI thread only.
  QPointer<TVND_Debug> DebugWindow;

 private:
  bool DoDebugStart();
  StopPlan DoPlanStop(const std::string& sourceName);
  bool DoCheckSource(const std::string& source);
  void DoDebug(const StopFacts& facts);
  void DoDebugStop();
  void DoSessionEnded();
  void openWindow();
  void runStop();

  DebugWindowHost& host_;
  std::shared_ptr<GuiCall> gui_;
  std::atomic<TExecState> nextExecState_{esRun};
  // Written on the GUI thread during a handed-over call, read on the
  // connection thread after it.
  bool checkSource_ = false;
  bool declined_ = false;
};

}  // namespace vn
