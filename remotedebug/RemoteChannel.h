#pragma once

#include "platform/tcp/ConnectionThread.h"
#include "remotedebug/FrameReader.h"
#include "remotedebug/RemoteError.h"
#include "remotedebug/Wire.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace vn {

// The part of a session that the request objects (TRemoteProgram,
// TRemoteExpr) share with the connection thread. They hold it by shared
// pointer, so they can outlive the session without dangling: once the
// session has ended every request fails with kSessionEndedText.
//
// Requests are accepted only while the connection thread is inside a stop
// (between beginStop and endStop; "EXECSTATE" ends the stop). Each runs as a
// whole under the channel's lock, so two threads never interleave on the
// wire. A request that fails half-way leaves the stream out of step with the
// host, so the connection is closed; the connection thread then sees the
// close and ends the session.
//
// The connection thread does its own reads and writes (top-level lines, the
// data of "DODEBUG", "QUIT") through ownerWire() without the lock, and only
// outside stops, when no request can run.
class RemoteChannel {
 public:
  explicit RemoteChannel(ConnectionThread& thread);

  std::shared_ptr<ConnectionThread> thread() const { return thread_.lock(); }

  Wire ownerWire() { return Wire(connection_->connection(), reader_); }

  // stop 0 accepts any stop; otherwise the request belongs to that stop.
  template <class Fn>
  auto request(std::uint64_t stop, Fn&& fn, bool endsStop = false) {
    std::lock_guard lock(mutex_);
    checkUsable(stop);
    Wire wire(connection_->connection(), reader_);
    try {
      if constexpr (std::is_void_v<decltype(fn(wire))>) {
        fn(wire);
        if (endsStop) stopped_ = false;
      } else {
        auto result = fn(wire);
        if (endsStop) stopped_ = false;
        return result;
      }
    } catch (...) {
      connection_->close();
      throw;
    }
  }

  std::uint64_t beginStop();
  void endStop();
  void end();
  bool ended() const;

 private:
  void checkUsable(std::uint64_t stop) const;

  mutable std::mutex mutex_;
  ConnectionThread* connection_;
  std::weak_ptr<ConnectionThread> thread_;
  FrameReader reader_;
  bool ended_ = false;
  bool stopped_ = false;
  std::uint64_t stop_ = 0;
};

}  // namespace vn
