#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "designer/document/ScriptFormDocument.h"
#include "designer/document/TEventData.h"
#include "designer/ui/UserDialogs.h"
#include "platform/designsurface/DesignSurface.h"

class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidgetItem;

namespace vn {

class ClipboardStreamer;
class ControlPalette;
class FormView;
class PropertyInspector;
class StringTree;
class KRComboEditWidget;
class TVSTEditor;
class IVTEditLink;
class PropertySnapshot;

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
  void itmWorkUndoClick();
  void itmWorkRedoClick();
  void itmWorkCutClick();
  void itmWorkCopyClick();
  void itmWorkPasteClick();
  void itmWorkDeleteClick();
  void itmWorkSelectAllClick();
  void itmWorkSelectNoneClick();
  void itmScriptTestClick();
  void itmHelpAboutClick();
  void itmFileConfigClick();

  // The design surface's events.
  void ELDesignerControlInserting(const ClassInfo** cls);
  void ELDesignerControlInserted();
  void ELDesignerChangeSelection();
  void ELDesignerNotification(TComponent* component, DesignSurface::Operation operation);
  void ELDesignerModified();

  // The events tab.
  void vstEventsChange(QTreeWidgetItem* node);
  bool vstEventsEditing(QTreeWidgetItem* node, int column) const { return node && column > 0; }
  void vstEventsCreateEditor(QTreeWidgetItem* node, int column, std::unique_ptr<IVTEditLink>& editLink);
  void vstEventsNewText(int row, const std::string& text);

  // The design surface's popup menu.
  void PopupMenuPopup();
  void popLoadImageClick();
  void popRemoveImageClick();
  void popDeleteClick();
  void popGridAlignClick();
  void popNoDeleteClick();
  void popNoMoveClick();
  void popNoResizeClick();
  void popNoInsertClick();
  void popNoCopyClick();
  void popCutClick();
  void popCopyClick();
  void popPasteClick();

  ScriptFormDocument& document() { return document_; }
  FormView* designForm() const { return formView_.get(); }
  DesignSurface& designer() { return *ELDesigner; }
  QMenu* popupMenu() const { return PopupMenu; }
  ControlPalette* palette() const { return palette_; }
  QPlainTextEdit* selectionMemo() const { return memoSelected_; }
  PropertyInspector* properties() const { return Properties; }
  StringTree* eventsTree() const { return vstEvents; }
  TVSTEditor* vstEditor() const { return VSTEditor; }
  KRComboEditWidget* comboEdit() const { return KRComboEdit; }
  // The events the inspector's filter found for the selection, as the events tab lists them.
  const std::vector<TEventData>& eventRows() const { return eventRows_; }
  QAction* action(const char* name) const;
  bool testMode() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildLayout();
  void buildMenus();
  void buildPopupMenu();
  void setUpDesigner();
  void setUpInspector();
  void showDesignForm();
  void dropDesignForm();
  bool refuseInTestMode();
  // A failed save: the user learns that it failed, for which file and why
  // (texts in Windows-1252, the file name in the system's bytes).
  void reportSaveFailure(const std::string& file, const std::string& reason);
  void updateUndoActions();
  // The handler cells show the selection's bindings as the document has them now.
  void refreshEventHandlers();
  void toggleLock(int flag);
  TControl* singleSelectedImage() const;
  // A bitmap file chosen in the picture dialog, as picture data; nothing when the
  // user cancels or the file cannot be loaded (the user is told which and why).
  std::optional<PropertyValue> pictureFromDialog();

  UserDialogs& dialogs_;
  std::vector<std::string> arguments_;
  ScriptFormDocument document_;
  std::unique_ptr<ClipboardStreamer> streamer_;
  std::unique_ptr<FormView> formView_;
  // What the user changed in test mode is taken against this when designing again.
  std::unique_ptr<PropertySnapshot> testSnapshot_;
  int historyListener_ = -1;
  bool FFirstActivation = false;

  ControlPalette* palette_ = nullptr;
  QTabWidget* pageControlProperties_ = nullptr;
  QGroupBox* grpSelected_ = nullptr;
  QPlainTextEdit* memoSelected_ = nullptr;
  QAction* itmScriptTest_ = nullptr;
  PropertyInspector* Properties = nullptr;
  StringTree* vstEvents = nullptr;
  std::vector<TEventData> eventRows_;
  KRComboEditWidget* KRComboEdit = nullptr;
  TVSTEditor* VSTEditor = nullptr;
  DesignSurface* ELDesigner = nullptr;
  QMenu* PopupMenu = nullptr;
};

}  // namespace vn
