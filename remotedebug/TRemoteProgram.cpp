/*
 * Requests of a connection's script run, none tied to a stop (stop 0), plus a local breakpoint
 * list guarded by breakpointsMutex_ because other threads may read it while requests run. Each
 * request frames its command with WireFormat, writes it in one piece and reads the reply through
 * the Wire the channel provides.
 */
#include "remotedebug/TRemoteProgram.h"

#include "remotedebug/RemoteChannel.h"
#include "remotedebug/WireFormat.h"

#include <algorithm>
#include <stdexcept>

namespace vn {

bool TRemoteProgram::SetBreakpoint(const std::string& SourceName, int Line) {
  const bool accepted = channel_->request(0, [&](Wire& wire) {
    std::string out;
    appendLine(out, "SETBREAKPOINT");
    appendLine(out, SourceName);
    appendInteger(out, Line);
    wire.write(out);
    return flagValue(wire.readLine());
  });
  // The list changes only after the request returns, whatever the host answered; if the request
  // throws, the list stays as it was.
  std::lock_guard lock(breakpointsMutex_);
  const TSourcePosition position{SourceName, Line};
  // Toggling by value: calling SetBreakpoint("a", 5) twice appends and then removes the pair,
  // leaving BreakpointCount where it started.
  const auto found = std::find(breakpoints_.begin(), breakpoints_.end(), position);
  if (found == breakpoints_.end()) {
    breakpoints_.push_back(position);
  } else {
    *found = std::move(breakpoints_.back());
    breakpoints_.pop_back();
  }
  return accepted;
}

std::string TRemoteProgram::GetVariable(const std::string& Name) {
  return channel_->request(0, [&](Wire& wire) {
    std::string out;
    appendLine(out, "GETVARIABLE");
    appendLine(out, Name);
    wire.write(out);
    return wire.readLine();
  });
}

void TRemoteProgram::RunToLine(const std::string& SourceName, int Line) {
  channel_->request(0, [&](Wire& wire) {
    std::string out;
    appendLine(out, "RUNTOLINE");
    appendLine(out, SourceName);
    appendInteger(out, Line);
    wire.write(out);
  });
}

int TRemoteProgram::BreakpointCount() const {
  std::lock_guard lock(breakpointsMutex_);
  return static_cast<int>(breakpoints_.size());
}

TSourcePosition TRemoteProgram::GetBreakpoint(int Index) const {
  std::lock_guard lock(breakpointsMutex_);
  if (Index < 0 || static_cast<std::size_t>(Index) >= breakpoints_.size())
    throw std::out_of_range("Haltepunkt-Index " + std::to_string(Index) +
                            " au\xDF"
                            "erhalb der Liste");
  return breakpoints_[static_cast<std::size_t>(Index)];
}

std::string TRemoteProgram::GetAdapterResult() {
  return channel_->request(0, [&](Wire& wire) {
    wire.write(frameLine("GETADAPTERRESULT"));
    // Unlike GetSourceCode, the count comes as a decimal text line; text that is not a number
    // makes parseDecimal throw RemoteError, and a negative count gives an empty result.
    const std::int32_t count = parseDecimal(wire.readLine());
    std::string result;
    for (std::int32_t i = 0; i < count; ++i) appendLine(result, wire.readLine());
    return result;
  });
}

std::string TRemoteProgram::GetCallStack() {
  return channel_->request(0, [&](Wire& wire) {
    wire.write(frameLine("GETCALLSTACK"));
    return wire.readLine();
  });
}

void TRemoteProgram::ExecState(TExecState Mode) {
  const std::string_view keyword = execStateKeyword(Mode);
  // The mode is recorded before sending, so LastExecState reports it even when the request then
  // throws.
  lastExecState_.store(Mode);
  channel_->request(
      0,
      [&](Wire& wire) {
        std::string out;
        appendLine(out, "EXECSTATE");
        appendLine(out, keyword);
        wire.write(out);
      },
      true);
}

}  // namespace vn
