#pragma once

#include <asio.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string_view>

namespace vn {

// One accepted socket with blocking byte I/O.
//
// readSome and writeAll are used by one thread at a time (see the ownership
// rules in ConnectionThread.h). shutdown may be called from any thread: it only
// shuts the descriptor down, which wakes a pending read or write on the owner's
// side; the descriptor itself is closed by the owner in close(), under the same
// lock, so a late shutdown can never hit a descriptor number that the system
// has already handed out again.
class TcpConnection {
 public:
  // The io_context is kept alive for as long as the socket needs it.
  TcpConnection(std::shared_ptr<asio::io_context> context, asio::ip::tcp::socket socket);
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // Blocks until at least one byte arrives; throws ConnectionClosedError at
  // the end of the stream and TcpError on other failures.
  std::size_t readSome(char* buffer, std::size_t size);
  void writeAll(std::string_view bytes);

  void shutdown();
  void close();
  bool shutDown() const;

  // Blocks until the peer hangs up or wakeFd becomes readable. Reads nothing.
  // Returns true if the peer hung up.
  bool waitForHangUp(int wakeFd) const;

 private:
  std::shared_ptr<asio::io_context> context_;
  asio::ip::tcp::socket socket_;
  const int fd_;
  mutable std::mutex mutex_;
  bool shutDown_ = false;
  bool closed_ = false;
};

}  // namespace vn
