/*
 * Carries each debug event from the connection thread to the GUI thread through GuiCall::run,
 * which blocks until the matching Do... method has run there. DebugStart decides whether a window
 * opens at once, waits for a checksum test, or declines. Each Debug call collects the stop's
 * facts, asks the GUI what else to fetch, fetches it from the host, shows the stop and then holds
 * the connection thread at the gate until Release opens it. DebugWindow and checkSource_ are
 * touched only inside the handed-over calls.
 */
#include "debugger/TDebugSyncThread.h"

#include "debugger/DebugWindowHost.h"
#include "debugger/TVND_Debug.h"
#include "debugger/UnCheckSum.h"
#include "debugger/UnConfigInfo.h"
#include "remotedebug/RemoteError.h"

namespace vn {

TDebugSyncThread::TDebugSyncThread(DebugWindowHost& host, std::shared_ptr<GuiCall> gui)
    : host_(host), gui_(std::move(gui)) {}

TDebugSyncThread::~TDebugSyncThread() = default;

bool TDebugSyncThread::DebugStart(TDebugSession& session) {
  const bool debug = gui_->run([this] { return DoDebugStart(); });
  if (debug) Session = &session;
  return debug;
}

bool TDebugSyncThread::DoDebugStart() {
  switch (DebugWhat) {
    case dwAll:
      openWindow();
      return true;
    case dwWithSource:
      // The host names no checksum when it connects; the first stop
      // delivers the source, and that decides.
      checkSource_ = true;
      return true;
    case dwNothing:
      break;
  }
  return false;
}

void TDebugSyncThread::openWindow() {
  DebugWindow = host_.NewDebugWindow(std::static_pointer_cast<TDebugSyncThread>(shared_from_this()));
}

void TDebugSyncThread::Debug(const std::shared_ptr<TRemoteProgram>& prog, const std::shared_ptr<TRemoteExpr>& expr) {
  Prog = prog;
  Expr = expr;
  try {
    runStop();
  } catch (...) {
    // Expr is cleared on both paths so it never outlives its stop, also when the GUI side throws
    // GuiClosedError.
    Expr.reset();
    throw;
  }
  Expr.reset();
}

void TDebugSyncThread::runStop() {
  // Once the first stop's source failed the checksum test, every later stop just lets the script
  // run on.
  if (declined_) {
    Prog->ExecState(esRun);
    return;
  }
  StopFacts facts;
  facts.prog = Prog;
  facts.sourceName = Expr->SourceName;
  facts.line = Expr->Line;
  facts.column = Expr->Column;
  facts.exprClass = Expr->GetRemoteExprClass();
  const StopPlan plan = gui_->run([&] { return DoPlanStop(facts.sourceName); });
  if (plan.needSource) facts.source = Expr->GetSourceCode();
  // facts.source is filled here, because DoPlanStop always asks for the source when checkSource is
  // set.
  if (plan.checkSource && !gui_->run([&] { return DoCheckSource(*facts.source); })) {
    declined_ = true;
    Prog->ExecState(esRun);
    return;
  }
  if (!plan.show && !plan.checkSource) {
    Prog->ExecState(esRun);
    return;
  }
  facts.watchExpressions = plan.watchExpressions;
  for (const std::string& expression : facts.watchExpressions)
    facts.watchValues.push_back(Prog->GetVariable(expression));
  gui_->run([&] { DoDebug(facts); });
  // A false result ends the stop with the session-ended error instead of resuming the script.
  if (!waitWhileWaiting()) throw RemoteError(kSessionEndedText);
  Prog->ExecState(nextExecState_.load());
}

StopPlan TDebugSyncThread::DoPlanStop(const std::string& sourceName) {
  StopPlan plan;
  if (checkSource_) {
    plan.checkSource = true;
    plan.needSource = true;
    return plan;
  }
  if (!DebugWindow) return plan;
  plan.show = true;
  plan.needSource = !DebugWindow->HasSourcePage(sourceName);
  plan.watchExpressions = DebugWindow->WatchExpressions();
  return plan;
}

bool TDebugSyncThread::DoCheckSource(const std::string& source) {
  checkSource_ = false;
  if (!host_.OpenSourceHasChecksum(GetCheckSum(source))) return false;
  openWindow();
  // If the host creates no window, DebugWindow stays null and the check counts as failed.
  return DebugWindow != nullptr;
}

void TDebugSyncThread::DoDebug(const StopFacts& facts) {
  // The window may be gone between planning and showing; throwing ends only this connection
  // through the rethrow in run.
  if (!DebugWindow) throw GuiClosedError();
  DebugWindow->ShowStop(facts);
}

void TDebugSyncThread::Release(TExecState mode) {
  nextExecState_ = mode;
  setWaiting(false);
}

void TDebugSyncThread::DebugStop() {
  gui_->run([this] { DoDebugStop(); });
}

void TDebugSyncThread::DoDebugStop() {
  if (DebugWindow) host_.FreeDebugWindow(DebugWindow);
  DebugWindow = nullptr;
}

void TDebugSyncThread::SessionEnded() {
  // Posted, not waited for: the notice also comes while the GUI thread is
  // stopping the client and waits for this thread.
  gui_->post([self = std::static_pointer_cast<TDebugSyncThread>(shared_from_this())] { self->DoSessionEnded(); });
}

void TDebugSyncThread::DoSessionEnded() {
  if (DebugWindow) DebugWindow->SessionEnded();
}

}  // namespace vn
