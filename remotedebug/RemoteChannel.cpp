/*
 * Keeps the session state under the mutex (the stop counter, the stopped flag and the ended flag),
 * which checkUsable tests for each request.
 */
#include "remotedebug/RemoteChannel.h"

namespace vn {

RemoteChannel::RemoteChannel(ConnectionThread& thread) : connection_(&thread), thread_(thread.weak_from_this()) {}

std::uint64_t RemoteChannel::beginStop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  // Each stop gets a new nonzero id, so a request tied to an earlier stop is rejected.
  return ++stop_;
}

void RemoteChannel::endStop() {
  std::lock_guard lock(mutex_);
  stopped_ = false;
}

void RemoteChannel::end() {
  std::lock_guard lock(mutex_);
  ended_ = true;
  stopped_ = false;
  connection_ = nullptr;
}

bool RemoteChannel::ended() const {
  std::lock_guard lock(mutex_);
  return ended_;
}

void RemoteChannel::checkUsable(std::uint64_t stop) const {
  if (ended_) throw RemoteError(kSessionEndedText);
  if (!stopped_ || (stop != 0 && stop != stop_)) throw RemoteError(kNotStoppedText);
}

}  // namespace vn
