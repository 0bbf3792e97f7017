// The events tab driven as a user does: clicks into handler cells, typed
// names, Return, Escape, the drop-down and Ctrl+Z.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "designer/ui/ControlPalette.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/stringtree/StringTree.h"
#include "platform/treeeditor/TVSTEditor.h"
#include "platform/views/FormView.h"
#include "tests/designer_ui/MainWindowTestBase.h"

using vn::TfrmMain;

// Drives the events tab of a real main window. The combo edit widget is shared: while a handler
// cell is edited it sits over that cell inside the tree's viewport, and otherwise it returns to
// the main window hidden.
class EventsTabTest : public vn::test::MainWindowTestBase {
  Q_OBJECT

  vn::StringTree& tree() { return *window_->eventsTree(); }
  // The one combo that edits every handler cell; the tests check its parent and visibility to find
  // out whether an edit is open.
  vn::KRComboEditWidget& combo() { return *window_->comboEdit(); }

  // Presses a palette tool and clicks the design form at the given point, then looks the new
  // control up by name; the result is null if no control of that name was created.
  vn::TControl* insert(const char* tool, QPoint at, const char* name) {
    window_->palette()->pressTool(tool);
    QTest::mouseClick(window_->designForm(), Qt::LeftButton, {}, at);
    return static_cast<vn::TControl*>(window_->document().DesignForm()->FindComponent(name));
  }
  // Column 0 holds the event names and column 1 the bound handler names, with an empty text where
  // nothing is bound.
  QStringList rowTexts(int column) {
    QStringList texts;
    for (int i = 0; i < tree().topLevelItemCount(); ++i) texts << tree().row(i)->text(column);
    return texts;
  }
  // The row whose handler cell the combo edits now; -1 when it edits none.
  int editedRow() {
    // The combo counts as editing only while the tree is in edit mode, the combo is visible and it
    // is parented to the tree's viewport; the row is then found by testing which handler cell
    // holds the combo's centre.
    if (!tree().IsEditing() || !combo().isVisible() || combo().parentWidget() != tree().viewport()) return -1;
    for (int i = 0; i < tree().topLevelItemCount(); ++i)
      if (tree().cellRect(tree().row(i), 1).contains(combo().geometry().center())) return i;
    return -1;
  }
  // A click into the handler cell of the event's row opens the combo there.
  bool openHandler(const QString& eventName) {
    // The events page has to be the current tab, or its cells have no visible geometry to click.
    window_->findChild<QTabWidget*>("PageControlProperties")->setCurrentWidget(&tree());  // "Ereignisse"
    int row = rowTexts(0).indexOf(eventName);
    if (row < 0) return false;
    // The click goes to the centre of column 1, the handler cell; success means the combo now sits
    // over exactly that row.
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().cellRect(tree().row(row), 1).center());
    return editedRow() == row;
  }
  // Types over the cell's text and presses Return.
  void typeHandler(const QString& eventName, const QString& text) {
    QVERIFY(openHandler(eventName));
    // Ctrl+A followed by Delete clears whatever the cell already held, so the typed text replaces
    // it instead of being appended.
    QTest::keyClick(&combo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&combo(), Qt::Key_Delete);
    QTest::keyClicks(&combo(), text);
    QTest::keyClick(&combo(), Qt::Key_Return);
  }
  std::string handlerOf(vn::TControl* control, const char* event) {
    return window_->document().GetComponentHandler(*control, event);
  }

 private slots:
  void init() { setUpWindowTest(); }
  void cleanup() { tearDownWindowTest(); }

  void aHandlerTypedIntoOneButtonIsBoundAndSaved() {
    TfrmMain& w = start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    QVERIFY(button);
    QCOMPARE(rowTexts(0), (QStringList{"OnClick", "OnEnter", "OnExit"}));
    QCOMPARE(rowTexts(1), (QStringList{"", "", ""}));
    // The flag is cleared first so that the Modified check below proves the binding itself marked
    // the document.
    w.document().SetModified(false);
    typeHandler("OnClick", "Button1Click");
    QCOMPARE(handlerOf(button, "OnClick"), std::string("Button1Click"));
    QCOMPARE(rowTexts(1), (QStringList{"Button1Click", "", ""}));
    QVERIFY(w.document().Modified());
    QCOMPARE(editedRow(), 1);  // Return went on to the next row's cell

    std::string path = (dir_ / "Dialog.vnf").string();
    w.SetFileName(path);
    w.itmFileSaveClick();
    std::ifstream in(path, std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    // The saved form holds the binding in an EVENTS block with CRLF line ends, naming component,
    // event, handler and the event's type.
    QVERIFY(saved.str().find("{ EVENTS\r\n  Button1.OnClick = 'Button1Click' (TNotifyEvent)\r\n}\r\n") !=
            std::string::npos);
  }

  void escapeLeavesTheCellAndTheBindingAlone() {
    start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    typeHandler("OnClick", "Kept");
    QVERIFY(openHandler("OnClick"));
    // Reopening the cell shows the handler that is currently bound.
    QCOMPARE(combo().currentText(), QStringLiteral("Kept"));
    QTest::keyClicks(&combo(), "Other");
    QTest::keyClick(&combo(), Qt::Key_Escape);
    QCOMPARE(editedRow(), -1);
    QVERIFY(!tree().IsEditing());
    QCOMPARE(handlerOf(button, "OnClick"), std::string("Kept"));
    QCOMPARE(rowTexts(1).front(), QStringLiteral("Kept"));
    // After Escape the combo goes back to the main window as its parent and is hidden, so no later
    // click lands on a stale editor.
    QCOMPARE(combo().parentWidget(), static_cast<QWidget*>(window_.get()));
    QVERIFY(combo().isHidden());
  }

  void twoButtonsWithDifferentHandlersShowAnEmptyCellAndTakeOneName() {
    TfrmMain& w = start();
    vn::TControl* button1 = insert("cmdButton", {40, 30}, "Button1");
    vn::TControl* button2 = insert("cmdButton", {140, 30}, "Button2");
    w.designer().select(button1);
    typeHandler("OnClick", "GoOn");
    w.designer().select(button2);
    typeHandler("OnClick", "Cancel");
    w.designer().setSelection({button1, button2});
    QCOMPARE(rowTexts(0), (QStringList{"OnClick", "OnEnter", "OnExit"}));
    // The two buttons' handlers differ, so the shared cell shows empty text; typing a name then
    // binds it to every selected control.
    QCOMPARE(rowTexts(1).front(), QString());
    typeHandler("OnClick", "Both");
    QCOMPARE(handlerOf(button1, "OnClick"), std::string("Both"));
    QCOMPARE(handlerOf(button2, "OnClick"), std::string("Both"));
    QCOMPARE(rowTexts(1).front(), QStringLiteral("Both"));
  }

  void aButtonAndALabelListOnlyOnClick() {
    TfrmMain& w = start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    vn::TControl* label = insert("cmdLabel", {40, 90}, "Label1");
    w.designer().setSelection({button, label});
    // A mixed selection lists only the events that all selected controls share, so the button's
    // OnEnter and OnExit drop out.
    QCOMPARE(rowTexts(0), QStringList{"OnClick"});
  }

  void anEmptyTextRemovesTheBindingAndKeepsTheRow() {
    TfrmMain& w = start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    typeHandler("OnClick", "Button1Click");
    QCOMPARE(w.document().EventBindingCount(), 1);
    typeHandler("OnClick", "");
    QCOMPARE(w.document().EventBindingCount(), 0);
    QCOMPARE(handlerOf(button, "OnClick"), std::string());
    QCOMPARE(rowTexts(0), (QStringList{"OnClick", "OnEnter", "OnExit"}));
    QCOMPARE(rowTexts(1).front(), QString());
  }

  void theDropDownListsEveryNotifyHandlerOfTheDocument() {
    TfrmMain& w = start();
    vn::TControl* button1 = insert("cmdButton", {40, 30}, "Button1");
    vn::TControl* button2 = insert("cmdButton", {140, 30}, "Button2");
    vn::TControl* label = insert("cmdLabel", {40, 90}, "Label1");
    w.designer().select(button1);
    typeHandler("OnClick", "GoOn");
    w.designer().select(button2);
    typeHandler("OnEnter", "Entered");
    w.designer().select(label);
    typeHandler("OnDblClick", "goon");  // GoOn again, letter case aside
    typeHandler("OnClick", "Busy");

    w.designer().select(button2);
    QVERIFY(openHandler("OnExit"));
    QTest::keyClick(&combo(), Qt::Key_Down, Qt::AltModifier);  // the list drops down
    QAbstractItemView* list = combo().view();
    QTRY_VERIFY(list->isVisible());
    QStringList offered;
    for (int i = 0; i < list->model()->rowCount(); ++i) offered << list->model()->index(i, 0).data().toString();
    // Four bindings were typed (GoOn, Entered, goon, Busy), but the list offers three sorted
    // names: the two spellings that differ only in letter case appear once.
    QCOMPARE(offered, (QStringList{"Busy", "Entered", "GoOn"}));
    // Picking from the open list keeps the edit open; Return then binds.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    // Row 2 is OnExit, the cell the list was opened from.
    QCOMPARE(editedRow(), 2);
    QCOMPARE(combo().currentText(), QStringLiteral("Entered"));
    QTest::keyClick(&combo(), Qt::Key_Return);
    QCOMPARE(handlerOf(button2, "OnExit"), std::string("Entered"));
    QCOMPARE(editedRow(), -1);  // Return on the last row leaves no row focused
    QCOMPARE(tree().FocusedNode(), nullptr);
  }

  void undoAndRedoOfABindingShowAtOnce() {
    TfrmMain& w = start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    w.activateWindow();  // the window's shortcuts work in the active window
    QVERIFY(QTest::qWaitForWindowActive(&w));
    typeHandler("OnClick", "First");
    typeHandler("OnClick", "Second");
    // Return after the second binding moved the edit to the next row, so the combo now holds the
    // keyboard focus.
    QCOMPARE(editedRow(), 1);
    // Ctrl+Z while the next cell's edit has the keys: the window's Undo takes it.
    QTest::keyClick(&combo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(handlerOf(button, "OnClick"), std::string("First"));
    QCOMPARE(rowTexts(1).front(), QStringLiteral("First"));
    QTest::keyClick(&combo(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(handlerOf(button, "OnClick"), std::string("Second"));
    QCOMPARE(rowTexts(1).front(), QStringLiteral("Second"));
    // Two further undos step back past "First" to the state before any binding, leaving the cell
    // empty.
    w.action("itmWorkUndo")->trigger();
    w.action("itmWorkUndo")->trigger();
    QCOMPARE(rowTexts(1).front(), QString());
  }

  void aSelectionChangeCancelsTheOpenEditAndTheComboGoesHome() {
    TfrmMain& w = start();
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    QVERIFY(openHandler("OnClick"));
    QTest::keyClicks(&combo(), "Unfinished");
    // Clearing the selection empties the tree and cancels the open edit, so the typed text is
    // never bound.
    w.designer().selectNone();
    QVERIFY(!tree().IsEditing());
    QCOMPARE(tree().topLevelItemCount(), 0);
    QCOMPARE(combo().parentWidget(), static_cast<QWidget*>(&w));
    QVERIFY(combo().isHidden());
    QCOMPARE(handlerOf(button, "OnClick"), std::string());
    // The tree editor also drops its link to the combo when the edit is cancelled this way.
    QCOMPARE(w.vstEditor()->link(), nullptr);
  }

  void aClickOnAnotherRowEndsTheEditAndWritesIt() {
    TfrmMain& w = start();
    // The window is activated before and again after the insert, since the click on the design
    // form can make another window the active one.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    vn::TControl* button = insert("cmdButton", {40, 30}, "Button1");
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(openHandler("OnExit"));
    // Focus arrives through the event loop, so the check waits for it instead of testing once.
    QTRY_VERIFY(combo().hasFocus());
    QTest::keyClicks(&combo(), "Left");
    // A click on another row's handler cell ends the open edit and writes its text before the new
    // edit opens.
    QVERIFY(openHandler("OnClick"));
    QCOMPARE(handlerOf(button, "OnExit"), std::string("Left"));
    QCOMPARE(rowTexts(1), (QStringList{"", "", "Left"}));
  }
};

QTEST_MAIN(EventsTabTest)
#include "EventsTabTest.moc"
