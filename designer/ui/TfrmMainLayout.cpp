// The main window's regions and menus.
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/ui/ControlPalette.h"
#include "designer/ui/TfrmMain.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/stringtree/StringTree.h"
#include "platform/treeeditor/TVSTEditor.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

// Builds the client area as a vertical stack: the palette strip on top, then one row holding the
// fixed-width tab pages on the left and a stretching area on the right. The status bar is set
// apart from the client widget.
void TfrmMain::buildLayout() {
  auto* client = new QWidget(this);
  auto* rows = new QVBoxLayout(client);
  // Zero margins and spacing let the palette and the row below it meet edge to edge, so the fixed
  // sizes below are the whole space they take.
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);

  palette_ = new ControlPalette(client);
  // The fixed height keeps the palette at 61 pixels. All extra height goes to the row added with
  // stretch 1.
  palette_->setFixedHeight(61);
  rows->addWidget(palette_);

  auto* below = new QHBoxLayout;
  below->setContentsMargins(0, 0, 0, 0);
  below->setSpacing(0);
  pageControlProperties_ = new QTabWidget(client);
  pageControlProperties_->setObjectName(QStringLiteral("PageControlProperties"));
  // The pages keep 221 pixels. The right area is added with stretch 1, so only that area widens
  // when the window does.
  pageControlProperties_->setFixedWidth(221);
  Properties = new PropertyInspector(pageControlProperties_);
  pageControlProperties_->addTab(Properties, fromCp1252("Eigenschaften"));
  vstEvents = new StringTree(pageControlProperties_);
  vstEvents->setObjectName(QStringLiteral("vstEvents"));
  pageControlProperties_->addTab(vstEvents, fromCp1252("Ereignisse"));
  // The handler cells' editor, hidden until the tree editor lends it to a cell.
  KRComboEdit = new KRComboEditWidget(this);
  KRComboEdit->setObjectName(QStringLiteral("KRComboEdit"));
  KRComboEdit->hide();
  // The tree editor and its combo editor have the window as parent and sit in no layout. The combo
  // editor must exist before it is handed over on the next lines but one.
  VSTEditor = new TVSTEditor(this);
  VSTEditor->setObjectName(QStringLiteral("VSTEditor"));
  VSTEditor->SetComboEditor(KRComboEdit);
  below->addWidget(pageControlProperties_);

  // The right area has no layout of its own. The group box is placed by fixed geometry, so it
  // keeps its 231 by 151 size when the window is resized.
  auto* right = new QWidget(client);
  grpSelected_ = new QGroupBox(fromCp1252(" Ausgew\xE4hlte Objekte "), right);
  grpSelected_->setObjectName(QStringLiteral("grpSelected"));
  // 230/70 in the client area: 9 pixels right of the left pages and below the palette.
  grpSelected_->setGeometry(9, 9, 231, 151);
  // The memo fills the group box through this layout, inset 8 pixels at the sides and bottom and 4
  // at the top.
  auto* memoLayout = new QVBoxLayout(grpSelected_);
  memoLayout->setContentsMargins(8, 4, 8, 8);
  memoSelected_ = new QPlainTextEdit(grpSelected_);
  memoSelected_->setObjectName(QStringLiteral("MemoSelected"));
  memoSelected_->setReadOnly(true);
  memoLayout->addWidget(memoSelected_);
  below->addWidget(right, 1);
  rows->addLayout(below, 1);
  setCentralWidget(client);

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar"));
  status->setFixedHeight(19);
  setStatusBar(status);
}

// Builds the menu bar from a table. A new top-level menu starts whenever a row's menu caption
// differs from the previous row's, so each menu's rows must stay together. A caption that came
// back after another menu would add a second menu with the same caption.
void TfrmMain::buildMenus() {
  struct Item {
    const char* menu;
    const char* name;  // objectName of the action; nullptr for a separator
    const char* text;
    QKeySequence key;
    void (TfrmMain::*handler)();
  };
  const Item items[] = {
      {"&Datei", "itmFileNew", "&Neu", {}, &TfrmMain::itmFileNewClick},
      {"&Datei", "itmFileOpen", "\xD6&ffnen...", {}, &TfrmMain::itmFileOpenClick},
      {"&Datei", "itmFileSave", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::itmFileSaveClick},
      {"&Datei", "itmFileSaveAs", "Speichern unter...", QKeySequence(Qt::Key_F12), &TfrmMain::itmFileSaveAsClick},
      {"&Datei", nullptr, nullptr, {}, nullptr},
      {"&Datei", "itmFileConfig", "&Einstellungen...", {}, &TfrmMain::itmFileConfigClick},
      {"&Datei", nullptr, nullptr, {}, nullptr},
      {"&Datei", "itmFileExit", "&Beenden", {}, &TfrmMain::itmFileExitClick},
      {"&Bearbeiten", "itmWorkUndo", "&R\xFC\x63kg\xE4ngig", QKeySequence(Qt::CTRL | Qt::Key_Z),
       &TfrmMain::itmWorkUndoClick},
      {"&Bearbeiten", "itmWorkRedo", "&Wiederherstellen", QKeySequence(Qt::CTRL | Qt::Key_Y),
       &TfrmMain::itmWorkRedoClick},
      {"&Bearbeiten", nullptr, nullptr, {}, nullptr},
      {"&Bearbeiten", "itmWorkCut", "Ausschneiden", QKeySequence(Qt::CTRL | Qt::Key_X), &TfrmMain::itmWorkCutClick},
      {"&Bearbeiten", "itmWorkCopy", "Kopieren", QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMain::itmWorkCopyClick},
      {"&Bearbeiten", "itmWorkPaste", "Einf\xFCgen", QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmMain::itmWorkPasteClick},
      {"&Bearbeiten", nullptr, nullptr, {}, nullptr},
      {"&Bearbeiten", "itmWorkDelete", "&L\xF6schen", {}, &TfrmMain::itmWorkDeleteClick},
      {"&Bearbeiten", nullptr, nullptr, {}, nullptr},
      {"&Bearbeiten", "itmWorkSelectAll", "&Alles ausw\xE4hlen", QKeySequence(Qt::CTRL | Qt::Key_A),
       &TfrmMain::itmWorkSelectAllClick},
      {"&Bearbeiten", "itmWorkSelectNone", "Auswahl au&fheben", QKeySequence(Qt::CTRL | Qt::Key_D),
       &TfrmMain::itmWorkSelectNoneClick},
      // Building and running scripts is the script host's; the items only stand there.
      {"&Script", "itmScriptCreate", "&Erstellen", QKeySequence(Qt::CTRL | Qt::Key_F9), nullptr},
      {"&Script", "itmScriptRun", "&Starten", QKeySequence(Qt::Key_F9), nullptr},
      {"&Script", nullptr, nullptr, {}, nullptr},
      {"&Script", "itmScriptTest", "Dialog &testen", QKeySequence(Qt::SHIFT | Qt::Key_F9),
       &TfrmMain::itmScriptTestClick},
      {"&Hilfe", "itmHelpAbout", "&Info...", {}, &TfrmMain::itmHelpAboutClick},
  };
  // The first row's caption differs from the empty `current`, so a menu exists before the first
  // action or separator is added.
  QMenu* menu = nullptr;
  QString current;
  for (const Item& item : items) {
    if (current != fromCp1252(item.menu)) {
      current = fromCp1252(item.menu);
      menu = menuBar()->addMenu(current);
    }
    // Separator rows are recognised by their null name alone; their text and handler are never
    // read.
    if (!item.name) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(fromCp1252(item.text));
    action->setObjectName(QString::fromLatin1(item.name));
    // Rows with an empty key sequence leave the action without a shortcut.
    action->setShortcut(item.key);
    // The shortcuts work while the design form window is active too.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // The two script rows with a null handler get an action but no connection here.
    if (item.handler) connect(action, &QAction::triggered, this, item.handler);
  }
  // Replaces the single Ctrl+Y set in the loop with two sequences, Ctrl+Y and Ctrl+Shift+Z. The
  // application-wide shortcut context set in the loop is kept.
  action("itmWorkRedo")
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  itmScriptTest_ = action("itmScriptTest");
  // A checkable action flips its checked state on each trigger before `triggered` fires.
  itmScriptTest_->setCheckable(true);
}

}  // namespace vn
