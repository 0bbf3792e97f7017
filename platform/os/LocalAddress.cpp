/*
 * Resolves a host name to its first IPv4 address as dotted-decimal text and falls back to the
 * loopback text on any failure; localIPv4 applies this to the machine's own name.
 */
#include "platform/os/LocalAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vn {

std::string ipv4OfHost(const std::string& hostName) {
  if (hostName.empty()) return fallbackIPv4;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Only IPv4 stream results are asked for, so the first result's address can be read as a
  // sockaddr_in.
  if (::getaddrinfo(hostName.c_str(), nullptr, &hints, &found) != 0 || !found) return fallbackIPv4;
  char text[INET_ADDRSTRLEN] = {};
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  bool converted = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
  ::freeaddrinfo(found);
  return converted ? std::string(text) : std::string(fallbackIPv4);
}

std::string localIPv4() {
  char name[256] = {};
  // One byte is held back so that the zero-filled buffer stays terminated even when the name is
  // cut short.
  if (::gethostname(name, sizeof name - 1) != 0) return fallbackIPv4;
  return ipv4OfHost(name);
}

}  // namespace vn
