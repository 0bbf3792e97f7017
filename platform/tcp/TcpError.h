#pragma once

#include <stdexcept>
#include <string>

namespace vn {

// Failure of the TCP layer; the text is shown to the user as it stands.
class TcpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The peer closed the connection, or it was closed on our side while a read
// or write was pending. This is the ordinary end of a connection.
class ConnectionClosedError : public TcpError {
 public:
  ConnectionClosedError() : TcpError("Die Verbindung wurde geschlossen.") {}
};

inline constexpr const char* kBindErrorText =
    "Socket konnte nicht gebunden werden. Adresse und Port werden bereits benutzt.";
inline constexpr const char* kStopTimeoutText =
    "Zeit\xFC"
    "berschreitung bei Beenden von Thread";

}  // namespace vn
