#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vn::bench {

// A bare blocking TCP socket on 127.0.0.1 with just enough framing for a
// request/reply peer: whole writes, lines up to LF and exact byte counts,
// both read through one buffer. Every failure throws std::runtime_error.
class LoopbackSocket {
 public:
  static LoopbackSocket connectTo(unsigned short port);

  LoopbackSocket() = default;
  explicit LoopbackSocket(int fd) : fd_(fd) {}
  LoopbackSocket(LoopbackSocket&& other) noexcept;
  LoopbackSocket& operator=(LoopbackSocket&& other) noexcept;
  ~LoopbackSocket();

  void send(std::string_view bytes);
  // The next line without its LF and the CR before it.
  std::string readLine();
  std::string receive(std::size_t n);
  void close();

 private:
  void fill();

  int fd_ = -1;
  std::string buffer_;
  std::size_t start_ = 0;
};

// A listening socket on an ephemeral loopback port.
class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  unsigned short port() const { return port_; }
  LoopbackSocket accept();

 private:
  int fd_ = -1;
  unsigned short port_ = 0;
};

}  // namespace vn::bench
