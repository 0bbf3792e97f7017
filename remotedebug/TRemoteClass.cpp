/*
 * Forwards the thread and ended queries to the shared channel, which can outlive the session.
 */
#include "remotedebug/TRemoteClass.h"

#include "remotedebug/RemoteChannel.h"

namespace vn {

TRemoteClass::TRemoteClass(std::shared_ptr<RemoteChannel> channel) : channel_(std::move(channel)) {}

std::shared_ptr<ConnectionThread> TRemoteClass::Thread() const { return channel_->thread(); }

bool TRemoteClass::SessionEnded() const { return channel_->ended(); }

}  // namespace vn
