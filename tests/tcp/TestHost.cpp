/*
 * Implements the blocking loopback test client and the helpers the TCP tests share: CR LF lines, a
 * 32-bit integer as four bytes, and polling a condition. A TestHost owns one socket from
 * construction until close(), which the destructor also calls. send and both receive calls loop
 * over partial transfers and stop at the first error, timeout or end of stream.
 */
#include "tests/tcp/TestHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace vn::test {

TestHost::TestHost(unsigned short port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) throw std::runtime_error("socket");
  // Both directions time out after 30 seconds. A timed-out recv returns -1, which the receive
  // loops treat like a close, so a stuck server gives a short result instead of a hung test.
  timeval limit{30, 0};
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The descriptor is closed before throwing, because no destructor runs for a constructor that
  // throws.
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd_);
    throw std::runtime_error("connect");
  }
}

TestHost::~TestHost() { close(); }

bool TestHost::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a reset peer into an error return instead of SIGPIPE, which
    // would end the test process.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    // A partial send advances the view; e.g. 10 bytes of which 4 are taken leave 6 for the next
    // call.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string TestHost::receive(std::size_t n) {
  std::string out;
  char chunk[4096];
  while (out.size() < n) {
    // Asks only for what is still missing, so later bytes stay queued for the next call; e.g. n =
    // 5 with 3 received reads at most 2.
    const ssize_t r = ::recv(fd_, chunk, std::min(sizeof chunk, n - out.size()), 0);
    if (r <= 0) break;
    out.append(chunk, static_cast<std::size_t>(r));
  }
  return out;
}

std::string TestHost::receiveUntilClosed() {
  std::string out;
  char chunk[4096];
  for (;;) {
    const ssize_t r = ::recv(fd_, chunk, sizeof chunk, 0);
    if (r <= 0) break;
    out.append(chunk, static_cast<std::size_t>(r));
  }
  return out;
}

void TestHost::shutdownWrite() { ::shutdown(fd_, SHUT_WR); }

void TestHost::close() {
  // Setting fd_ to -1 makes a second close, such as the destructor's after an explicit close, do
  // nothing.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

std::string integer(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Most significant byte first; e.g. 258 gives bytes 0, 0, 1, 2, and -1 gives four 0xFF bytes
  // through the unsigned cast.
  return {static_cast<char>(bits >> 24), static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
          static_cast<char>(bits & 0xFF)};
}

bool waitUntil(const std::function<bool()>& cond, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!cond()) {
    // The deadline is checked only after cond fails, so a condition that already holds returns
    // true even with a zero limit.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace vn::test
