#pragma once

#include "platform/tcp/ConnectionThread.h"
#include "remotedebug/TRemoteProgram.h"

#include <memory>

namespace vn {

class RemoteChannel;

// One accepted connection. Lives in the connection thread's data slot from
// the connect event to the disconnect event. The events get it by reference;
// whoever needs the program later keeps Prog (a shared pointer), never the
// session itself.
class TDebugSession {
 public:
  TDebugSession(ConnectionThread& thread, std::shared_ptr<RemoteChannel> channel)
      : Thread(&thread), Prog(std::make_shared<TRemoteProgram>(channel)), channel_(std::move(channel)) {}

  // The connection's thread object (the ThreadClass instance); valid while
  // the session lives.
  ConnectionThread* const Thread;
  const std::shared_ptr<TRemoteProgram> Prog;

 private:
  friend class TRemoteDebugClient;

  std::shared_ptr<RemoteChannel> channel_;
  // Stops are shown only on a connection that was accepted for debugging
  // and has not yet reported its end.
  bool debugging_ = true;
};

}  // namespace vn
