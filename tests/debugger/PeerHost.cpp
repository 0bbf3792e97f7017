/*
 * Implements the test's end of the debug socket. connectTo opens a loopback TCP connection and
 * makes it non-blocking. send loops until every byte is written. poll drains whatever has already
 * arrived into buffer_ without waiting, and sets eof_ when the peer closes or recv fails with a
 * real error. pending and closedByPeer call poll first, so callers always see fresh data, and take
 * removes a consumed prefix. The free helpers build the wire format: CRLF-terminated lines and
 * 4-byte big-endian integers.
 */
#include "PeerHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vn::test {

PeerHost::~PeerHost() { close(); }

bool PeerHost::connectTo(unsigned short port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
  // The flag is set only after connect, so connect still waits for the handshake while later recv
  // and send calls return EAGAIN instead of blocking.
  return ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK) == 0;
}

void PeerHost::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a closed peer into an error return here instead of SIGPIPE. Because the
    // socket is non-blocking, EAGAIN is retried in a busy loop.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) throw std::runtime_error("send failed");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PeerHost::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void PeerHost::poll() {
  if (fd_ < 0) return;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    // A zero read means the peer closed in order; EAGAIN only means nothing more has arrived yet.
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) eof_ = true;
    return;
  }
}

const std::string& PeerHost::pending() {
  poll();
  return buffer_;
}

// Asking for more than is buffered returns the whole buffer and leaves it empty, because substr
// and erase both clamp the count.
std::string PeerHost::take(std::size_t n) {
  std::string head = buffer_.substr(0, n);
  buffer_.erase(0, n);
  return head;
}

bool PeerHost::closedByPeer() {
  poll();
  return eof_;
}

std::string line(std::string_view text) {
  std::string out(text);
  out += "\r\n";
  return out;
}

std::string integer(std::int32_t value) {
  // Most significant byte first: integer(1) yields bytes 00 00 00 01, and integer(-1) yields four
  // 0xFF bytes.
  const auto u = static_cast<std::uint32_t>(value);
  return std::string{static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                     static_cast<char>(u)};
}

std::string doDebug(int lineNo, int column, int extra, std::string_view source) {
  // For example, doDebug(5, 3, 0, "a.vns") gives "DODEBUG\r\n", then 12 bytes for the three
  // integers, then "a.vns\r\n".
  return line("DODEBUG") + integer(lineNo) + integer(column) + integer(extra) + line(source);
}

std::string sourceReply(std::initializer_list<std::string_view> lines) {
  // The line count goes first as a 4-byte integer, followed by each line with CRLF appended.
  std::string out = integer(static_cast<std::int32_t>(lines.size()));
  for (std::string_view l : lines) out += line(l);
  return out;
}

}  // namespace vn::test
