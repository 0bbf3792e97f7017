#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn::test {

// The script host's end of a debug connection, driven step by step from the
// test's GUI thread: writes block (they are small), reads never do, so the
// test keeps the event loop running while it waits for the debugger.
class PeerHost {
 public:
  PeerHost() = default;
  ~PeerHost();
  PeerHost(const PeerHost&) = delete;
  PeerHost& operator=(const PeerHost&) = delete;

  bool connectTo(unsigned short port);
  void send(std::string_view bytes);
  void close();

  // Reads what has arrived without waiting.
  void poll();
  // What arrived and was not yet taken.
  const std::string& pending();
  // Takes the first n bytes of pending().
  std::string take(std::size_t n);
  // True once the debugger closed the connection.
  bool closedByPeer();

 private:
  int fd_ = -1;
  bool eof_ = false;
  std::string buffer_;
};

std::string line(std::string_view text);
std::string integer(std::int32_t value);
// "DODEBUG" with its data.
std::string doDebug(int line, int column, int extra, std::string_view source);
// The reply to "GETSOURCECODE": count and lines.
std::string sourceReply(std::initializer_list<std::string_view> lines);

}  // namespace vn::test
