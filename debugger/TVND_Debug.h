#pragma once

#include "debugger/StopFacts.h"
#include "debugger/TBaseForm.h"
#include "platform/sourceedit/SourceEdit.h"
#include "remotedebug/TExecState.h"
#include "remotedebug/TSourcePosition.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QFrame;

namespace vn {

class Prompter;
class RequestRunner;
class TDebugSyncThread;

// The window of one debug session: its sources, the stop line, the
// breakpoints, the watches and the host's result text.
//
// Every request to the host needs a stopped, living session and no other
// request of this window in flight; otherwise the command is refused before
// anything is written. Requests run off the GUI thread (RequestRunner), so
// the window keeps painting while the host answers.
class TVND_Debug : public TBaseForm {
  Q_OBJECT

 public:
  struct Position {
    std::string SourceName;
    int Line = 0;
    int Column = 0;
  };

  TVND_Debug(Prompter& prompter, std::weak_ptr<TDebugSyncThread> connection, QWidget* parent = nullptr);
  ~TVND_Debug() override;

  // The stop display, in the order the host's answers were fetched.
  void ShowStop(const StopFacts& facts);
  void ShowPosition(const StopFacts& facts);

  // Run command: records the mode and, when stopped, lets the script go.
  void RunCommand(TExecState mode);

  void RefreshWatches();
  void Evaluate();
  void AddWatch();
  void ToggleBreakpoint();
  // Sends "RUNTOLINE" for the caret line; then() runs once it is written.
  void RunToCursor(std::function<void()> then);
  void RefreshEditors();
  // None when the active page holds no source.
  std::optional<TSourcePosition> GetCursorPosition() const;
  void ShowAdapterResult();
  void ShowCallStack();

  // The session has ended without "STOPDEBUG": the window stays, refusing requests.
  void SessionEnded();
  // Lets a stopped script go on and forgets the connection (program closing).
  void ReleaseForShutdown();

  bool HasSourcePage(const std::string& sourceName) const;
  std::vector<std::string> WatchExpressions() const;

  bool IsWaiting() const { return waiting_; }
  bool IsEnded() const { return ended_; }
  bool IsBusy() const;
  // Source name of each source page, in tab order.
  std::vector<std::string> SourcePageNames() const;
  SourceEdit* SourceEditor(const std::string& sourceName) const;
  RequestRunner& Runner() const { return *runner_; }
  Prompter& prompter() const { return prompter_; }

  std::shared_ptr<TRemoteProgram> Prog;
  Position StopPosition;
  TExecState NextExecState = esRun;
  SourceEdit* Editor = nullptr;

  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QTabWidget* Pc;
  QSplitter* Splitter1;
  QListWidget* Lb;
  QMenu* PopupMenu1;
  QAction* Clearall1;
  QAction* Remove1;

 signals:
  // Busy or stopped state changed: the main window's commands follow it.
  void commandStateChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  struct SourcePage {
    std::string name;
    QWidget* page;
    SourceEdit* editor;
  };

  void PcChange(int index);
  void Clearall1Click();
  void Remove1Click();
  std::optional<SourceEdit::LineColours> EditorSpecialLineColors(const SourcePage& page, int line) const;
  void SetWaiting(bool waiting);
  // Stopped, alive and no request in flight: the connection is the window's.
  bool stopped() const;
  // False, with a message, once the session has ended.
  bool sessionAlive();
  bool requestAllowed();
  void showError(const std::exception_ptr& error);
  void setActivePage(QWidget* page);
  QPlainTextEdit* resultMemo();
  const SourcePage* activeSourcePage() const;
  void applyWatchValues(const std::vector<std::string>& expressions, const std::vector<std::string>& values);

  Prompter& prompter_;
  std::weak_ptr<TDebugSyncThread> connection_;
  RequestRunner* runner_;
  std::vector<SourcePage> pages_;
  QWidget* resultPage_ = nullptr;
  QPlainTextEdit* resultMemo_ = nullptr;
  bool waiting_ = false;
  bool ended_ = false;
  bool settingPage_ = false;
};

}  // namespace vn
