/*
 * Wraps one accepted asio socket in blocking calls and sorts failures into ordinary ends
 * (ConnectionClosedError) and other errors (TcpError). A mutex and two flags order shutdown()
 * against close(): once close() has released the descriptor, a later shutdown() does nothing.
 * waitForHangUp() polls the raw descriptor beside a caller's wake descriptor and reads neither.
 */
#include "platform/tcp/TcpConnection.h"

#include "platform/tcp/TcpError.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace vn {

namespace {

// These error codes count as the ordinary end of the stream rather than as a failure.
bool isHangUp(const std::error_code& ec) {
  return ec == asio::error::eof || ec == asio::error::connection_reset || ec == asio::error::broken_pipe ||
         ec == asio::error::connection_aborted || ec == asio::error::shut_down || ec == asio::error::bad_descriptor;
}

}  // namespace

TcpConnection::TcpConnection(std::shared_ptr<asio::io_context> context, asio::ip::tcp::socket socket)
    : context_(std::move(context)), socket_(std::move(socket)), fd_(socket_.native_handle()) {
  // Every write goes out at once. A turn is several small writes; with
  // Nagle's algorithm each one after the first would wait for the peer's
  // delayed acknowledgement, tens of milliseconds.
  std::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

TcpConnection::~TcpConnection() { close(); }

std::size_t TcpConnection::readSome(char* buffer, std::size_t size) {
  std::error_code ec;
  const std::size_t n = socket_.read_some(asio::buffer(buffer, size), ec);
  if (!ec) return n;
  // A failure after our own shutdown() or close() is also an ordinary end, whatever code it
  // carries.
  if (isHangUp(ec) || shutDown()) throw ConnectionClosedError();
  throw TcpError(ec.message());
}

void TcpConnection::writeAll(std::string_view bytes) {
  std::error_code ec;
  asio::write(socket_, asio::buffer(bytes.data(), bytes.size()), ec);
  if (!ec) return;
  if (isHangUp(ec) || shutDown()) throw ConnectionClosedError();
  throw TcpError(ec.message());
}

void TcpConnection::shutdown() {
  std::lock_guard lock(mutex_);
  if (closed_ || shutDown_) return;
  shutDown_ = true;
  ::shutdown(fd_, SHUT_RDWR);
}

void TcpConnection::close() {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  closed_ = true;
  std::error_code ignored;
  socket_.close(ignored);
}

bool TcpConnection::shutDown() const {
  std::lock_guard lock(mutex_);
  return shutDown_ || closed_;
}

bool TcpConnection::waitForHangUp(int wakeFd) const {
  for (;;) {
    // Only a hang-up is asked for on the socket, so bytes that arrive during the wait do not end
    // it; POLLHUP, POLLERR and POLLNVAL are reported without being asked for.
    pollfd fds[2] = {{fd_, POLLRDHUP, 0}, {wakeFd, POLLIN, 0}};
    const int r = ::poll(fds, 2, -1);
    if (r < 0) {
      if (errno == EINTR) continue;
      // Any poll() failure other than EINTR counts as a hang-up.
      return true;
    }
    // The socket is checked before the wake descriptor, so a hang-up wins when both are ready.
    if (fds[0].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
    if (fds[1].revents) return false;
  }
}

}  // namespace vn
