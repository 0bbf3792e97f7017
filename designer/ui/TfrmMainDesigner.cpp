// The main window's side of the design surface: its settings, its events, the
// Edit menu, the popup menu and undo.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>

#include "designer/document/BitmapPicture.h"
#include "designer/document/PropertiesFilterProp.h"
#include "designer/document/SelectionEvents.h"
#include "designer/ui/ClipboardStreamer.h"
#include "designer/ui/ControlPalette.h"
#include "designer/ui/SelectionText.h"
#include "designer/ui/TfrmConfig.h"
#include "designer/ui/TfrmMain.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/designedit/BoundsCommand.h"
#include "platform/designedit/LockTable.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/stringtree/StringTree.h"
#include "platform/treeeditor/TVSTEditor.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/views/FormView.h"

namespace vn {

namespace {

// Description of the bitmap file dialog. pictureFromDialog uses it for both the popup item and the
// inspector's picture source.
const UserDialogs::FileDialog openPictureDialog{"Bild laden", "Windows Bitmap (*.bmp)|*.bmp", "bmp"};

}  // namespace

void TfrmMain::setUpDesigner() {
  streamer_ = std::make_unique<ClipboardStreamer>();
  // The surface works on the document's history, which the inspector also uses through
  // setUpInspector, so both kinds of edit are undone on one stack.
  ELDesigner = new DesignSurface(document_.History());
  ELDesigner->setObjectName(QStringLiteral("ELDesigner"));
  // Start settings. The config dialog reads and writes them through presetFrom and writeBackTo.
  ELDesigner->setGridStepX(10);
  ELDesigner->setGridStepY(10);
  ELDesigner->setGridVisible(true);
  ELDesigner->setGridColor(Qt::black);
  ELDesigner->setSnapToGrid(true);
  ELDesigner->setHints(DesignSurface::htControl | DesignSurface::htSize | DesignSurface::htMove |
                       DesignSurface::htInsert);
  // PopupMenu already exists because buildPopupMenu runs before setUpDesigner in the constructor.
  ELDesigner->setPopupMenu(PopupMenu);
  ELDesigner->setClipboardFormat(QStringLiteral("Extension Library designer components"));
  // The surface gets a raw pointer. The destructor deletes ELDesigner in its body, before the
  // member streamer_ is destroyed.
  ELDesigner->setStreamer(streamer_.get());
  // Direct connections: the handlers answer while the surface waits, and their
  // commands join the surface's step.
  connect(ELDesigner, &DesignSurface::controlInserting, this, &TfrmMain::ELDesignerControlInserting,
          Qt::DirectConnection);
  connect(ELDesigner, &DesignSurface::controlInserted, this, &TfrmMain::ELDesignerControlInserted,
          Qt::DirectConnection);
  connect(ELDesigner, &DesignSurface::changeSelection, this, &TfrmMain::ELDesignerChangeSelection,
          Qt::DirectConnection);
  connect(ELDesigner, &DesignSurface::notification, this, &TfrmMain::ELDesignerNotification, Qt::DirectConnection);
  connect(ELDesigner, &DesignSurface::modified, this, &TfrmMain::ELDesignerModified, Qt::DirectConnection);
  // Every history notification refreshes the Undo and Redo actions and re-reads the handler cells.
  // The returned id is kept so the destructor can remove the listener.
  historyListener_ = document_.History().addListener([this] {
    updateUndoActions();
    refreshEventHandlers();
  });
  setUpInspector();
}

// Wires the inspector and the events tree to the document and the surface.
void TfrmMain::setUpInspector() {
  Properties->setUndoStack(&document_.History());
  // The filter runs for each property while the inspector lists the selection.
  // PropertiesFilterProp decides what stays listed and fills eventRows_, using the lookup below to
  // find each event's current handler for the whole selection.
  Properties->setFilter([this](const TPersistent& object, const PropInfo& prop, bool& include) {
    PropertiesFilterProp(object, prop, include, eventRows_, [this](const std::string& eventName) {
      // Copied on every lookup, so it reflects the surface's selection at the moment the filter
      // runs.
      std::vector<TComponent*> selection(ELDesigner->selectedControls().begin(), ELDesigner->selectedControls().end());
      return GetSelectionHandler(document_.Events(), selection, eventName);
    });
  });
  // The inspector's edits are steps of the history; they change the document as the surface's do.
  connect(Properties, &PropertyInspector::modified, this, [this] { document_.SetModified(true); });
  // The inspector's picture editor uses the same bitmap dialog as the popup menu.
  Properties->setPictureSource([this] { return pictureFromDialog(); });

  // Only the handler column (column > 0) is editable; the event names are not.
  vstEvents->setEditingHandler([this](QTreeWidgetItem* node, int column) { return vstEventsEditing(node, column); });
  vstEvents->setCreateEditorHandler([this](QTreeWidgetItem* node, int column, std::unique_ptr<IVTEditLink>& link) {
    vstEventsCreateEditor(node, column, link);
  });
  // Moving to a row opens the editor of its handler cell at once.
  connect(vstEvents, &QTreeWidget::currentItemChanged, this, &TfrmMain::vstEventsChange);
  // A click on the row that is current already opens its edit again.
  connect(vstEvents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    if (!vstEvents->IsEditing()) vstEventsChange(node);
  });
  connect(vstEvents, &StringTree::newText, this, [this](QTreeWidgetItem* node, int column, const QString& text) {
    // Only handler-column edits reach the document. The top-level index matches eventRows_ because
    // ELDesignerChangeSelection builds the tree rows from eventRows_ in the same order.
    if (column == 1) vstEventsNewText(vstEvents->indexOfTopLevelItem(node), toCp1252(text));
  });
}

void TfrmMain::vstEventsChange(QTreeWidgetItem* node) {
  if (node) vstEvents->EditNode(node, 1);
}

// Fills the shared combo editor with the handlers the document offers for this event's type and
// opens it preset with the row's current handler. Other columns and rows outside eventRows_ leave
// editLink untouched.
void TfrmMain::vstEventsCreateEditor(QTreeWidgetItem* node, int column, std::unique_ptr<IVTEditLink>& editLink) {
  const int row = vstEvents->indexOfTopLevelItem(node);
  if (column != 1 || row < 0 || static_cast<std::size_t>(row) >= eventRows_.size()) return;
  QStringList names;
  for (const std::string& name : HandlerChoices(document_.Events(), eventRows_[row].EventType))
    names << fromCp1252(name);
  KRComboEdit->clear();
  KRComboEdit->addItems(names);
  VSTEditor->CreateComboEditLink(editLink, fromCp1252(eventRows_[row].Handler));
}

// Stores the chosen text in the row, applies it to every selected control through
// SetSelectionEventStep, and marks the document modified. An out-of-range row changes nothing.
void TfrmMain::vstEventsNewText(int row, const std::string& text) {
  if (row < 0 || static_cast<std::size_t>(row) >= eventRows_.size()) return;
  TEventData& data = eventRows_[row];
  data.Handler = text;
  const auto& selected = ELDesigner->selectedControls();
  document_.SetSelectionEventStep({selected.begin(), selected.end()}, data);
  document_.SetModified(true);
}

// Re-reads each row's handler for the current selection, for example after an undo has changed a
// binding. When the tree has no item for a row, only the row's data is updated.
void TfrmMain::refreshEventHandlers() {
  const auto& selected = ELDesigner->selectedControls();
  std::vector<TComponent*> selection(selected.begin(), selected.end());
  for (std::size_t row = 0; row < eventRows_.size(); ++row) {
    TEventData& data = eventRows_[row];
    data.Handler = GetSelectionHandler(document_.Events(), selection, data.EventName);
    if (QTreeWidgetItem* node = vstEvents->row(static_cast<int>(row))) node->setText(1, fromCp1252(data.Handler));
  }
}

void TfrmMain::itmFileConfigClick() {
  // Modal dialog on the stack. The surface changes only when the dialog ends with OK.
  TfrmConfig dialog(this);
  dialog.presetFrom(*ELDesigner);
  if (dialog.exec() == QDialog::Accepted) dialog.writeBackTo(*ELDesigner);
}

void TfrmMain::buildPopupMenu() {
  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  // One table row per popup entry; a null name marks a separator.
  struct Item {
    const char* name;  // nullptr for a separator
    const char* text;
    QKeySequence key;
    void (TfrmMain::*handler)();
    bool checkable;
  };
  const Item items[] = {
      {"popLoadImage", "Bild laden...", {}, &TfrmMain::popLoadImageClick, false},
      {"popRemoveImage", "Bild entfernen", {}, &TfrmMain::popRemoveImageClick, false},
      {nullptr, nullptr, {}, nullptr, false},
      {"popDelete", "L\xF6schen", {}, &TfrmMain::popDeleteClick, false},
      {"popGridAlign", "Am Raster ausrichten", {}, &TfrmMain::popGridAlignClick, false},
      {nullptr, nullptr, {}, nullptr, false},
      {"popNoDelete", "Nicht l\xF6schen", {}, &TfrmMain::popNoDeleteClick, true},
      {"popNoMove", "Nicht verschieben", {}, &TfrmMain::popNoMoveClick, true},
      {"popNoResize", "Keine Gr\xF6\xDF\x65nderung", {}, &TfrmMain::popNoResizeClick, true},
      {"popNoInsert", "Nicht einf\xFCgen", {}, &TfrmMain::popNoInsertClick, true},
      {"popNoCopy", "Nicht kopieren", {}, &TfrmMain::popNoCopyClick, true},
      {nullptr, nullptr, {}, nullptr, false},
      {"popCut", "Ausschneiden", QKeySequence(Qt::CTRL | Qt::Key_X), &TfrmMain::popCutClick, false},
      {"popCopy", "Kopieren", QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMain::popCopyClick, false},
      {"popPaste", "Einf\xFCgen", QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmMain::popPasteClick, false},
  };
  for (const Item& item : items) {
    if (!item.name) {
      PopupMenu->addSeparator();
      continue;
    }
    // Captions are Windows-1252 bytes converted to Qt text.
    QAction* a = PopupMenu->addAction(fromCp1252(item.text));
    a->setObjectName(QString::fromLatin1(item.name));
    // The shortcuts are shown; the Edit menu's items take the keys.
    a->setShortcut(item.key);
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setCheckable(item.checkable);
    // The member function pointer sends each entry to its matching TfrmMain handler.
    connect(a, &QAction::triggered, this, item.handler);
  }
  // Visibility, enabled state and check marks are recomputed each time the menu opens.
  connect(PopupMenu, &QMenu::aboutToShow, this, &TfrmMain::PopupMenuPopup);
}

// Undo and Redo stay off in test mode whatever the history holds.
void TfrmMain::updateUndoActions() {
  UndoStack& history = document_.History();
  const bool designing = !testMode();
  action("itmWorkUndo")->setEnabled(designing && history.canUndo());
  action("itmWorkRedo")->setEnabled(designing && history.canRedo());
}

// Called directly while the surface waits. With no class pending, *cls is left as it was.
// Otherwise it is set to the paletteClasses entry of that name; if names repeat, the last match
// wins, and if none matches, *cls stays unchanged.
void TfrmMain::ELDesignerControlInserting(const ClassInfo** cls) {
  std::string className = palette_->pendingClassName();
  if (className.empty()) return;
  for (const ClassInfo* c : paletteClasses())
    if (c->name() == className) *cls = c;
}

void TfrmMain::ELDesignerControlInserted() { palette_->pressArrows(); }

// Rebuilds the memo, the inspector and the events tab. eventRows_ is cleared before assignObjects
// because the inspector's filter refills it while listing the new selection, and only then are the
// tree rows built from it.
void TfrmMain::ELDesignerChangeSelection() {
  QStringList lines;
  for (const std::string& line : selectionLines(ELDesigner->selectedControls())) lines << fromCp1252(line);
  // Updates are paused so the memo repaints once after the whole text is set.
  memoSelected_->setUpdatesEnabled(false);
  memoSelected_->setPlainText(lines.join('\n'));
  memoSelected_->setUpdatesEnabled(true);
  eventRows_.clear();
  vstEvents->clear();
  const auto& selected = ELDesigner->selectedControls();
  Properties->assignObjects(std::vector<TComponent*>(selected.begin(), selected.end()));
  QList<QStringList> rows;
  for (const TEventData& data : eventRows_) rows.append({fromCp1252(data.EventName), fromCp1252(data.Handler)});
  vstEvents->setRows(rows);
}

void TfrmMain::ELDesignerNotification(TComponent* component, DesignSurface::Operation operation) {
  // Only controls get event entries; other components are ignored. Every operation other than
  // opInsert unregisters.
  if (!dynamic_cast<TControl*>(component)) return;
  if (operation == DesignSurface::Operation::opInsert)
    document_.RegisterComponentEventsStep(*component);
  else
    document_.UnregisterComponentEventsStep(*component);
}

void TfrmMain::ELDesignerModified() {
  // The surface may have resized a timer placeholder; it is always 28 x 28.
  std::vector<BoundsCommand::Change> snaps;
  for (TControl* c : ELDesigner->selectedControls()) {
    if (!c->classInfo().inheritsFrom("TComponentControl")) continue;
    Bounds before = boundsOf(*c);
    Bounds after = before;
    after.width = after.height = TComponentControl::kSize;
    // Only controls whose size differs get a change. A 30 x 28 placeholder becomes 28 x 28, and
    // its position stays the same.
    if (after != before) snaps.push_back({c, before, after});
  }
  // All corrections go into one BoundsCommand; nothing is pushed when no size changed.
  if (!snaps.empty()) document_.History().push(std::make_unique<BoundsCommand>(std::move(snaps)));
  // The inspector re-reads its values after any surface change, including the corrections above.
  Properties->refreshValues();
  document_.SetModified(true);
}

void TfrmMain::itmWorkUndoClick() {
  // Refused in test mode, where the Undo and Redo actions are also disabled.
  if (refuseInTestMode()) return;
  document_.History().undo();
}

void TfrmMain::itmWorkRedoClick() {
  if (refuseInTestMode()) return;
  document_.History().redo();
}

// In test mode cut, copy and paste do nothing: the surface is not active.
void TfrmMain::itmWorkCutClick() { ELDesigner->cut(); }
void TfrmMain::itmWorkCopyClick() { ELDesigner->copy(); }
void TfrmMain::itmWorkPasteClick() { ELDesigner->paste(); }

void TfrmMain::itmWorkDeleteClick() {
  // Delete and the selection commands are refused in test mode with a message, unlike cut, copy
  // and paste.
  if (refuseInTestMode()) return;
  ELDesigner->deleteSelection();
}

void TfrmMain::itmWorkSelectAllClick() {
  if (refuseInTestMode()) return;
  ELDesigner->selectAll();
}

void TfrmMain::itmWorkSelectNoneClick() {
  if (refuseInTestMode()) return;
  ELDesigner->selectNone();
}

// Returns the control only when exactly one is selected and its class inherits from TImage;
// otherwise nullptr.
TControl* TfrmMain::singleSelectedImage() const {
  const auto& s = ELDesigner->selectedControls();
  if (s.size() != 1 || !s.front()->classInfo().inheritsFrom("TImage")) return nullptr;
  return s.front();
}

void TfrmMain::PopupMenuPopup() {
  const auto& selection = ELDesigner->selectedControls();
  // The picture entries are shown only for a single image.
  const bool image = singleSelectedImage() != nullptr;
  action("popLoadImage")->setVisible(image);
  action("popRemoveImage")->setVisible(image);
  const char* locks[] = {"popNoDelete", "popNoMove", "popNoResize", "popNoInsert", "popNoCopy"};
  const int flags[] = {lockNoDelete, lockNoMove, lockNoResize, lockNoInsert, lockNoCopy};
  // Everything starts disabled. If nothing is selected, or the form itself comes first in the
  // selection, it all stays off. With several controls, delete and align are enabled but the locks
  // are not, since they act on one control.
  action("popDelete")->setEnabled(false);
  action("popGridAlign")->setEnabled(false);
  for (const char* name : locks) action(name)->setEnabled(false);
  if (!selection.empty() && selection.front() != document_.DesignForm()) {
    action("popDelete")->setEnabled(true);
    action("popGridAlign")->setEnabled(true);
    if (selection.size() == 1) {
      const int set = ELDesigner->lockFlags(*selection.front());
      // The five lock names pair by index with the five flags; each check shows whether that bit
      // is set on the control.
      for (std::size_t i = 0; i < 5; ++i) {
        action(locks[i])->setEnabled(true);
        action(locks[i])->setChecked((set & flags[i]) != 0);
      }
    }
  }
  // Clipboard entries follow the surface's own tests, independent of the lock entries.
  action("popCopy")->setEnabled(ELDesigner->canCopy());
  action("popCut")->setEnabled(ELDesigner->canCut());
  action("popPaste")->setEnabled(ELDesigner->canPaste());
}

// Returns nothing when the dialog is cancelled. An unreadable file is reported with the reader's
// error text and also returns nothing.
std::optional<PropertyValue> TfrmMain::pictureFromDialog() {
  std::optional<std::string> file = dialogs_.openFile(openPictureDialog, std::string());
  if (!file) return std::nullopt;
  std::string error;
  std::optional<Bytes> picture = readPictureFile(*file, error);
  if (!picture) {
    // File names are the system's bytes, not Windows-1252 text.
    dialogs_.error("Die Datei " + toCp1252(QFile::decodeName(file->c_str())) + " ist kein lesbares Bild: " + error);
    return std::nullopt;
  }
  return PropertyValue{std::move(*picture)};
}

void TfrmMain::popLoadImageClick() {
  TControl* image = singleSelectedImage();
  if (!image) return;
  std::optional<PropertyValue> picture = pictureFromDialog();
  if (!picture) return;
  // The old value is kept so the pushed command can undo the load.
  PropertyValue before = image->value(image->property("Picture"));
  document_.History().push(
      std::make_unique<PropertyCommand>(std::vector<PropertyCommand::Change>{{image, "Picture", before, *picture}}));
}

void TfrmMain::popRemoveImageClick() {
  TControl* image = singleSelectedImage();
  if (!image) return;
  PropertyValue before = image->value(image->property("Picture"));
  // A picture that is already empty (monostate) has nothing to remove, so no step is pushed.
  if (std::holds_alternative<std::monostate>(before)) return;
  document_.History().push(std::make_unique<PropertyCommand>(
      std::vector<PropertyCommand::Change>{{image, "Picture", before, PropertyValue{}}}));
}

// Delete from the popup shares the Edit menu's test-mode refusal.
void TfrmMain::popDeleteClick() { itmWorkDeleteClick(); }
void TfrmMain::popGridAlignClick() { ELDesigner->alignToGrid(); }

// XOR flips one bit, so flags 0b101 toggled with 0b001 give 0b100. It acts on the first selected
// control; the popup enables these entries only when a single control is selected.
void TfrmMain::toggleLock(int flag) {
  const auto& s = ELDesigner->selectedControls();
  if (s.empty()) return;
  ELDesigner->setLockFlags(*s.front(), ELDesigner->lockFlags(*s.front()) ^ flag);
}

void TfrmMain::popNoDeleteClick() { toggleLock(lockNoDelete); }
void TfrmMain::popNoMoveClick() { toggleLock(lockNoMove); }
void TfrmMain::popNoResizeClick() { toggleLock(lockNoResize); }
void TfrmMain::popNoInsertClick() { toggleLock(lockNoInsert); }
void TfrmMain::popNoCopyClick() { toggleLock(lockNoCopy); }
void TfrmMain::popCutClick() { ELDesigner->cut(); }
void TfrmMain::popCopyClick() { ELDesigner->copy(); }
void TfrmMain::popPasteClick() { ELDesigner->paste(); }

}  // namespace vn
