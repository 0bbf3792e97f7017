#pragma once

// The per-connection object of TcpServer. Each accepted connection runs on a
// std::thread of its own; the object that stands for it is made by the
// server's factory, so an application can derive from ConnectionThread and
// add its own fields (the debugger's TDebugSyncThread does).
//
// Who owns the socket, state by state:
//
//   Accepting   the listener thread accepts the socket and hands it to the new
//               object before the connection thread starts; nobody else has it.
//   Connecting  the connection thread (connect handler): it alone reads and
//   Idle        writes (execute handler waiting for a top-level line, or a turn
//   Turn        in progress).
//   Stopped     the connection thread has lent the connection to other threads
//               (the GUI thread sends requests and reads their replies, one
//               complete request at a time, serialised by the session above
//               this layer). The connection thread itself neither reads nor
//               writes; it sits in waitWhileWaiting(), which only polls the
//               socket for a hang-up of the peer.
//   Ending      close() was called (from any thread) or the peer hung up:
//               reads and writes fail with ConnectionClosedError. The
//               connection thread runs the disconnect handler and then closes
//               the descriptor; the object may outlive the socket.
//
// In every state any thread may call close(), setWaiting() and the read-only
// queries; they never read or write the socket.

#include "platform/tcp/TcpConnection.h"

#include <memory>
#include <mutex>

namespace vn {

class TcpServer;

class ConnectionThread : public std::enable_shared_from_this<ConnectionThread> {
 public:
  ConnectionThread();
  virtual ~ConnectionThread();
  ConnectionThread(const ConnectionThread&) = delete;
  ConnectionThread& operator=(const ConnectionThread&) = delete;

  // Owner thread of the current state only (see above).
  TcpConnection& connection();

  // Per-thread data slot; used by the connection thread; cleared by the
  // server when the connection's handling has ended.
  const std::shared_ptr<void>& data() const { return data_; }
  void setData(std::shared_ptr<void> data) { data_ = std::move(data); }

  // The stop gate. Another thread (the GUI) sets the flag when it has shown a
  // stop and clears it with a run command; the connection thread waits in
  // waitWhileWaiting() while it is set. The wait also ends when the
  // connection closes, the peer hangs up or the server stops: it then
  // returns false and the connection is ending.
  void setWaiting(bool waiting);
  bool waiting() const;
  bool waitWhileWaiting();

  // True once close() was called or the peer hung up during a wait.
  bool ending() const;

  // Any thread: ends the connection. Pending reads and writes fail, the
  // wait is released and endRequested() runs once.
  void close();

 protected:
  // Called once, on the thread that ends the connection (which may be any
  // thread, the GUI thread included), after the socket was shut down. A
  // subclass that blocks its connection thread on something of its own
  // releases it here. Must not block.
  virtual void endRequested() {}

 private:
  friend class TcpServer;
  void attach(std::unique_ptr<TcpConnection> connection);
  void finish();
  void wake();

  std::unique_ptr<TcpConnection> connection_;
  std::shared_ptr<void> data_;
  mutable std::mutex mutex_;
  bool waiting_ = false;
  bool ending_ = false;
  int wakeFd_ = -1;
};

}  // namespace vn
