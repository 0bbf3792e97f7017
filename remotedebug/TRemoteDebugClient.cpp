/*
 * Runs the debug server side. SetActive starts or stops a TcpServer whose connect, execute and
 * disconnect handlers capture the Shared block, so connection threads keep the event handlers, the
 * step flag and the session count alive even after the client is gone. Handlers are copied under
 * the mutex and called outside it.
 */
#include "remotedebug/TRemoteDebugClient.h"

#include "platform/tcp/TcpError.h"
#include "remotedebug/RemoteChannel.h"
#include "remotedebug/WireFormat.h"

#include <mutex>

namespace vn {

// State reached from connection threads; each field is read or written under mutex.
struct TRemoteDebugClient::Shared {
  mutable std::mutex mutex;
  bool stepExpEval = false;
  TOnRemoteDebugEvent onDebug;
  TOnRemoteDebugStartEvent onDebugStart;
  TOnRemoteDebugStopEvent onDebugStop;
  SessionEndEvent onSessionEnd;
  // Connections that have connected and have not yet passed their disconnect notice.
  int sessions = 0;
};

namespace {

std::shared_ptr<TDebugSession> sessionOf(ConnectionThread& thread) {
  // The data slot holds the session stored in ServerConnect; after ServerDisconnect it is null.
  return std::static_pointer_cast<TDebugSession>(thread.data());
}

}  // namespace

TRemoteDebugClient::TRemoteDebugClient() : shared_(std::make_shared<Shared>()) {}

TRemoteDebugClient::~TRemoteDebugClient() {
  try {
    // Stopping may throw, and a destructor must not, so exceptions are swallowed here.
    SetActive(false);
  } catch (const std::exception&) {
    // Connection threads past the time-out finish on their own; they hold
    // what they use.
  }
}

void TRemoteDebugClient::SetActive(bool value) {
  active_ = value;
  if (value && !Server) {
    TcpServerHandlers handlers;
    handlers.onConnect = [shared = shared_](ConnectionThread& t) { ServerConnect(shared, t); };
    handlers.onExecute = [shared = shared_](ConnectionThread& t) { ServerExecute(shared, t); };
    handlers.onDisconnect = [shared = shared_](ConnectionThread& t) { ServerDisconnect(shared, t); };
    Server = std::make_unique<TcpServer>(std::move(handlers), threadClass_);
    Server->start(port_);
  } else if (!value && Server) {
    // Server is emptied before stop runs; the server object is destroyed when this scope ends.
    std::unique_ptr<TcpServer> server = std::move(Server);
    server->stop();
  }
}

void TRemoteDebugClient::MovePort(int value) {
  // A running server moves first, so if listenOn throws, port_ keeps its old value.
  if (Server) Server->listenOn(value);
  port_ = value;
}

// 0 when no server is listening.
unsigned short TRemoteDebugClient::BoundPort() const { return Server && Server->listening() ? Server->localPort() : 0; }

bool TRemoteDebugClient::StepExpEval() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->stepExpEval;
}

void TRemoteDebugClient::SetStepExpEval(bool value) {
  std::lock_guard lock(shared_->mutex);
  shared_->stepExpEval = value;
}

TOnRemoteDebugEvent TRemoteDebugClient::OnDebug() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->onDebug;
}

void TRemoteDebugClient::SetOnDebug(TOnRemoteDebugEvent handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->onDebug = std::move(handler);
}

TOnRemoteDebugStartEvent TRemoteDebugClient::OnDebugStart() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->onDebugStart;
}

void TRemoteDebugClient::SetOnDebugStart(TOnRemoteDebugStartEvent handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->onDebugStart = std::move(handler);
}

TOnRemoteDebugStopEvent TRemoteDebugClient::OnDebugStop() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->onDebugStop;
}

void TRemoteDebugClient::SetOnDebugStop(TOnRemoteDebugStopEvent handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->onDebugStop = std::move(handler);
}

SessionEndEvent TRemoteDebugClient::OnSessionEnd() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->onSessionEnd;
}

void TRemoteDebugClient::SetOnSessionEnd(SessionEndEvent handler) {
  std::lock_guard lock(shared_->mutex);
  shared_->onSessionEnd = std::move(handler);
}

int TRemoteDebugClient::SessionCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->sessions;
}

void TRemoteDebugClient::ServerConnect(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread) {
  auto session = std::make_shared<TDebugSession>(AThread, std::make_shared<RemoteChannel>(AThread));
  AThread.setData(session);
  TOnRemoteDebugStartEvent onDebugStart;
  bool stepExpEval;
  {
    std::lock_guard lock(shared->mutex);
    ++shared->sessions;
    onDebugStart = shared->onDebugStart;
    stepExpEval = shared->stepExpEval;
  }
  std::string turn;
  // Without an OnDebugStart handler, only QUIT is sent. With one, the handler may clear
  // DebugScript to decline, and the reply carries that flag and the current step flag.
  if (onDebugStart) {
    bool DebugScript = true;
    onDebugStart(session->Prog, DebugScript, *session);
    session->debugging_ = DebugScript;
    appendLine(turn, "CONTINUEDEBUG");
    appendFlag(turn, DebugScript);
    appendLine(turn, "SETSTEPEXPEVAL");
    appendFlag(turn, stepExpEval);
  }
  appendLine(turn, "QUIT");
  // The whole reply goes out in one write on the owner wire; no stop is open yet, so no request
  // can run alongside it.
  session->channel_->ownerWire().write(turn);
}

void TRemoteDebugClient::ServerExecute(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread) {
  const auto session = sessionOf(AThread);
  RemoteChannel& channel = *session->channel_;
  Wire wire = channel.ownerWire();
  // Each execute call reads one top-level message; an unknown message is answered with QUIT alone.
  const std::string message = wire.readLine();
  if (message == "DODEBUG") {
    const std::int32_t line = wire.readInteger();
    const std::int32_t column = wire.readInteger();
    const std::int32_t extra = wire.readInteger();
    std::string sourceName = wire.readLine();
    TOnRemoteDebugEvent onDebug;
    {
      std::lock_guard lock(shared->mutex);
      onDebug = shared->onDebug;
    }
    // A declined connection or one past "STOPDEBUG" gets a bare "QUIT":
    // nobody is there to show the stop.
    if (onDebug && session->debugging_) {
      // beginStop opens the window in which Expr's requests are accepted, and its id ties Expr to
      // this stop.
      auto Expr = std::make_shared<TRemoteExpr>(session->channel_, channel.beginStop());
      Expr->Line = line;
      Expr->Column = column;
      Expr->Extra = extra;
      Expr->SourceName = std::move(sourceName);
      try {
        onDebug(session->Prog, Expr, *session);
      } catch (...) {
        // The stop is closed even when the handler throws, so later requests through a kept Expr
        // fail.
        channel.endStop();
        throw;
      }
      channel.endStop();
    }
  } else if (message == "STOPDEBUG") {
    TOnRemoteDebugStopEvent onDebugStop;
    {
      std::lock_guard lock(shared->mutex);
      onDebugStop = shared->onDebugStop;
    }
    // Later DODEBUG messages on this connection get a bare QUIT.
    session->debugging_ = false;
    if (onDebugStop) onDebugStop(session->Prog, *session);
  }
  wire.write(frameLine("QUIT"));
}

void TRemoteDebugClient::ServerDisconnect(const std::shared_ptr<Shared>& shared, ConnectionThread& AThread) {
  const auto session = sessionOf(AThread);
  if (!session) return;
  // Ending the channel first makes every request from kept TRemoteProgram or TRemoteExpr objects
  // fail with the session-ended error.
  session->channel_->end();
  // Clearing the slot drops the thread's reference; the local session pointer keeps the session
  // alive through the notice.
  AThread.setData(nullptr);
  SessionEndEvent onSessionEnd;
  {
    std::lock_guard lock(shared->mutex);
    onSessionEnd = shared->onSessionEnd;
  }
  // The count drops only after the notice, so a session counts as alive
  // until its last event has run.
  try {
    if (onSessionEnd) onSessionEnd(session->Prog, *session);
  } catch (...) {
    std::lock_guard lock(shared->mutex);
    --shared->sessions;
    throw;
  }
  std::lock_guard lock(shared->mutex);
  --shared->sessions;
}

}  // namespace vn
