#pragma once

#include "platform/tcp/ConnectionThread.h"
#include "platform/tcp/TcpServer.h"
#include "remotedebug/TDebugSession.h"
#include "remotedebug/TRemoteExpr.h"
#include "remotedebug/TRemoteProgram.h"

#include <functional>
#include <memory>

namespace vn {

// All three run on the connection's thread. SessionObj.Thread is the
// connection's ThreadClass object.
using TOnRemoteDebugStartEvent =
    std::function<void(const std::shared_ptr<TRemoteProgram>& Prog, bool& DebugScript, TDebugSession& SessionObj)>;
// Expr is valid for requests only until the handler returns.
using TOnRemoteDebugEvent = std::function<void(const std::shared_ptr<TRemoteProgram>& Prog,
                                               const std::shared_ptr<TRemoteExpr>& Expr, TDebugSession& SessionObj)>;
using TOnRemoteDebugStopEvent =
    std::function<void(const std::shared_ptr<TRemoteProgram>& Prog, TDebugSession& SessionObj)>;
// The end-of-session notice: the connection's handling has ended, however it
// ended ("STOPDEBUG" or not). Prog already refuses requests. Runs on the
// connection thread, also while the component is being deactivated; it must
// not wait for the thread that deactivates (post work, do not block on it).
using SessionEndEvent = std::function<void(const std::shared_ptr<TRemoteProgram>& Prog, TDebugSession& SessionObj)>;

// The listening side of the remote debug protocol: accepts script hosts,
// serves each on its own thread and turns their messages into events.
//
// The setters and Active belong to one thread (the GUI thread). The settings
// and events are copied under a lock when a connection needs them, so
// changing them never races with a connection thread; StepExpEval is read
// when a connection is accepted.
class TRemoteDebugClient {
 public:
  TRemoteDebugClient();
  // Deactivates; a stop time-out is not reported from here.
  ~TRemoteDebugClient();
  TRemoteDebugClient(const TRemoteDebugClient&) = delete;
  TRemoteDebugClient& operator=(const TRemoteDebugClient&) = delete;

  bool Active() const { return active_; }
  // true: listens on Port (throws TcpError with the bind text on failure;
  // Active stays true and the server stays, not listening, until set to
  // false). false: closes every connection and waits for their threads
  // (throws TcpError with the time-out text after 5000 ms).
  void SetActive(bool value);

  int Port() const { return port_; }
  // Takes effect when listening starts.
  void SetPort(int value) { port_ = value; }
  // Sets Port and, while active, moves the listening to it at once;
  // sessions already accepted go on. Throws TcpError with the bind text,
  // and keeps the old port, when the new one cannot be bound.
  void MovePort(int value);
  // The port actually bound (differs from Port when Port is 0); 0 when not
  // listening.
  unsigned short BoundPort() const;

  bool StepExpEval() const;
  void SetStepExpEval(bool value);

  TOnRemoteDebugEvent OnDebug() const;
  void SetOnDebug(TOnRemoteDebugEvent handler);
  TOnRemoteDebugStartEvent OnDebugStart() const;
  void SetOnDebugStart(TOnRemoteDebugStartEvent handler);
  TOnRemoteDebugStopEvent OnDebugStop() const;
  void SetOnDebugStop(TOnRemoteDebugStopEvent handler);
  SessionEndEvent OnSessionEnd() const;
  void SetOnSessionEnd(SessionEndEvent handler);

  // Makes the per-connection object; takes effect when listening starts.
  void SetThreadClass(ConnectionThreadFactory factory) { threadClass_ = std::move(factory); }

  // Sessions currently alive (connect event done, disconnect event not yet).
  int SessionCount() const;

 private:
  struct Shared;

  static void ServerConnect(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread);
  static void ServerExecute(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread);
  static void ServerDisconnect(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread);

  // Shared with the connection threads, which may outlive a stop time-out.
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<TcpServer> Server;
  ConnectionThreadFactory threadClass_;
  bool active_ = false;
  int port_ = 0;
};

}  // namespace vn
