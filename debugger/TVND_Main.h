#pragma once

#include "debugger/CountingPrompter.h"
#include "debugger/DebugWindowHost.h"
#include "remotedebug/TExecState.h"
#include "remotedebug/TRemoteDebugClient.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QMdiSubWindow;

namespace vn {

class GuiCall;
class Prompter;
class TVND_Debug;

// The debugger's main window: a multiple-document frame that listens for
// script hosts, opens a debug window per accepted session and routes the
// menu commands to the active debug window, which does the work.
class TVND_Main : public QMainWindow, public DebugWindowHost {
  Q_OBJECT

 public:
  static constexpr int kDefaultPort = 9101;

  // port 0 listens on an ephemeral port (see ListeningPort()).
  explicit TVND_Main(Prompter& prompter, int port = kDefaultPort, QWidget* parent = nullptr);
  ~TVND_Main() override;

  TRemoteDebugClient& RemoteDebugClient() { return *client_; }
  unsigned short ListeningPort() const;
  QMdiArea* MdiArea() const { return mdiArea_; }

  bool CheckDebugWindow();
  template <class Form>
  bool IsActiveForm() const {
    return activeForm<Form>() != nullptr;
  }
  // The active child window when it is a debug window.
  TVND_Debug* ActiveDebugWindow() const;

  // DebugWindowHost
  TVND_Debug* NewDebugWindow(const std::shared_ptr<TDebugSyncThread>& connection) override;
  void FreeDebugWindow(TVND_Debug* window) override;
  bool OpenSourceHasChecksum(const std::string& checksum) override;

  QMenu* PopupMenu;

  QAction* itmFileOpen;
  QAction* itmFileSave;
  QAction* itmFileSaveAs;
  QAction* itmFileClose;
  QAction* itmFileExit;
  QAction* itmBreakSetRemove;
  QAction* itmRunRun;
  QAction* itmRunStep;
  QAction* itmRunTrace;
  QAction* itmRunTo;
  QAction* itmRunReturn;
  QAction* itmRunShow;
  QAction* itmWatchAdd;
  QAction* itmWatchEvaluate;
  QAction* itmWatchShowResult;
  QAction* itmProfilerSet;
  QAction* itmProfilerShow;
  QAction* itmToolsOptions;
  QAction* itmToolsStep;
  QAction* itmToolsGetIP;
  QAction* itmHelpAbout;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Listener;

  void FormCreate(int port);
  void buildMenus();
  std::unique_ptr<Listener> startListener(int port);
  void retireListener();
  void updateCommandActions();
  template <class Form>
  Form* activeForm() const;
  QList<TVND_Debug*> debugWindows() const;
  void discardWindow(QWidget* window);
  void discardDeferredWindows();

  void itmFileOpenClick();
  void itmFileSaveClick();
  void itmFileExitClick();
  void itmBreakSetRemoveClick();
  void runCommand(TExecState mode);
  void btRunClick();
  void itmRunStepClick();
  void btStepClick();
  void btRunToClick();
  void itmRunReturnClick();
  void itmRunShowClick();
  void itmWatchAddClick();
  void EvaluateClick();
  void Showresult1Click();
  void itmToolsOptionsClick();
  void itmToolsStepClick();
  void itmToolsGetIPClick();
  void itmHelpAboutClick();

  QSize defaultChildSize() const;

  void RemoteDebugClientDebugStart(const std::shared_ptr<TRemoteProgram>& Prog, bool& DebugScript,
                                   TDebugSession& SessionObj);
  void RemoteDebugClientDebug(const std::shared_ptr<TRemoteProgram>& Prog, const std::shared_ptr<TRemoteExpr>& Expr,
                              TDebugSession& SessionObj);
  void RemoteDebugClientDebugStop(const std::shared_ptr<TRemoteProgram>& Prog, TDebugSession& SessionObj);

  CountingPrompter prompter_;
  // Windows whose session ended while a prompt was open; they go when the
  // last prompt has closed.
  QList<QPointer<QWidget>> deferredWindows_;
  QMdiArea* mdiArea_;
  std::unique_ptr<Listener> listener_;
  TRemoteDebugClient* client_ = nullptr;
  QString openDirectory_;
  bool stepExpEval_ = false;
};

}  // namespace vn
