#pragma once

#include <string>

namespace vn {

// What localIPv4 reports when the host's own name cannot be found or resolved:
// the loopback address still reaches this host, which the debugger listens on,
// and it is a valid dotted-decimal address for whoever shows or parses it.
inline constexpr const char* fallbackIPv4 = "127.0.0.1";

// The first IPv4 address the resolver gives for `hostName`, in dotted-decimal
// form, or fallbackIPv4.
std::string ipv4OfHost(const std::string& hostName);

// ipv4OfHost of this machine's host name.
std::string localIPv4();

}  // namespace vn
