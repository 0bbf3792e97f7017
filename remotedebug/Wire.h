#pragma once

#include "platform/tcp/TcpConnection.h"
#include "remotedebug/FrameReader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// Framed reads and raw writes over one connection. The FrameReader keeps the
// bytes read past the current frame, so it lives as long as the connection
// and a Wire is only a short-lived view of the two.
class Wire {
 public:
  Wire(TcpConnection& connection, FrameReader& reader) : connection_(connection), reader_(reader) {}

  std::string readLine();
  std::int32_t readInteger();
  void write(std::string_view bytes) { connection_.writeAll(bytes); }

 private:
  void fill();

  TcpConnection& connection_;
  FrameReader& reader_;
};

}  // namespace vn
