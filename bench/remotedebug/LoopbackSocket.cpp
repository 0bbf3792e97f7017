/*
 * Wraps POSIX TCP sockets on 127.0.0.1. A listener binds to a port the kernel picks and hands out
 * accepted connections, and connectTo opens the other end. All reads go through one string buffer
 * whose unread bytes begin at start_. readLine and receive take bytes from that point and call
 * fill only when too few are there. Every failing system call becomes std::runtime_error.
 */
#include "bench/remotedebug/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vn::bench {

namespace {

sockaddr_in loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int newSocket() {
  // SOCK_CLOEXEC keeps the descriptor out of programs this process later execs.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  return fd;
}

}  // namespace

LoopbackSocket LoopbackSocket::connectTo(unsigned short port) {
  LoopbackSocket socket(newSocket());
  const sockaddr_in address = loopback(port);
  if (::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("connect");
  return socket;
}

// The moved-from object gets fd -1, so its destructor closes nothing.
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)), start_(other.start_) {}

LoopbackSocket& LoopbackSocket::operator=(LoopbackSocket&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    start_ = other.start_;
  }
  return *this;
}

LoopbackSocket::~LoopbackSocket() { close(); }

void LoopbackSocket::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE; a
    // short write loops on the bytes still unsent.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) throw std::runtime_error("send");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string LoopbackSocket::readLine() {
  for (;;) {
    const std::size_t lf = buffer_.find('\n', start_);
    if (lf != std::string::npos) {
      std::size_t end = lf;
      // A CR is dropped only when it sits directly before the LF inside this line, so "ab\r\n"
      // yields "ab".
      if (end > start_ && buffer_[end - 1] == '\r') --end;
      std::string line = buffer_.substr(start_, end - start_);
      start_ = lf + 1;
      return line;
    }
    fill();
  }
}

std::string LoopbackSocket::receive(std::size_t n) {
  while (buffer_.size() - start_ < n) fill();
  std::string bytes = buffer_.substr(start_, n);
  start_ += n;
  return bytes;
}

void LoopbackSocket::fill() {
  // Dropping the consumed bytes first keeps the buffer from growing over a long request/reply
  // session.
  buffer_.erase(0, start_);
  start_ = 0;
  char chunk[4096];
  const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
  // An orderly close (0) and an error both throw, so receive never returns fewer than n bytes.
  if (n <= 0) throw std::runtime_error("the peer closed the connection");
  buffer_.append(chunk, static_cast<std::size_t>(n));
}

void LoopbackSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

LoopbackListener::LoopbackListener() : fd_(newSocket()) {
  // Port 0 lets the kernel choose a free port, which getsockname then reads back into address.
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 15) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd_);
    throw std::runtime_error("listen");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() { ::close(fd_); }

LoopbackSocket LoopbackListener::accept() {
  const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) throw std::runtime_error("accept");
  return LoopbackSocket(fd);
}

}  // namespace vn::bench
