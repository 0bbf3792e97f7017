/*
 * Both requests pass stop_ to the channel, so they are accepted only during the stop this position
 * belongs to; each writes a framed command and reads the host's reply.
 */
#include "remotedebug/TRemoteExpr.h"

#include "remotedebug/RemoteChannel.h"
#include "remotedebug/WireFormat.h"

namespace vn {

std::string TRemoteExpr::GetSourceCode() {
  return channel_->request(stop_, [&](Wire& wire) {
    std::string out;
    appendLine(out, "GETSOURCECODE");
    appendLine(out, SourceName);
    wire.write(out);
    // The line count arrives as a four-byte binary integer, not a decimal line, and each line read
    // is re-terminated with CR LF in the result.
    const std::int32_t count = wire.readInteger();
    std::string result;
    for (std::int32_t i = 0; i < count; ++i) appendLine(result, wire.readLine());
    return result;
  });
}

std::string TRemoteExpr::GetRemoteExprClass() {
  return channel_->request(stop_, [&](Wire& wire) {
    wire.write(frameLine("GETREMOTEXPRCLASS"));
    return wire.readLine();
  });
}

}  // namespace vn
