/*
 * Provides the debugger's MDI main window, which listens for script hosts and turns menu commands
 * into calls on the active debug window. A Listener owns the TRemoteDebugClient together with a
 * GuiCall bound to this window. The client builds a TDebugSyncThread for each connection, with
 * this window as its DebugWindowHost, and passes the client's start, debug, stop and session-end
 * callbacks to that thread. Command actions are enabled only while the active debug window is not
 * busy. Shutdown goes through retireListener, and windows freed while a prompt is open are put off
 * until the counting prompter calls discardDeferredWindows.
 */
#include "debugger/TVND_Main.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/GuiCall.h"
#include "debugger/Prompter.h"
#include "debugger/TBaseForm.h"
#include "debugger/TDebugSyncThread.h"
#include "debugger/TVND_Debug.h"
#include "debugger/TVND_Options.h"
#include "debugger/TVND_Wait.h"
#include "debugger/UnConfigInfo.h"
#include "platform/tcp/TcpError.h"
#include "shared/KRLib.h"
#include "shared/about/TAbout.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace vn {

namespace {

// CheckDebugWindow shows this text when the active child is not a debug window. It is cp1252 text
// and goes through fromCp1252.
const char* const kNeedsDebugWindowText = "F\xFCr diesen Befehl mu\xDF ein Debug Fenster aktiv sein!";
// This filter and the default extension are passed straight to the prompter's open-file dialog.
const char* const kOpenFilter = "Varnel Scripts|*.vns";
const char* const kOpenDefaultExt = "VNS";

}  // namespace

// One listening client with the GUI hand-over of its connections. Closing
// the hand-over first lets the client stop without waiting for a GUI thread
// that waits for it.
struct TVND_Main::Listener {
  // The same GuiCall is captured by the thread factory, so every connection thread of this client
  // shares it.
  std::shared_ptr<GuiCall> gui;
  std::unique_ptr<TRemoteDebugClient> client;

  // Members would otherwise be destroyed in reverse order, client first, while the hand-over was
  // still open. This body closes gui before it resets client.
  ~Listener() {
    gui->close();
    client.reset();
  }
};

TVND_Main::TVND_Main(Prompter& prompter, int port, QWidget* parent)
    : QMainWindow(parent), prompter_(prompter, [this] { discardDeferredWindows(); }), mdiArea_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("VND_Main"));
  setWindowTitle(QStringLiteral("Varnel Debugger"));
  setFont(TBaseForm::formFont());
  resize(640, 480);
  // The window is centred on the primary screen when there is one; otherwise it keeps its default
  // position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  mdiArea_->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(mdiArea_);

  // The three popup actions are added here but not connected to anything in this file.
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  PopupMenu->addAction(QStringLiteral("Clear all"));
  PopupMenu->addAction(QStringLiteral("Add"));
  PopupMenu->addAction(QStringLiteral("Remove"));

  buildMenus();
  // The enabled state of the run, breakpoint and watch actions follows whichever child window
  // becomes active.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TVND_Main::updateCommandActions);
  // FormCreate runs last because the listener's callbacks capture this window, and the commands
  // they reach need the menus and the MDI area.
  FormCreate(port);
}

TVND_Main::~TVND_Main() { retireListener(); }

void TVND_Main::buildMenus() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    return action;
  };
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));

  QMenu* mnuFile = bar->addMenu(QStringLiteral("&Datei"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  itmFileOpen = item(mnuFile, "itmFileOpen",
                     fromCp1252("\xD6&"
                                "ffnen"));
  itmFileSave = item(mnuFile, "itmFileSave", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
  itmFileSaveAs = item(mnuFile, "itmFileSaveAs", QStringLiteral("Speichern &unter..."));
  itmFileClose = item(mnuFile, "itmFileClose",
                      fromCp1252("S&chlie\xDF"
                                 "en"));
  mnuFile->addSeparator();
  itmFileExit = item(mnuFile, "itmFileExit", QStringLiteral("&Beenden"));

  QMenu* mnuBreak = bar->addMenu(QStringLiteral("&Haltepunkte"));
  mnuBreak->setObjectName(QStringLiteral("mnuBreak"));
  itmBreakSetRemove =
      item(mnuBreak, "itmBreakSetRemove", QStringLiteral("&Setzen/Entfernen"), QKeySequence(Qt::Key_F5));

  QMenu* mnuRun = bar->addMenu(QStringLiteral("&Start"));
  mnuRun->setObjectName(QStringLiteral("mnuRun"));
  itmRunRun = item(mnuRun, "itmRunRun", QStringLiteral("&Start"), QKeySequence(Qt::Key_F9));
  itmRunStep = item(mnuRun, "itmRunStep", QStringLiteral("Gesamte &Routine"), QKeySequence(Qt::Key_F8));
  itmRunTrace = item(mnuRun, "itmRunTrace", QStringLiteral("Einzelne &Anweisung"), QKeySequence(Qt::Key_F7));
  itmRunTo = item(mnuRun, "itmRunTo", QStringLiteral("Zu &Cursorposition gehen"), QKeySequence(Qt::Key_F4));
  itmRunReturn = item(mnuRun, "itmRunReturn",
                      fromCp1252("Ausf\xFChrung &bis R\xFC"
                                 "ckgabe"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F8));
  mnuRun->addSeparator();
  itmRunShow = item(mnuRun, "itmRunShow", QStringLiteral("Aufruf-S&tack anzeigen..."));

  QMenu* mnuWatch =
      bar->addMenu(fromCp1252("\xDC&"
                              "berwachung"));
  mnuWatch->setObjectName(QStringLiteral("mnuWatch"));
  itmWatchAdd = item(mnuWatch, "itmWatchAdd", fromCp1252("&Hinzuf\xFCgen..."), QKeySequence(Qt::CTRL | Qt::Key_F5));
  itmWatchEvaluate =
      item(mnuWatch, "itmWatchEvaluate", QStringLiteral("&Auswerten..."), QKeySequence(Qt::CTRL | Qt::Key_F7));
  mnuWatch->addSeparator();
  itmWatchShowResult = item(mnuWatch, "itmWatchShowResult", QStringLiteral("Ergebnisse &zeigen..."));

  QMenu* mnuWindow = bar->addMenu(QStringLiteral("&Fenster"));
  mnuWindow->setObjectName(QStringLiteral("mnuWindow"));

  QMenu* mnuProfiler = bar->addMenu(QStringLiteral("&Profiler"));
  mnuProfiler->setObjectName(QStringLiteral("mnuProfiler"));
  itmProfilerSet = item(mnuProfiler, "itmProfilerSet",
                        fromCp1252("&Pr\xFC"
                                   "fpunkt setzen"));
  itmProfilerShow = item(mnuProfiler, "itmProfilerShow", QStringLiteral("Ergebnisse &zeigen..."));

  QMenu* mnuTools = bar->addMenu(QStringLiteral("&Tools"));
  mnuTools->setObjectName(QStringLiteral("mnuTools"));
  itmToolsOptions = item(mnuTools, "itmToolsOptions", QStringLiteral("&Optionen..."));
  itmToolsOptions->setVisible(false);
  itmToolsStep = item(mnuTools, "itmToolsStep", QStringLiteral("Einzelschrittauswertung"));
  itmToolsStep->setCheckable(true);
  itmToolsStep->setVisible(false);
  mnuTools->addSeparator();
  itmToolsGetIP = item(mnuTools, "itmToolsGetIP", QStringLiteral("IP Adresse anzeigen..."));

  QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Hilfe"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  itmHelpAbout = item(mnuHelp, "itmHelpAbout", QStringLiteral("&Info..."));

  connect(itmFileOpen, &QAction::triggered, this, &TVND_Main::itmFileOpenClick);
  connect(itmFileSave, &QAction::triggered, this, &TVND_Main::itmFileSaveClick);
  connect(itmFileExit, &QAction::triggered, this, &TVND_Main::itmFileExitClick);
  connect(itmBreakSetRemove, &QAction::triggered, this, &TVND_Main::itmBreakSetRemoveClick);
  connect(itmRunRun, &QAction::triggered, this, &TVND_Main::btRunClick);
  connect(itmRunStep, &QAction::triggered, this, &TVND_Main::itmRunStepClick);
  connect(itmRunTrace, &QAction::triggered, this, &TVND_Main::btStepClick);
  connect(itmRunTo, &QAction::triggered, this, &TVND_Main::btRunToClick);
  connect(itmRunReturn, &QAction::triggered, this, &TVND_Main::itmRunReturnClick);
  connect(itmRunShow, &QAction::triggered, this, &TVND_Main::itmRunShowClick);
  connect(itmWatchAdd, &QAction::triggered, this, &TVND_Main::itmWatchAddClick);
  connect(itmWatchEvaluate, &QAction::triggered, this, &TVND_Main::EvaluateClick);
  connect(itmWatchShowResult, &QAction::triggered, this, &TVND_Main::Showresult1Click);
  connect(itmToolsOptions, &QAction::triggered, this, &TVND_Main::itmToolsOptionsClick);
  connect(itmToolsStep, &QAction::triggered, this, &TVND_Main::itmToolsStepClick);
  connect(itmToolsGetIP, &QAction::triggered, this, &TVND_Main::itmToolsGetIPClick);
  connect(itmHelpAbout, &QAction::triggered, this, &TVND_Main::itmHelpAboutClick);
}

void TVND_Main::FormCreate(int port) {
  // ProgramPath is the starting folder of the open-file dialog, converted from the local 8-bit
  // encoding.
  openDirectory_ = QString::fromLocal8Bit(ProgramPath.c_str());
  listener_ = startListener(port);
  // client_ is a non-owning view into listener_. It stays valid until retireListener resets the
  // listener.
  client_ = listener_->client.get();
  // If activation throws, the error is shown and construction still finishes with client_ set.
  try {
    client_->SetActive(true);
  } catch (const std::exception& e) {
    prompter_.showError(this, fromCp1252(e.what()));
  }
}

std::unique_ptr<TVND_Main::Listener> TVND_Main::startListener(int port) {
  auto listener = std::make_unique<Listener>();
  listener->gui = std::make_shared<GuiCall>(this);
  listener->client = std::make_unique<TRemoteDebugClient>();
  TRemoteDebugClient& client = *listener->client;
  client.SetPort(port);
  // The client starts with the current step-evaluation flag; later changes come through
  // itmToolsStepClick.
  client.SetStepExpEval(stepExpEval_);
  // The start, debug and stop callbacks go through member functions that cast the session's thread
  // to TDebugSyncThread.
  client.SetOnDebugStart([this](const auto& Prog, bool& DebugScript, TDebugSession& SessionObj) {
    RemoteDebugClientDebugStart(Prog, DebugScript, SessionObj);
  });
  client.SetOnDebug([this](const auto& Prog, const auto& Expr, TDebugSession& SessionObj) {
    RemoteDebugClientDebug(Prog, Expr, SessionObj);
  });
  client.SetOnDebugStop(
      [this](const auto& Prog, TDebugSession& SessionObj) { RemoteDebugClientDebugStop(Prog, SessionObj); });
  // Session end goes straight to the connection thread without passing through this window.
  client.SetOnSessionEnd([](const auto&, TDebugSession& SessionObj) {
    dynamic_cast<TDebugSyncThread&>(*SessionObj.Thread).SessionEnded();
  });
  // The factory holds its own reference to gui, so the GuiCall lives as long as the factory or any
  // thread that still holds it.
  client.SetThreadClass([this, gui = listener->gui]() -> std::shared_ptr<ConnectionThread> {
    return std::make_shared<TDebugSyncThread>(*this, gui);
  });
  return listener;
}

// This can run twice, from closeEvent and from the destructor; the second call returns here
// because listener_ is already empty.
void TVND_Main::retireListener() {
  if (!listener_) return;
  // Stopped scripts are let go before their connections close, and no
  // connection thread is left waiting for this thread.
  const QList<TVND_Debug*> windows = debugWindows();
  for (TVND_Debug* window : windows) window->ReleaseForShutdown();
  listener_.reset();
  client_ = nullptr;
  // After the client is gone the windows stay open but refuse requests.
  for (TVND_Debug* window : windows) window->SessionEnded();
}

// This reports 0 once retireListener has cleared client_.
unsigned short TVND_Main::ListeningPort() const { return client_ ? client_->BoundPort() : 0; }

void TVND_Main::closeEvent(QCloseEvent* event) {
  retireListener();
  event->accept();
}

template <class Form>
Form* TVND_Main::activeForm() const {
  // The result is null when there is no active child or the active child holds another form type.
  QMdiSubWindow* sub = mdiArea_->currentSubWindow();
  return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

TVND_Debug* TVND_Main::ActiveDebugWindow() const { return activeForm<TVND_Debug>(); }

bool TVND_Main::CheckDebugWindow() {
  if (ActiveDebugWindow()) return true;
  prompter_.showMessage(this, fromCp1252(kNeedsDebugWindowText));
  return false;
}

QList<TVND_Debug*> TVND_Main::debugWindows() const {
  QList<TVND_Debug*> windows;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (auto* window = qobject_cast<TVND_Debug*>(sub->widget())) windows.append(window);
  }
  return windows;
}

void TVND_Main::updateCommandActions() {
  const TVND_Debug* window = ActiveDebugWindow();
  // With no debug window active, free is true, so the commands stay enabled and CheckDebugWindow
  // explains what is missing when one is used.
  const bool free = !window || !window->IsBusy();
  // File, profiler, tools and help actions are not in this list and never follow the busy state.
  for (QAction* action : {itmBreakSetRemove, itmRunRun, itmRunStep, itmRunTrace, itmRunTo, itmRunReturn, itmRunShow,
                          itmWatchAdd, itmWatchEvaluate, itmWatchShowResult}) {
    action->setEnabled(free);
  }
}

// A new child window takes three quarters of the free area, as child windows
// placed by the system do, rather than the small size its contents ask for.
QSize TVND_Main::defaultChildSize() const {
  const QSize area = mdiArea_->viewport()->size();
  // A worked example: an 800x600 viewport gives 600x450, while 300x200 gives 225x150, which the
  // floors raise to 320x240.
  return QSize(std::max(area.width() * 3 / 4, 320), std::max(area.height() * 3 / 4, 240));
}

TVND_Debug* TVND_Main::NewDebugWindow(const std::shared_ptr<TDebugSyncThread>& connection) {
  auto* window = new TVND_Debug(prompter_, connection);
  QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
  // The sub-window is not deleted when closed; deletion goes only through discardWindow.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->resize(defaultChildSize());
  // Each window's busy or stopped changes refresh the main window's command actions.
  connect(window, &TVND_Debug::commandStateChanged, this, &TVND_Main::updateCommandActions);
  window->show();
  return window;
}

// A prompt runs a nested event loop, in which the end of a session may be
// handled; the prompt, or the command that opened it, may still be using the
// window. So the window is only marked ended then, and goes when the last
// prompt has closed. Destruction is deferred in any case: the caller may be
// running inside the window.
void TVND_Main::FreeDebugWindow(TVND_Debug* window) {
  // outer is the MDI sub-window wrapping the debug window when there is one. That sub-window is
  // what gets removed and deleted.
  QWidget* outer = window->parentWidget() ? window->parentWidget() : window;
  if (prompter_.open()) {
    window->SessionEnded();
    deferredWindows_.append(outer);
    return;
  }
  discardWindow(outer);
}

void TVND_Main::discardWindow(QWidget* window) {
  // The sub-window is removed right away so that subWindowList, and with it ActiveDebugWindow and
  // debugWindows, no longer sees it before deleteLater runs.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) mdiArea_->removeSubWindow(sub);
  window->hide();
  window->deleteLater();
  // Removing a window can change the active child, so the action states are refreshed.
  updateCommandActions();
}

void TVND_Main::discardDeferredWindows() {
  // std::exchange empties the member first, so windows deferred during the loop wait for the next
  // call and are not lost. Entries whose QPointer went null are skipped.
  const QList<QPointer<QWidget>> windows = std::exchange(deferredWindows_, {});
  for (const QPointer<QWidget>& window : windows)
    if (window) discardWindow(window);
}

// Only TVND_Wait children are compared; debug windows are never matched here.
bool TVND_Main::OpenSourceHasChecksum(const std::string& checksum) {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (auto* wait = qobject_cast<TVND_Wait*>(sub->widget()); wait && wait->SameChecksum(checksum)) return true;
  }
  return false;
}

void TVND_Main::itmFileOpenClick() {
  const QStringList files = prompter_.getOpenFileNames(this, openDirectory_, QString::fromLatin1(kOpenFilter),
                                                       QString::fromLatin1(kOpenDefaultExt));
  // Each chosen file gets its own wait window. If opening throws, the error is shown and that
  // window stays open.
  for (const QString& file : files) {
    auto* wait = new TVND_Wait;
    mdiArea_->addSubWindow(wait)->resize(defaultChildSize());
    wait->show();
    try {
      wait->OpenScriptFile(file);
    } catch (const std::exception& e) {
      prompter_.showError(this, fromCp1252(e.what()));
    }
  }
}

void TVND_Main::itmFileSaveClick() {
  // This does nothing unless the active child is a wait window.
  if (TVND_Wait* wait = activeForm<TVND_Wait>()) wait->SaveScript();
}

void TVND_Main::itmFileExitClick() { close(); }

void TVND_Main::itmBreakSetRemoveClick() {
  if (CheckDebugWindow()) ActiveDebugWindow()->ToggleBreakpoint();
}

// This is shared by the four plain run commands and passes the mode through unchanged.
void TVND_Main::runCommand(TExecState mode) {
  if (CheckDebugWindow()) ActiveDebugWindow()->RunCommand(mode);
}

void TVND_Main::btRunClick() { runCommand(esRun); }
void TVND_Main::itmRunStepClick() { runCommand(esStepOver); }
void TVND_Main::btStepClick() { runCommand(esStepInto); }
void TVND_Main::itmRunReturnClick() { runCommand(esRunReturn); }

void TVND_Main::btRunToClick() {
  if (!CheckDebugWindow()) return;
  TVND_Debug* window = ActiveDebugWindow();
  // The window sends the caret line first, and the callback then starts esRunCursor on the same
  // window once that request is written.
  window->RunToCursor([window] { window->RunCommand(esRunCursor); });
}

void TVND_Main::itmRunShowClick() {
  if (CheckDebugWindow()) ActiveDebugWindow()->ShowCallStack();
}

void TVND_Main::itmWatchAddClick() {
  if (CheckDebugWindow()) ActiveDebugWindow()->AddWatch();
}

void TVND_Main::EvaluateClick() {
  if (CheckDebugWindow()) ActiveDebugWindow()->Evaluate();
}

void TVND_Main::Showresult1Click() {
  if (CheckDebugWindow()) ActiveDebugWindow()->ShowAdapterResult();
}

void TVND_Main::itmToolsOptionsClick() {
  // The dialog starts with the port the client currently reports.
  TVND_Options options(prompter_, client_->Port(), this);
  // Nothing changes on cancel or when the port stays the same.
  if (prompter_.runDialog(options) != QDialog::Accepted || options.Port() == client_->Port()) return;
  // Open sessions stay; a port that cannot be bound leaves the old one.
  try {
    client_->MovePort(options.Port());
  } catch (const std::exception& e) {
    prompter_.showError(this, fromCp1252(e.what()));
  }
}

void TVND_Main::itmToolsStepClick() {
  // The flag is kept in the member and also pushed to the running client.
  stepExpEval_ = itmToolsStep->isChecked();
  client_->SetStepExpEval(stepExpEval_);
}

void TVND_Main::itmToolsGetIPClick() { prompter_.showMessage(this, fromCp1252(GetLocalIP())); }

void TVND_Main::itmHelpAboutClick() {
  try {
    ShowAbout();
  } catch (const std::exception& e) {
    prompter_.showError(this, fromCp1252(e.what()));
  }
}

// DebugScript is the out-parameter to the client, taken from what the connection thread's
// DebugStart returns. Prog is not used.
void TVND_Main::RemoteDebugClientDebugStart(const std::shared_ptr<TRemoteProgram>&, bool& DebugScript,
                                            TDebugSession& SessionObj) {
  // The reference cast throws std::bad_cast if the session's thread is not a TDebugSyncThread; the
  // factory in startListener builds only that type.
  auto& thread = dynamic_cast<TDebugSyncThread&>(*SessionObj.Thread);
  DebugScript = thread.DebugStart(SessionObj);
}

void TVND_Main::RemoteDebugClientDebug(const std::shared_ptr<TRemoteProgram>& Prog,
                                       const std::shared_ptr<TRemoteExpr>& Expr, TDebugSession& SessionObj) {
  dynamic_cast<TDebugSyncThread&>(*SessionObj.Thread).Debug(Prog, Expr);
}

void TVND_Main::RemoteDebugClientDebugStop(const std::shared_ptr<TRemoteProgram>&, TDebugSession& SessionObj) {
  dynamic_cast<TDebugSyncThread&>(*SessionObj.Thread).DebugStop();
}

}  // namespace vn
