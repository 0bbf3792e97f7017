/*
 * Runs the main window's document lifecycle: start-up, new, open, save, close and the switch
 * between designing and test mode. The constructor builds the widgets, menus and design surface
 * and sets the plain caption. The first activation, not the constructor, creates the empty
 * document and loads a .vnf file named as the first argument. New and Open drop the old FormView
 * and show the document's form afterwards. Every question and error message goes through the
 * UserDialogs reference given to the constructor.
 */
#include "designer/ui/TfrmMain.h"

#include <filesystem>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QPlainTextEdit>

#include "designer/ui/ClipboardStreamer.h"
#include "designer/ui/ControlPalette.h"
#include "designer/ui/SelectionText.h"
#include "designer/ui/VnfFileName.h"
#include "designer/ui/WindowPlacement.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/FormView.h"
#include "shared/KRLib.h"
#include "shared/about/TAbout.h"

namespace vn {

namespace {

// Start geometry. FormCreate passes it to readWindowPlacement as the current geometry.
const QRect initialBounds(363, 183, 666, 601);

UserDialogs::FileDialog openDialog() { return {TfrmMain::openDialogTitle, TfrmMain::fileFilter, "vnf"}; }
UserDialogs::FileDialog saveDialog() { return {TfrmMain::saveDialogTitle, TfrmMain::fileFilter, "vnf"}; }

// An empty path, or one that is not a regular file, counts as missing. The error_code overload
// keeps is_regular_file from throwing, so a path that cannot be checked also counts as missing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

TfrmMain::TfrmMain(UserDialogs& dialogs, std::vector<std::string> arguments, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), arguments_(std::move(arguments)) {
  setObjectName(QStringLiteral("frmMain"));
  setGeometry(initialBounds);
  buildLayout();
  buildMenus();
  // Must come before setUpDesigner, which hands PopupMenu to the surface.
  buildPopupMenu();
  setUpDesigner();
  SetFileName(std::string());
  setErrorDisplay([this](const std::string& message) { dialogs_.error(message); });
  FormCreate();
}

TfrmMain::~TfrmMain() {
  // Cleared first, so no error message is sent to a window that is being destroyed.
  setErrorDisplay(nullptr);
  // The listener goes before the surface, so later history notifications no longer call back into
  // this window.
  document_.History().removeListener(historyListener_);
  // dropDesignForm still uses ELDesigner, so it has to run before the delete.
  dropDesignForm();
  delete ELDesigner;
  ELDesigner = nullptr;
  document_.ClearEventTable();
}

// Searches all descendants by object name and returns nullptr when no action has that name.
QAction* TfrmMain::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// Test mode is nothing but the check mark of the script test action.
bool TfrmMain::testMode() const { return itmScriptTest_->isChecked(); }

void TfrmMain::FormCreate() {
  FFirstActivation = true;
  // Settings of an older version lived there; the designer's own are under the company key.
  DeleteRegKey(HKEY_CURRENT_USER, "Software\\Varnel");
  // The stored placement replaces initialBounds.
  setGeometry(readWindowPlacement(geometry()));
}

void TfrmMain::FormActivate() {
  if (FFirstActivation) {
    // Cleared first: a message box of the load below activates the window again.
    FFirstActivation = false;
    NewDocument();
    // Only the first argument is considered, and only if isVnfFileArgument accepts it. A name that
    // does not exist leads LoadDocument to the file dialog.
    if (!arguments_.empty() && isVnfFileArgument(arguments_.front())) LoadDocument(arguments_.front());
  }
}

bool TfrmMain::FormCloseQuery() {
  // The placement is stored whatever the answer, even when closing is refused.
  bool canClose = QuerySaveChanges();
  writeWindowPlacement(geometry());
  return canClose;
}

bool TfrmMain::QuerySaveChanges() {
  if (!document_.Modified()) return true;
  dialogs_.beep(UserDialogs::Beep::Question);
  // Yes keeps the close going only if the save succeeds; a failed or cancelled save returns false.
  // No discards the changes. Cancel falls through to false.
  switch (dialogs_.confirm("\xC4nderungen sichern?")) {
    case UserDialogs::Answer::Yes:
      return SaveDocument(false);
    case UserDialogs::Answer::No:
      return true;
    case UserDialogs::Answer::Cancel:
      break;
  }
  return false;
}

// A normal return from document_.NewDocument always shows the form again. Only success resets the
// file name and the modified flag. An exception returns false without showing any form.
bool TfrmMain::NewDocument() {
  try {
    dropDesignForm();
    bool made = document_.NewDocument();
    showDesignForm();
    if (!made) return false;
    SetFileName(std::string());
    document_.SetModified(false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TfrmMain::LoadDocument(const std::string& path) {
  std::string file = path;
  // An empty or missing path opens the file dialog, preset with the current file name. The chosen
  // name goes through withVnfExtension.
  if (!fileExists(file)) {
    std::optional<std::string> chosen = dialogs_.openFile(openDialog(), document_.FileName());
    if (!chosen) return false;
    file = withVnfExtension(*chosen);
  }
  // The design form stays on show while the file is read: a file that cannot be
  // read leaves everything as it was.
  if (!document_.LoadDocument(file)) {
    dialogs_.beep(UserDialogs::Beep::Stop);
    dialogs_.error("Fehler beim Laden der Form!");
    return false;
  }
  // Only after a successful load: the old view goes, the caption changes, the new form is shown,
  // and the modified flag is cleared last.
  dropDesignForm();
  SetFileName(file);
  showDesignForm();
  document_.SetModified(false);
  return true;
}

bool TfrmMain::SaveDocument(bool askForName) {
  // The image is built before any name is asked for, so a form that cannot be written is reported
  // without a dialog.
  std::optional<std::string> image = document_.BuildFileImage();
  if (!image) {
    reportSaveFailure(document_.FileName(), "Die Form kann nicht als Text geschrieben werden.");
    return false;
  }
  std::string file = document_.FileName();
  // Save As always asks for a name; Save asks only when the document has none. Cancelling returns
  // false, which makes QuerySaveChanges keep the window open.
  if (askForName || file.empty()) {
    std::optional<std::string> chosen = dialogs_.saveFile(saveDialog(), file);
    if (!chosen) return false;
    file = withVnfExtension(*chosen);
  }
  std::error_code error;
  if (!document_.WriteFileImage(file, *image, error)) {
    // The system's error message is local 8-bit text. It is converted to Windows-1252 for the
    // dialog.
    reportSaveFailure(file, toCp1252(QString::fromLocal8Bit(error.message())));
    return false;
  }
  // Name and modified flag change only after the write succeeded.
  SetFileName(file);
  document_.SetModified(false);
  return true;
}

void TfrmMain::reportSaveFailure(const std::string& file, const std::string& reason) {
  dialogs_.beep(UserDialogs::Beep::Stop);
  std::string text = "Fehler beim Speichern der Form!\n\n";
  // File names are the system's bytes, not Windows-1252 text.
  if (!file.empty()) text += toCp1252(QFile::decodeName(file.c_str())) + "\n";
  dialogs_.error(text + reason);
}

void TfrmMain::SetFileName(const std::string& path) {
  document_.SetFileName(path);
  // File names are the system's bytes, not Windows-1252 text.
  QString caption = QStringLiteral("Varnel Form Designer");
  // An empty path gives the bare caption. Otherwise the decoded file name is appended in brackets.
  if (!path.empty()) caption += QStringLiteral(" [") + QFile::decodeName(path.c_str()) + QStringLiteral("]");
  setWindowTitle(caption);
}

void TfrmMain::showDesignForm() {
  TControl* form = document_.DesignForm();
  // Without a design form nothing is shown and the undo actions are left as they are.
  if (!form) return;
  // New and Open always begin in design mode, so the menu's mark is cleared with them.
  itmScriptTest_->setChecked(false);
  formView_ = std::make_unique<FormView>(*form, this);
  // Edits the user makes on the live form mark the document modified.
  connect(formView_.get(), &FormView::userChanged, this, [this] { document_.SetModified(true); });
  ELDesigner->setDesignControl(formView_.get());
  formView_->show();
  // The surface gets the view before it is activated.
  ELDesigner->setActive(true);
  updateUndoActions();
}

void TfrmMain::dropDesignForm() {
  // Dropping the snapshot means that test-mode changes to a form being replaced are never
  // recorded.
  testSnapshot_.reset();
  if (ELDesigner) {
    ELDesigner->setActive(false);
    ELDesigner->setDesignControl(nullptr);
  }
  // The surface is deactivated and detached first, so it never holds a destroyed view.
  formView_.reset();
  memoSelected_->clear();
}

// Returns true, after telling the user, when test mode forbids the action.
bool TfrmMain::refuseInTestMode() {
  if (!testMode()) return false;
  dialogs_.error("Designer mast be active");
  return true;
}

void TfrmMain::itmFileNewClick() {
  if (QuerySaveChanges()) NewDocument();
}

void TfrmMain::itmFileOpenClick() {
  // The empty path makes LoadDocument always show the file dialog.
  if (QuerySaveChanges()) LoadDocument(std::string());
}

void TfrmMain::itmFileSaveClick() { SaveDocument(false); }

void TfrmMain::itmFileSaveAsClick() { SaveDocument(true); }

void TfrmMain::itmFileExitClick() { close(); }

void TfrmMain::itmScriptTestClick() {
  // The action has flipped its check mark already.
  if (!formView_ || !document_.DesignForm()) return;
  // Entering test mode snapshots the form's properties and deactivates the surface. Leaving it
  // reactivates the surface and turns the differences from the snapshot into one PropertyCommand.
  if (itmScriptTest_->isChecked()) {
    testSnapshot_ = std::make_unique<PropertySnapshot>(*document_.DesignForm());
    ELDesigner->setActive(false);
  } else {
    ELDesigner->setActive(true);
    if (testSnapshot_) {
      std::vector<PropertyCommand::Change> changes = testSnapshot_->changes();
      testSnapshot_.reset();
      // Everything the user did with the live form is one step.
      if (!changes.empty()) document_.History().record(std::make_unique<PropertyCommand>(std::move(changes)));
    }
  }
  // Undo and Redo are disabled in test mode, so they must follow every switch.
  updateUndoActions();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The design form is a window of its own that the user cannot close; it goes
  // with the main window, so that no window is left open and the program ends.
  if (formView_) formView_->hide();
  event->accept();
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Base handling runs first. FormActivate is called on every activation but acts only on the
  // first.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TfrmMain::itmHelpAboutClick() {
  try {
    ShowAbout();
  } catch (const std::exception& e) {
    // A failure of the about box is shown to the user instead of being thrown on.
    dialogs_.error(e.what());
  }
}

}  // namespace vn
