#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vn::test {

// A blocking loopback client for tests that play the far side of a
// connection. Every receive gives up after a generous limit, so a fault
// makes a test fail instead of hang.
class TestHost {
 public:
  explicit TestHost(unsigned short port);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // False when the peer has already closed (the bytes may be lost).
  bool send(std::string_view bytes);
  // Exactly n bytes; fewer when the peer closes or the limit passes.
  std::string receive(std::size_t n);
  // Everything up to the end of the stream.
  std::string receiveUntilClosed();
  void shutdownWrite();
  void close();

 private:
  int fd_ = -1;
};

// Lines as the debugger writes them: each followed by CR LF.
std::string crlf(std::initializer_list<std::string_view> lines);
std::string integer(std::int32_t value);

// Polls cond until it holds or the limit passes.
bool waitUntil(const std::function<bool()>& cond, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace vn::test
