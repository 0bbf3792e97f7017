/*
 * Implements the per-connection stop gate and the end of a connection. A mutex guards the waiting
 * and ending flags, and an eventfd counter wakes the connection thread out of its poll when
 * another thread clears the gate or closes. close() ends the connection from any thread. finish()
 * runs last on the connection thread, marks the connection ending and closes the socket.
 */
#include "platform/tcp/ConnectionThread.h"

#include "platform/tcp/TcpError.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace vn {

// The eventfd is non-blocking, so the drain in waitWhileWaiting returns at once even when the
// counter is zero.
ConnectionThread::ConnectionThread() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wakeFd_ < 0) throw TcpError("eventfd");
}

ConnectionThread::~ConnectionThread() { ::close(wakeFd_); }

TcpConnection& ConnectionThread::connection() { return *connection_; }

void ConnectionThread::attach(std::unique_ptr<TcpConnection> connection) { connection_ = std::move(connection); }

void ConnectionThread::setWaiting(bool waiting) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = waiting;
  }
  // Only clearing the flag wakes the thread; a set flag takes effect at the thread's next check.
  if (!waiting) wake();
}

bool ConnectionThread::waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

bool ConnectionThread::ending() const {
  std::lock_guard lock(mutex_);
  return ending_;
}

bool ConnectionThread::waitWhileWaiting() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (ending_) return false;
      if (!waiting_) return true;
    }
    // The eventfd keeps its count, so a release between the check above
    // and the poll below is not lost.
    if (connection_->waitForHangUp(wakeFd_)) {
      // A hang-up ends the connection through close(), so endRequested() runs here on the
      // connection thread.
      close();
      return false;
    }
    std::uint64_t count;
    // The read returns the whole count and resets it to zero, so several wakes cost one pass round
    // the loop.
    [[maybe_unused]] auto n = ::read(wakeFd_, &count, sizeof count);
  }
}

void ConnectionThread::close() {
  {
    std::lock_guard lock(mutex_);
    // Only the first caller reaches endRequested(), and no caller does after finish().
    if (ending_) return;
    ending_ = true;
  }
  if (connection_) connection_->shutdown();
  wake();
  endRequested();
}

void ConnectionThread::wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
}

void ConnectionThread::finish() {
  data_.reset();
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
    waiting_ = false;
  }
  connection_->close();
}

}  // namespace vn
