#pragma once

#include "platform/tcp/ConnectionThread.h"

#include <memory>

namespace vn {

class RemoteChannel;

// Base of the objects whose operations send requests over their
// connection. They share the connection's channel, so they stay safe to
// hold after the session has ended (their requests then fail).
class TRemoteClass {
 public:
  explicit TRemoteClass(std::shared_ptr<RemoteChannel> channel);

  // The connection's thread object; empty once it has been freed.
  std::shared_ptr<ConnectionThread> Thread() const;
  // True once the session of this object has ended.
  bool SessionEnded() const;

 protected:
  std::shared_ptr<RemoteChannel> channel_;
};

}  // namespace vn
