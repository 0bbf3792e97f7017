#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "designer/document/ScriptFormDocument.h"
#include "designer/ui/UserDialogs.h"

class QAction;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;

namespace vn {

class ControlPalette;
class FormView;

// The designer's main window: a switchboard between the menus, the palette, the
// one open document, its design form window and the user's answers. The
// document does the file work, the design form shows it, the dialogs seam asks
// the user; this class decides what happens in which order.
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  // arguments: the program's command-line arguments without the program name.
  TfrmMain(UserDialogs& dialogs, std::vector<std::string> arguments, QWidget* parent = nullptr);
  ~TfrmMain() override;

  static constexpr const char* openDialogTitle = "Form laden";
  static constexpr const char* saveDialogTitle = "Form sichern";
  static constexpr const char* fileFilter = "Varnel Form|*.vnf";

  void FormCreate();
  void FormActivate();
  bool FormCloseQuery();
  bool QuerySaveChanges();
  bool NewDocument();
  bool LoadDocument(const std::string& path);
  bool SaveDocument(bool askForName);
  void SetFileName(const std::string& path);

  void itmFileNewClick();
  void itmFileOpenClick();
  void itmFileSaveClick();
  void itmFileSaveAsClick();
  void itmFileExitClick();
  void itmWorkSelectAllClick();
  void itmWorkSelectNoneClick();
  void itmScriptTestClick();

  ScriptFormDocument& document() { return document_; }
  FormView* designForm() const { return formView_.get(); }
  ControlPalette* palette() const { return palette_; }
  QPlainTextEdit* selectionMemo() const { return memoSelected_; }
  QAction* action(const char* name) const;
  bool testMode() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildLayout();
  void buildMenus();
  void showDesignForm();
  void dropDesignForm();
  void ELDesignerChangeSelection();
  bool insertFromPalette(TControl& container, QPoint at);
  bool refuseInTestMode();

  UserDialogs& dialogs_;
  std::vector<std::string> arguments_;
  ScriptFormDocument document_;
  std::unique_ptr<FormView> formView_;
  bool FFirstActivation = false;

  ControlPalette* palette_ = nullptr;
  QTabWidget* pageControlProperties_ = nullptr;
  QGroupBox* grpSelected_ = nullptr;
  QPlainTextEdit* memoSelected_ = nullptr;
  QAction* itmScriptTest_ = nullptr;
};

}  // namespace vn
