/*
 * Implements the debug window: a status panel, one tab per source file with a read-only editor, an
 * optional adapter-result tab and a watch list. The connection object calls ShowStop on the GUI
 * thread with facts already fetched; it marks the stop position, fills the watch values and closes
 * the gate on the connection through SetWaiting(true). Commands that talk to the host while
 * stopped run through a RequestRunner so the window keeps painting, and run commands reopen the
 * gate with the chosen exec state. The window holds only a weak pointer to its connection.
 */
#include "debugger/TVND_Debug.h"

#include "platform/qttext/QtCp1252.h"
#include "debugger/Prompter.h"
#include "debugger/RequestRunner.h"
#include "debugger/TDebugSyncThread.h"
#include "debugger/TVND_AddWatch.h"
#include "debugger/TVND_Evaluate.h"
#include "debugger/WatchEntry.h"
#include "platform/sourceedit/SourceEdit.h"
#include "remotedebug/RemoteError.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vn {

namespace {

// $0000FF and $FF0000 in blue-green-red order; the text on them is white,
// which reads better than the editor's black.
const QColor kBreakpointColour(255, 0, 0);
const QColor kStopColour(0, 0, 255);
const QColor kMarkedTextColour(255, 255, 255);

void setLabel(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// Errors thrown by any runner job reach the prompter on the GUI thread, where the runner's
// finished() calls this handler.
TVND_Debug::TVND_Debug(Prompter& prompter, std::weak_ptr<TDebugSyncThread> connection, QWidget* parent)
    : TBaseForm(parent),
      prompter_(prompter),
      connection_(std::move(connection)),
      runner_(new RequestRunner([this](const std::exception_ptr& error) { showError(error); }, this)) {
  setObjectName(QStringLiteral("VND_Debug"));
  setWindowTitle(QStringLiteral("Debug Fenster"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setFixedHeight(41);
  Label1 = new QLabel(QStringLiteral("Label1"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 8);
  Label2 = new QLabel(QStringLiteral("Label2"), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->move(72, 8);
  Label3 = new QLabel(QStringLiteral("Label3"), Panel1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->move(416, 8);

  Splitter1 = new QSplitter(Qt::Vertical, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  Pc = new QTabWidget(Splitter1);
  Pc->setObjectName(QStringLiteral("Pc"));
  Lb = new QListWidget(Splitter1);
  Lb->setObjectName(QStringLiteral("Lb"));
  Lb->setContextMenuPolicy(Qt::CustomContextMenu);
  Splitter1->addWidget(Pc);
  Splitter1->addWidget(Lb);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  // The initial sizes give the editor tabs nearly all the height, and the stretch factors keep
  // extra height there on resize.
  Splitter1->setSizes({1000, 56});

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Clearall1 = PopupMenu1->addAction(QStringLiteral("Clear all"));
  Clearall1->setObjectName(QStringLiteral("Clearall1"));
  Remove1 = PopupMenu1->addAction(QStringLiteral("Remove"));
  Remove1->setObjectName(QStringLiteral("Remove1"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  layout->addWidget(Splitter1, 1);

  connect(Pc, &QTabWidget::currentChanged, this, &TVND_Debug::PcChange);
  connect(Clearall1, &QAction::triggered, this, &TVND_Debug::Clearall1Click);
  connect(Remove1, &QAction::triggered, this, &TVND_Debug::Remove1Click);
  connect(Lb, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(Lb->viewport()->mapToGlobal(pos)); });
  connect(runner_, &RequestRunner::busyChanged, this, &TVND_Debug::commandStateChanged);
}

TVND_Debug::~TVND_Debug() {
  // A script still stopped here would wait for a window that is gone.
  ReleaseForShutdown();
}

void TVND_Debug::ShowStop(const StopFacts& facts) {
  Prog = facts.prog;
  setLabel(Label2, QStringLiteral("Zeile: %1 Spalte: %2 Source: %3")
                       .arg(facts.line)
                       .arg(facts.column)
                       .arg(fromCp1252(facts.sourceName)));
  setLabel(Label3, fromCp1252(facts.exprClass));
  ShowPosition(facts);
  setLabel(Label1, QStringLiteral("Gestoppt"));
  applyWatchValues(facts.watchExpressions, facts.watchValues);
  // Inside an MDI area the stopped window becomes the active subwindow.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  }
  if (Editor) Editor->setFocus();
  // From here the connection thread waits at the gate until a run command or shutdown releases it.
  SetWaiting(true);
  // Entries added while the stop was being fetched are read now.
  if (WatchExpressions() != facts.watchExpressions) RefreshWatches();
}

void TVND_Debug::ShowPosition(const StopFacts& facts) {
  // The stop position is recorded first so the line colouring of every page sees the new stop.
  StopPosition = Position{facts.sourceName, facts.line, facts.column};
  Editor = nullptr;
  QWidget* page = nullptr;
  for (const SourcePage& p : pages_) {
    if (p.name == facts.sourceName) {
      Editor = p.editor;
      page = p.page;
    }
  }
  // An existing page is only re-selected; its text stays as first loaded, since the connection
  // fetches the source only for names without a page.
  if (Editor) {
    if (Pc->currentWidget() != page) setActivePage(page);
  } else {
    page = new QWidget(Pc);
    page->setProperty("tag", 0);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    Editor = new SourceEdit(page);
    layout->addWidget(Editor);
    pages_.push_back(SourcePage{facts.sourceName, page, Editor});
    // The colour callback captures a copy of the entry, so it stays valid when pages_ reallocates.
    const SourcePage entry = pages_.back();
    Editor->setLineColours([this, entry](int line) { return EditorSpecialLineColors(entry, line); });
    // A missing source gives an empty page rather than a failure.
    Editor->setText(fromCp1252(facts.source.value_or(std::string())));
    Editor->setReadOnly(true);
    Pc->addTab(page, fromCp1252(facts.sourceName));
    setActivePage(page);
    Editor->setFocus();
  }
  Editor->setCaret(facts.line, facts.column);
  RefreshEditors();
}

std::optional<SourceEdit::LineColours> TVND_Debug::EditorSpecialLineColors(const SourcePage& page, int line) const {
  std::optional<QColor> colour;
  // Breakpoints are queried from Prog for every coloured line; without a program only the stop
  // line is marked.
  if (Prog) {
    const int count = Prog->BreakpointCount();
    for (int i = 0; i < count; ++i) {
      const TSourcePosition bp = Prog->GetBreakpoint(i);
      if (bp.SourceName == page.name && bp.Line == line) colour = kBreakpointColour;
    }
  }
  // The stop colour overrides a breakpoint colour on the same line.
  if (StopPosition.Line == line && StopPosition.SourceName == page.name) colour = kStopColour;
  if (!colour) return std::nullopt;
  return SourceEdit::LineColours{*colour, kMarkedTextColour};
}

void TVND_Debug::RefreshEditors() {
  for (const SourcePage& p : pages_) p.editor->refreshLineColours();
}

void TVND_Debug::RunCommand(TExecState mode) {
  // While a request runs the command is ignored entirely, and the exec state is not changed
  // either.
  if (IsBusy()) return;
  NextExecState = mode;
  // Before a stop or after the session ended, only the mode is stored and nothing is released.
  if (!waiting_ || ended_) return;
  setLabel(Label1, fromCp1252("L\xE4uft"));
  SetWaiting(false);
}

void TVND_Debug::SetWaiting(bool waiting) {
  waiting_ = waiting;
  // If the connection is already gone, only the flag and the command state change.
  if (const auto connection = connection_.lock()) {
    if (waiting) {
      connection->setWaiting(true);
    } else {
      // Release stores the mode before opening the gate, so the connection thread resumes with it.
      connection->Release(NextExecState);
    }
  }
  emit commandStateChanged();
}

bool TVND_Debug::IsBusy() const { return runner_->busy(); }

// Requests need a live stop with a program and no request in flight.
bool TVND_Debug::stopped() const { return waiting_ && !ended_ && Prog && !IsBusy(); }

bool TVND_Debug::sessionAlive() {
  if (!ended_) return true;
  prompter_.showMessage(this, fromCp1252(kSessionEndedText));
  return false;
}

bool TVND_Debug::requestAllowed() {
  if (IsBusy() || !sessionAlive()) return false;
  if (!stopped()) {
    prompter_.showMessage(this, fromCp1252(kNotStoppedText));
    return false;
  }
  return true;
}

// Rethrows the stored exception to read its message from what().
void TVND_Debug::showError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    prompter_.showError(this, fromCp1252(e.what()));
  }
}

std::vector<std::string> TVND_Debug::WatchExpressions() const {
  std::vector<std::string> expressions;
  for (int i = 0; i < Lb->count(); ++i) expressions.push_back(watchExpression(toCp1252(Lb->item(i)->text())));
  return expressions;
}

void TVND_Debug::applyWatchValues(const std::vector<std::string>& expressions, const std::vector<std::string>& values) {
  // Entries changed since the values were asked for keep their text.
  const int count = std::min<int>(Lb->count(), static_cast<int>(std::min(expressions.size(), values.size())));
  for (int i = 0; i < count; ++i) {
    QListWidgetItem* item = Lb->item(i);
    const auto k = static_cast<std::size_t>(i);
    if (watchExpression(toCp1252(item->text())) == expressions[k])
      item->setText(fromCp1252(watchEntry(expressions[k], values[k])));
  }
}

// While the script runs the entries keep their text; every stop reads them.
void TVND_Debug::RefreshWatches() {
  // With no entries, or outside a stop, nothing is requested; the next ShowStop reads them.
  if (Lb->count() == 0 || !stopped()) return;
  // Prog and the expressions are captured by value so the worker reads no window members; only the
  // completion, run on the GUI thread, uses this.
  runner_->start([prog = Prog, expressions = WatchExpressions(), this]() -> RequestRunner::Completion {
    std::vector<std::string> values;
    for (const std::string& expression : expressions) values.push_back(prog->GetVariable(expression));
    return [this, expressions, values] { applyWatchValues(expressions, values); };
  });
}

void TVND_Debug::Evaluate() {
  if (!requestAllowed()) return;
  // The dialog is modal and lives on the stack, parented to the top-level window.
  TVND_Evaluate dialog(*runner_, window());
  dialog.Prog = Prog;
  prompter_.runDialog(dialog);
}

// Also while the script runs: the new entry is read at the next stop.
void TVND_Debug::AddWatch() {
  // Unlike the requests, this needs no stop, only a live session and no request in flight.
  if (IsBusy() || !sessionAlive()) return;
  TVND_AddWatch dialog(window());
  dialog.DebugWindow = this;
  prompter_.runDialog(dialog);
}

// The result tab has no SourcePage, so while it is selected this returns null.
const TVND_Debug::SourcePage* TVND_Debug::activeSourcePage() const {
  const SourcePage* found = nullptr;
  for (const SourcePage& p : pages_) {
    if (p.page == Pc->currentWidget()) found = &p;
  }
  return found;
}

std::optional<TSourcePosition> TVND_Debug::GetCursorPosition() const {
  const SourcePage* page = activeSourcePage();
  if (!page) return std::nullopt;
  // Only the caret line is used; breakpoints and run-to-cursor take no column.
  return TSourcePosition{page->name, page->editor->caretLine()};
}

void TVND_Debug::ToggleBreakpoint() {
  if (!requestAllowed()) return;
  const auto position = GetCursorPosition();
  if (!position) {
    prompter_.showMessage(this, QStringLiteral("Keine Quelltextseite aktiv."));
    return;
  }
  runner_->start([prog = Prog, position = *position, this]() -> RequestRunner::Completion {
    prog->SetBreakpoint(position.SourceName, position.Line);
    // The completion repaints every editor so the changed breakpoint shows, since painting queries
    // Prog again.
    return [this] { RefreshEditors(); };
  });
}

void TVND_Debug::RunToCursor(std::function<void()> then) {
  if (!requestAllowed()) return;
  const auto position = GetCursorPosition();
  if (!position) {
    prompter_.showMessage(this, QStringLiteral("Keine Quelltextseite aktiv."));
    return;
  }
  runner_->start([prog = Prog, position = *position, then = std::move(then)]() -> RequestRunner::Completion {
    prog->RunToLine(position.SourceName, position.Line);
    // The caller's continuation runs on the GUI thread after RunToLine returns; an empty one is
    // skipped because finished() checks it.
    return then;
  });
}

QPlainTextEdit* TVND_Debug::resultMemo() {
  // The result tab is created on first use; settingPage_ keeps PcChange from starting a request
  // when addTab makes it current.
  if (!resultMemo_) {
    resultPage_ = new QWidget(Pc);
    resultPage_->setProperty("tag", -1);
    auto* layout = new QVBoxLayout(resultPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    resultMemo_ = new QPlainTextEdit(resultPage_);
    resultMemo_->setProperty("tag", -1);
    resultMemo_->setReadOnly(true);
    layout->addWidget(resultMemo_);
    settingPage_ = true;
    Pc->addTab(resultPage_, QStringLiteral("Adapter Ergebnis"));
    settingPage_ = false;
  }
  return resultMemo_;
}

void TVND_Debug::ShowAdapterResult() {
  if (!requestAllowed()) return;
  runner_->start([prog = Prog, this]() -> RequestRunner::Completion {
    const std::string text = prog->GetAdapterResult();
    return [this, text] {
      QPlainTextEdit* memo = resultMemo();
      // setActivePage selects the tab without PcChange starting a second fetch.
      setActivePage(resultPage_);
      memo->setPlainText(fromCp1252(text));
    };
  });
}

void TVND_Debug::PcChange(int index) {
  // Only a user's switch to the result tab reloads it; switches made by the code set settingPage_.
  if (settingPage_ || !resultPage_ || Pc->widget(index) != resultPage_) return;
  // Turning pages is no command: while the script runs the page keeps
  // its last text instead of a refusal popping up.
  if (!stopped()) return;
  runner_->start([prog = Prog, this]() -> RequestRunner::Completion {
    const std::string text = prog->GetAdapterResult();
    return [this, text] { resultMemo()->setPlainText(fromCp1252(text)); };
  });
}

void TVND_Debug::ShowCallStack() {
  if (!requestAllowed()) return;
  runner_->start([prog = Prog, this]() -> RequestRunner::Completion {
    const std::string text = prog->GetCallStack();
    // The call stack comes back as one text and is shown in a message box.
    return [this, text] { prompter_.showMessage(this, fromCp1252(text)); };
  });
}

void TVND_Debug::Clearall1Click() { Lb->clear(); }

void TVND_Debug::Remove1Click() {
  // Only a current item that is also selected is removed; deleting the item takes it out of the
  // list.
  if (QListWidgetItem* item = Lb->currentItem(); item && item->isSelected()) delete item;
}

void TVND_Debug::setActivePage(QWidget* page) {
  settingPage_ = true;
  Pc->setCurrentWidget(page);
  settingPage_ = false;
}

void TVND_Debug::SessionEnded() {
  // Repeated notices are ignored, so the label and title are set once.
  if (ended_) return;
  ended_ = true;
  // Clearing waiting_ makes stopped() false, and sessionAlive then refuses later commands with the
  // session-ended message.
  waiting_ = false;
  setLabel(Label1, QStringLiteral("Beendet"));
  setWindowTitle(QStringLiteral("Debug Fenster (beendet)"));
  emit commandStateChanged();
}

void TVND_Debug::ReleaseForShutdown() {
  // A script still stopped here is let run with esRun; resetting connection_ afterwards stops any
  // later SetWaiting from reaching the connection.
  if (waiting_ && !ended_) {
    waiting_ = false;
    if (const auto connection = connection_.lock()) connection->Release(esRun);
  }
  connection_.reset();
}

bool TVND_Debug::HasSourcePage(const std::string& sourceName) const {
  return std::any_of(pages_.begin(), pages_.end(), [&](const SourcePage& p) { return p.name == sourceName; });
}

std::vector<std::string> TVND_Debug::SourcePageNames() const {
  std::vector<std::string> names;
  // Names come in tab order, and the result tab is skipped.
  for (int i = 0; i < Pc->count(); ++i) {
    for (const SourcePage& p : pages_) {
      if (p.page == Pc->widget(i)) names.push_back(p.name);
    }
  }
  return names;
}

SourceEdit* TVND_Debug::SourceEditor(const std::string& sourceName) const {
  SourceEdit* found = nullptr;
  for (const SourcePage& p : pages_) {
    // Returns null when no page shows that source.
    if (p.name == sourceName) found = p.editor;
  }
  return found;
}

void TVND_Debug::closeEvent(QCloseEvent* event) {
  // Only the end of the session frees the window; closing it minimises it.
  event->ignore();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->showMinimized();
  } else {
    showMinimized();
  }
}

// Left empty so that Escape, which QDialog maps to reject(), does not close the window.
void TVND_Debug::reject() {}

}  // namespace vn
