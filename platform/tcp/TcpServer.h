#pragma once

#include "platform/tcp/ConnectionThread.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

namespace vn {

namespace detail {
struct TcpServerCore;
struct Record;
}  // namespace detail

struct TcpServerHandlers {
  // All three run on the connection's own thread. onExecute is called again
  // and again until the connection ends; an exception from onConnect or
  // onExecute ends that connection only. onDisconnect is called exactly once
  // per accepted connection, however it ended.
  std::function<void(ConnectionThread&)> onConnect;
  std::function<void(ConnectionThread&)> onExecute;
  std::function<void(ConnectionThread&)> onDisconnect;
};

using ConnectionThreadFactory = std::function<std::shared_ptr<ConnectionThread>()>;

// Listens on all IPv4 addresses, one listener thread and one thread per
// accepted connection, blocking I/O without time-outs.
class TcpServer {
 public:
  static constexpr int kBacklog = 15;
  static constexpr int kStopTimeoutMs = 5000;
  // The pause after a failed accept (out of descriptors, say), so a failure
  // that repeats does not keep the listener busy.
  static constexpr std::chrono::milliseconds kAcceptBackoff{50};

  // Without a factory plain ConnectionThread objects are used.
  TcpServer(TcpServerHandlers handlers, ConnectionThreadFactory factory);
  // Stops like stop(), but a time-out is not reported.
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  // Binds and starts listening; port 0 takes an ephemeral port. Throws
  // TcpError(kBindErrorText) when the address cannot be bound. Does nothing
  // when already listening or stopped.
  void start(int port);

  // Listens on another port from now on: the new port is bound first, then
  // the old one is let go. Connections already accepted go on. Throws
  // TcpError(kBindErrorText), and listens as before, when the new port
  // cannot be bound. Does nothing once stopped.
  void listenOn(int port);

  // Closes every connection and waits up to kStopTimeoutMs for their
  // threads. Threads still running after that are left to finish on their
  // own (they keep what they use alive) and TcpError(kStopTimeoutText) is
  // thrown. Harmless when not started or already stopped.
  void stop();

  bool listening() const;
  unsigned short localPort() const;
  std::size_t connectionCount() const;
  // Accepts that failed since the start.
  std::size_t acceptFailures() const;

 private:
  static void listen(const std::shared_ptr<detail::TcpServerCore>& core);
  void stopListening();
  static void runConnection(const std::shared_ptr<detail::TcpServerCore>& core,
                            const std::shared_ptr<ConnectionThread>& object, detail::Record* record);

  std::shared_ptr<detail::TcpServerCore> core_;
  std::thread listener_;
};

}  // namespace vn
