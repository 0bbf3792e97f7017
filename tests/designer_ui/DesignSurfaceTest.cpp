// The design surface driven through the real main window and design form with
// mouse and key events.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "designer/ui/ControlPalette.h"
#include "designer/ui/TfrmMain.h"
#include "platform/designedit/LockTable.h"
#include "platform/views/ControlView.h"
#include "platform/views/FormView.h"
#include "tests/designer_ui/MainWindowTestBase.h"

using vn::TControl;
using vn::TfrmMain;
namespace fs = std::filesystem;

namespace {

// Clipboard format name that copy fills with the binary stream; tests check for it on the
// clipboard and set it directly to feed paste malformed data.
const char* const kFormat = "Extension Library designer components";

// Reads the whole file in binary mode, so a saved file can be compared byte for byte with an
// earlier save.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Truncates the control's Left/Top/Width/Height to int so the results can be compared with integer
// QRect values.
QRect boundsOf(const TControl* c) {
  return QRect(static_cast<int>(c->Left()), static_cast<int>(c->Top()), static_cast<int>(c->Width()),
               static_cast<int>(c->Height()));
}

}  // namespace

// Drives the real main window through QTest mouse and key events. The base class provides window_,
// dialogs_ (scripted answers plus the recorded errors and dialog titles), dir_ and start(). Every
// test slot calls start() before it touches the design form.
class DesignSurfaceTest : public vn::test::MainWindowTestBase {
  Q_OBJECT

  vn::FormView* fv() { return window_->designForm(); }
  // Dereferences DesignForm() without a check, so it needs the document that start() sets up.
  TControl& form() { return *window_->document().DesignForm(); }
  // The tests also use this as an existence check: QVERIFY(!named(...)) expects a null result once
  // a control is gone.
  TControl* named(const char* name) { return static_cast<TControl*>(form().FindComponent(name)); }
  vn::DesignSurface& surface() { return window_->designer(); }
  // Assumes the control exists and has a view; both dereferences are unchecked.
  QWidget* widgetOf(const char* name) { return fv()->viewOf(*named(name))->widget(); }
  std::vector<TControl*> selection() { return surface().selectedControls(); }
  QAction* act(const char* name) { return window_->action(name); }

  // A click with a palette tool at a point of the form.
  TControl* insert(const char* tool, QPoint at, QWidget* on = nullptr) {
    // Arming the tool and clicking the form, or the container widget given in on, inserts one
    // control at the click point. The result is the control when exactly one control is selected
    // afterwards, otherwise nullptr.
    window_->palette()->pressTool(tool);
    QTest::mouseClick(on ? on : fv(), Qt::LeftButton, {}, at);
    return selection().size() == 1 ? selection().front() : nullptr;
  }
  // The midpoint move and the end move give the surface motion events between press and release,
  // as a real drag would.
  void drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(w, Qt::LeftButton, mods, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, mods, to);
  }
  // Keys go to the design form widget, which handles arrows, Tab and Escape for the selection.
  void key(int k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(fv(), static_cast<Qt::Key>(k), mods); }
  // The serialized document. Tests compare it before and after an edit and its undo.
  std::string fileImage() { return *window_->document().BuildFileImage(); }
  // A failing QVERIFY here returns only from this helper, not from the calling test slot.
  void openPopupOn(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::RightButton, {}, at);
    QVERIFY(window_->popupMenu()->isVisible());
  }
  void closePopup() { window_->popupMenu()->hide(); }

 private slots:
  // Runs before each test slot. Clearing the clipboard keeps copy data from an earlier test out of
  // paste and canPaste.
  void init() {
    setUpWindowTest();
    QApplication::clipboard()->clear();
  }
  void cleanup() { tearDownWindowTest(); }

  // Each row gives the palette tool, the name the first instance gets, and the default size a
  // plain click produces.
  void aClickInsertsWithTheClassesDefaultSize_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("button") << "cmdButton"
                            << "Button1" << QSize(75, 25);
    QTest::newRow("memo") << "cmdMemo"
                          << "Memo1" << QSize(185, 89);
    QTest::newRow("check box") << "cmdCheckBox"
                               << "CheckBox1" << QSize(97, 17);
    QTest::newRow("radio button") << "cmdRadioButton"
                                  << "RadioButton1" << QSize(113, 17);
    QTest::newRow("list box") << "cmdListBox"
                              << "ListBox1" << QSize(121, 97);
    QTest::newRow("group box") << "cmdGroupBox"
                               << "GroupBox1" << QSize(185, 105);
    QTest::newRow("panel") << "cmdPanel"
                           << "Panel1" << QSize(185, 41);
    QTest::newRow("image") << "cmdImage"
                           << "Image1" << QSize(105, 105);
    QTest::newRow("string grid") << "cmdStringGrid"
                                 << "StringGrid1" << QSize(320, 120);
    QTest::newRow("track bar") << "cmdTrackBar"
                               << "TrackBar1" << QSize(150, 45);
    QTest::newRow("timer") << "cmdTimer"
                           << "Timer1" << QSize(28, 28);
  }
  // The click point becomes the top-left corner. The tool is disarmed after one insertion, and the
  // new control gets an entry in the event table.
  void aClickInsertsWithTheClassesDefaultSize() {
    QFETCH(QString, tool);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    start();
    TControl* c = insert(tool.toLatin1().constData(), QPoint(30, 40));
    QVERIFY(c);
    QCOMPARE(QString::fromStdString(c->Name()), name);
    QCOMPARE(boundsOf(c), QRect(QPoint(30, 40), size));
    QCOMPARE(c->Parent(), &form());
    QCOMPARE(window_->palette()->pendingClassName(), std::string());
    QVERIFY(window_->document().Modified());
    QVERIFY(window_->document().Events().IndexOfComponent(*c) >= 0);
  }

  // After Button1 is deleted, Button2 remains and the selection falls back to the form. The next
  // button reuses the freed number 1 instead of taking 3.
  void defaultNamesTakeTheLowestFreeNumber() {
    start();
    insert("cmdButton", QPoint(10, 10));
    insert("cmdButton", QPoint(10, 50));
    QVERIFY(named("Button1") && named("Button2"));
    surface().select(named("Button1"));
    act("itmWorkDelete")->trigger();
    QVERIFY(!named("Button1"));
    QCOMPARE(selection(), std::vector<TControl*>{&form()});
    QCOMPARE(insert("cmdButton", QPoint(10, 90))->Name(), std::string("Button1"));
  }

  // The press at (40,50) falls inside the group box placed at (20,20). The rectangle from (40,50)
  // to (120,80) becomes (20,30) with size 80×30 in group coordinates.
  void aDraggedRectangleGivesTheBoundsInTheContainerUnderThePress() {
    start();
    TControl* group = insert("cmdGroupBox", QPoint(20, 20));
    window_->palette()->pressTool("cmdButton");
    drag(fv(), QPoint(40, 50), QPoint(120, 80));
    TControl* button = named("Button1");
    QVERIFY(button);
    QCOMPARE(button->Parent(), group);
    QCOMPARE(boundsOf(button), QRect(20, 30, 80, 30));
    QCOMPARE(selection(), std::vector<TControl*>{button});
    // One step takes the insertion back, bindings entry and all.
    act("itmWorkUndo")->trigger();
    QVERIFY(!named("Button1"));
    // After the undo only the form and the group box remain, so the event table has two entries.
    QCOMPARE(window_->document().Events().Count(), 2);
  }

  // Points are local to each button widget. Shift+click toggles a control in or out of the
  // selection, and the memo describes the remaining selection.
  void clickShiftClickAndRubberBandSelect() {
    start();
    TControl* a = insert("cmdButton", QPoint(10, 10));
    TControl* b = insert("cmdButton", QPoint(10, 60));
    TControl* c = insert("cmdButton", QPoint(200, 200));
    QTest::mouseClick(widgetOf("Button1"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(selection(), std::vector<TControl*>{a});
    QTest::mouseClick(widgetOf("Button2"), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(selection(), (std::vector<TControl*>{a, b}));
    QTest::mouseClick(widgetOf("Button1"), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(selection(), std::vector<TControl*>{b});
    QCOMPARE(window_->selectionMemo()->toPlainText(), QStringLiteral("Button2: TButton"));
    // A band over empty form area selects the controls it touches.
    drag(fv(), QPoint(150, 5), QPoint(50, 70));
    QCOMPARE(selection(), (std::vector<TControl*>{a, b}));
    drag(fv(), QPoint(190, 190), QPoint(300, 300));
    QCOMPARE(selection(), std::vector<TControl*>{c});
    // A click on the form selects the form.
    QTest::mouseClick(fv(), Qt::LeftButton, {}, QPoint(400, 20));
    QCOMPARE(selection(), std::vector<TControl*>{&form()});
  }

  // Both buttons move by the same snapped delta of (10,10), so b goes from (40,100) to (50,110).
  void dragMovesTheSelectionOnTheGridAsOneStep() {
    start();
    TControl* a = insert("cmdButton", QPoint(40, 30));
    TControl* b = insert("cmdButton", QPoint(40, 100));
    surface().setSelection({a, b});
    // Marking the history clean before the drag lets the undo below return the document to
    // unmodified.
    window_->document().History().setClean();
    const std::size_t steps = window_->document().History().count();
    drag(fv(), QPoint(45, 35), QPoint(45 + 13, 35 + 7));
    // The pressed control lands on the grid (53/37 -> 50/40); the other keeps its distance.
    QCOMPARE(boundsOf(a), QRect(50, 40, 75, 25));
    QCOMPARE(boundsOf(b), QRect(50, 110, 75, 25));
    // Moving two controls adds one history entry, not one per control.
    QCOMPARE(window_->document().History().count(), steps + 1);
    QVERIFY(window_->document().Modified());
    act("itmWorkUndo")->trigger();
    QCOMPARE(boundsOf(a), QRect(40, 30, 75, 25));
    QCOMPARE(boundsOf(b), QRect(40, 100, 75, 25));
    QVERIFY(!window_->document().Modified());
    // Without snapping the move is exact.
    surface().setSnapToGrid(false);
    drag(fv(), QPoint(45, 35), QPoint(45 + 13, 35 + 7));
    QCOMPARE(boundsOf(a), QRect(53, 37, 75, 25));
  }

  void aHandleResizesAndThePlaceholderSnapsBack() {
    start();
    TControl* button = insert("cmdButton", QPoint(40, 30));
    // The bottom-right handle sits on the control's bottom-right pixel.
    drag(fv(), QPoint(40 + 74, 30 + 24), QPoint(40 + 74 + 23, 30 + 24 + 12));
    // The raw drag of (23,12) would give 98×37; the result is 100×40.
    QCOMPARE(boundsOf(button), QRect(40, 30, 100, 40));
    act("itmWorkUndo")->trigger();
    QCOMPARE(boundsOf(button), QRect(40, 30, 75, 25));

    // The timer keeps 28×28 in both the model and its widget after a handle drag. The document is
    // still marked modified.
    TControl* timer = insert("cmdTimer", QPoint(200, 200));
    window_->document().SetModified(false);
    drag(fv(), QPoint(200 + 27, 200 + 27), QPoint(260, 250));
    QCOMPARE(boundsOf(timer), QRect(200, 200, 28, 28));
    QCOMPARE(fv()->viewOf(*timer)->widget()->size(), QSize(28, 28));
    QVERIFY(window_->document().Modified());
  }

  // The click at (110,120) falls inside the group box, so inner is its child. button is inserted
  // last and stays selected for the key presses.
  void keyboardMovesResizesAndWalksTheControls() {
    start();
    TControl* group = insert("cmdGroupBox", QPoint(100, 100));
    TControl* inner = insert("cmdButton", QPoint(110, 120));
    QCOMPARE(inner->Parent(), group);
    TControl* button = insert("cmdButton", QPoint(10, 10));
    const std::size_t steps = window_->document().History().count();
    // Ctrl+arrow moves by 1, Ctrl+Shift+arrow by 10, and Shift+arrow changes the size by 1. Each
    // of the four presses is its own history step.
    key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(boundsOf(button), QRect(11, 10, 75, 25));
    key(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(boundsOf(button), QRect(11, 20, 75, 25));
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(boundsOf(button), QRect(11, 20, 76, 24));
    QCOMPARE(window_->document().History().count(), steps + 4);
    // A control that must not move stays; one that must not be resized keeps its size.
    surface().setLockFlags(*button, vn::lockNoMove | vn::lockNoResize);
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(boundsOf(button), QRect(11, 20, 76, 24));
    // Tab walks the controls, Shift+Tab back, Esc selects the parent.
    surface().select(group);
    // From the group box, Tab goes to button and then to inner; Backtab returns to button.
    key(Qt::Key_Tab);
    QCOMPARE(selection(), std::vector<TControl*>{button});
    key(Qt::Key_Tab);
    QCOMPARE(selection(), std::vector<TControl*>{inner});
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(selection(), std::vector<TControl*>{button});
    surface().select(inner);
    // Escape climbs one parent at a time: from inner to the group box, then to the form.
    key(Qt::Key_Escape);
    QCOMPARE(selection(), std::vector<TControl*>{group});
    key(Qt::Key_Escape);
    QCOMPARE(selection(), std::vector<TControl*>{&form()});
  }

  // Select all ends the selection with edit, a child of the group box. Copy first reduces the
  // selection to controls sharing that last control's parent, which here leaves edit alone.
  void selectAllThenCopyTakesTheLastOnesSiblingsOnly() {
    start();
    insert("cmdButton", QPoint(10, 10));
    TControl* group = insert("cmdGroupBox", QPoint(100, 10));
    TControl* edit = insert("cmdEdit", QPoint(110, 40));
    QCOMPARE(edit->Parent(), group);
    act("itmWorkSelectAll")->trigger();
    QCOMPARE(selection().back(), edit);
    act("itmWorkCopy")->trigger();
    QCOMPARE(selection(), std::vector<TControl*>{edit});
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(kFormat));
    // The binary format starts with the TPF0 signature. The text copy holds only the object text
    // of the copied control, without the form.
    QVERIFY(data->data(kFormat).startsWith("TPF0"));
    QVERIFY(data->text().startsWith(QStringLiteral("object Edit1: TEdit\r\n")));
    QVERIFY(!data->text().contains(QStringLiteral("_Form")));
  }

  // Paste goes into a selected group box. With a button inside the group selected, it goes into
  // the button's parent. With a top-level button selected, it goes into the form. Names keep
  // counting: Button2, Button3, Button4.
  void pasteGoesIntoAGroupBoxOrTheButtonsContainer() {
    start();
    TControl* button = insert("cmdButton", QPoint(10, 10));
    TControl* group = insert("cmdGroupBox", QPoint(100, 10));
    surface().select(button);
    act("itmWorkCopy")->trigger();
    surface().select(group);
    act("itmWorkPaste")->trigger();
    TControl* second = named("Button2");
    QVERIFY(second);
    QCOMPARE(second->Parent(), group);
    QCOMPARE(selection(), std::vector<TControl*>{second});
    QVERIFY(fv()->viewOf(*second));
    // The pasted control's widget is parented to the group box's widget, so model and view nest
    // the same way.
    QCOMPARE(fv()->viewOf(*second)->widget()->parentWidget(), fv()->viewOf(*group)->widget());
    surface().select(second);
    act("itmWorkPaste")->trigger();
    QCOMPARE(named("Button3")->Parent(), group);
    surface().select(button);
    act("itmWorkPaste")->trigger();
    QCOMPARE(named("Button4")->Parent(), &form());
    // Pasted controls start without bindings but are in the event table.
    QVERIFY(window_->document().Events().IndexOfComponent(*named("Button4")) >= 0);
  }

  // Object text pasted as plain text: Button1 already exists, so the pasted one is renamed
  // Button2, while Label7 keeps its name. Position and caption are taken from the text.
  void pasteTakesObjectTextAndRefusesBadContent() {
    start();
    insert("cmdButton", QPoint(10, 10));
    QApplication::clipboard()->setText(
        QStringLiteral("object Button1: TButton\r\n  Left = 5\r\n  Top = 66\r\n  Caption = 'Aus Text'\r\nend\r\n"
                       "object Label7: TLabel\r\n  Left = 5\r\n  Top = 99\r\n  Caption = 'Zweiter'\r\nend\r\n"));
    surface().select(&form());
    act("itmWorkPaste")->trigger();
    TControl* pasted = named("Button2");
    QVERIFY(pasted);
    QCOMPARE(pasted->text("Caption"), std::string("Aus Text"));
    QCOMPARE(boundsOf(pasted).topLeft(), QPoint(5, 66));
    QVERIFY(named("Label7"));
    QVERIFY(dialogs_->errors.empty());

    const std::string before = fileImage();
    const std::size_t steps = window_->document().History().count();
    // An unknown class and a malformed binary stream each report one error. The first error names
    // the class, and neither paste changes the file or adds a history step.
    QApplication::clipboard()->setText(QStringLiteral("object X1: TNoSuchClass\r\nend\r\n"));
    act("itmWorkPaste")->trigger();
    auto* bad = new QMimeData;
    bad->setData(kFormat, QByteArray("TPF0\x07garbage", 12));
    QApplication::clipboard()->setMimeData(bad);
    act("itmWorkPaste")->trigger();
    QCOMPARE(dialogs_->errors.size(), 2u);
    QVERIFY(dialogs_->errors[0].find("TNoSuchClass") != std::string::npos);
    QCOMPARE(fileImage(), before);
    QCOMPARE(window_->document().History().count(), steps);
    // Plain text that is no object text is no paste at all.
    QApplication::clipboard()->setText(QStringLiteral("Hallo"));
    QVERIFY(!surface().canPaste());
  }

  // The three expected errors come from three deletes. A single locked control refused. A
  // selection containing locked controls refused with the general message. A group box whose child
  // carries the lock refused under the group box's name.
  void locksRefuseWithTheirMessages() {
    start();
    TControl* a = insert("cmdButton", QPoint(10, 10));
    TControl* b = insert("cmdButton", QPoint(10, 50));
    TControl* group = insert("cmdGroupBox", QPoint(150, 10));
    TControl* inner = insert("cmdEdit", QPoint(160, 40));
    // The popup toggles the flag of the first selected control.
    surface().select(a);
    act("popNoDelete")->trigger();
    QCOMPARE(surface().lockFlags(*a), int(vn::lockNoDelete));
    act("itmWorkDelete")->trigger();
    surface().setSelection({a, b});
    surface().setLockFlags(*b, vn::lockNoDelete);
    act("itmWorkDelete")->trigger();
    surface().select(inner);
    act("popNoDelete")->trigger();
    surface().select(group);
    act("itmWorkDelete")->trigger();
    QCOMPARE(dialogs_->errors,
             (std::vector<std::string>{
                 "Control \"Button1\" or some of it chidrens can not\r be deleted becouse they are locked",
                 "Some controls is locked. Can not delete controls.",
                 "Control \"GroupBox1\" or some of it chidrens can not\r be deleted becouse they are locked"}));
    QVERIFY(named("Button1") && named("Button2") && named("GroupBox1") && named("Edit1"));
    // Cut of a locked control does nothing and says nothing.
    surface().select(a);
    QVERIFY(surface().canCopy());
    QVERIFY(!surface().canCut());
    act("itmWorkCut")->trigger();
    QVERIFY(named("Button1"));
    QCOMPARE(dialogs_->errors.size(), 3u);
    // No copy: copy does nothing.
    QApplication::clipboard()->clear();
    surface().setLockFlags(*b, vn::lockNoCopy);
    surface().select(b);
    act("itmWorkCopy")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(!copied || !copied->hasFormat(kFormat));
    // No insert: neither paste nor the palette put anything into the container.
    surface().select(a);
    act("popNoDelete")->trigger();
    act("itmWorkCopy")->trigger();
    surface().setLockFlags(*group, vn::lockNoInsert);
    surface().select(group);
    QVERIFY(!surface().canPaste());
    act("itmWorkPaste")->trigger();
    QVERIFY(!named("Button3"));
    window_->palette()->pressTool("cmdButton");
    // The palette click on the group is refused: no control is added and the group box stays
    // selected.
    QTest::mouseClick(fv()->viewOf(*group)->widget(), Qt::LeftButton, {}, QPoint(100, 80));
    QVERIFY(!named("Button3"));
    QCOMPARE(selection(), std::vector<TControl*>{group});
  }

  // The popup's items are set up from the selection at the moment the menu opens.
  void popupSetUpFollowsTheSelection() {
    start();
    TControl* image = insert("cmdImage", QPoint(200, 200));
    // Only the form selected.
    openPopupOn(fv(), QPoint(20, 300));
    QCOMPARE(selection(), std::vector<TControl*>{&form()});
    QVERIFY(!act("popLoadImage")->isVisible());
    QVERIFY(!act("popRemoveImage")->isVisible());
    for (const char* name : {"popDelete", "popGridAlign", "popNoDelete", "popNoMove", "popNoResize", "popNoInsert",
                             "popNoCopy", "popCopy", "popCut", "popPaste"})
      QVERIFY2(!act(name)->isEnabled(), name);
    closePopup();
    // One image: the picture items show, the locks can be set and show their marks.
    surface().setLockFlags(*image, vn::lockNoMove);
    // A right click on the image selects it first. The image items show, and the check mark of
    // popNoMove reflects the flag set just before.
    openPopupOn(fv()->viewOf(*image)->widget(), QPoint(10, 10));
    QCOMPARE(selection(), std::vector<TControl*>{image});
    QVERIFY(act("popLoadImage")->isVisible());
    QVERIFY(act("popRemoveImage")->isVisible());
    QVERIFY(act("popDelete")->isEnabled());
    QVERIFY(act("popGridAlign")->isEnabled());
    QVERIFY(act("popNoMove")->isEnabled() && act("popNoMove")->isChecked());
    QVERIFY(!act("popNoDelete")->isChecked());
    QVERIFY(act("popCopy")->isEnabled());
    QVERIFY(act("popCut")->isEnabled());
    closePopup();
    // No popup in test mode.
    act("itmScriptTest")->trigger();
    QTest::mouseClick(fv(), Qt::RightButton, {}, QPoint(20, 300));
    QVERIFY(!window_->popupMenu()->isVisible());
    act("itmScriptTest")->trigger();
  }

  // Assuming a grid of 10: 15 (1.5 steps) goes to 20 and 25 (2.5 steps) also goes to 20, each
  // taking the even neighbour. 14 goes to 10 and 66 to 70. The form in the selection does not
  // block the alignment.
  void alignToGridRoundsAnExactHalfToEven() {
    start();
    TControl* a = insert("cmdButton", QPoint(10, 10));
    TControl* b = insert("cmdButton", QPoint(10, 60));
    a->SetBounds(15, 14, 75, 25);
    b->SetBounds(25, 66, 75, 25);
    surface().setSelection({&form(), a, b});
    act("popGridAlign")->trigger();
    QCOMPARE(boundsOf(a), QRect(20, 10, 75, 25));
    QCOMPARE(boundsOf(b), QRect(20, 70, 75, 25));
    // The alignment of both controls is undone in one step.
    act("itmWorkUndo")->trigger();
    QCOMPARE(boundsOf(a), QRect(15, 14, 75, 25));
  }

  // In test mode nothing is selected and undo is disabled. A design command such as delete is
  // refused with an error.
  void testModeTwiceLeavesTheFormSelectedAndIsOneStep() {
    start();
    TControl* edit = insert("cmdEdit", QPoint(10, 10));
    TControl* check = insert("cmdCheckBox", QPoint(10, 50));
    window_->document().History().setClean();
    const std::size_t steps = window_->document().History().count();
    act("itmScriptTest")->trigger();
    QVERIFY(selection().empty());
    QVERIFY(!act("itmWorkUndo")->isEnabled());
    act("itmWorkDelete")->trigger();
    QCOMPARE(dialogs_->errors, std::vector<std::string>{"Designer mast be active"});
    auto* line = static_cast<QLineEdit*>(fv()->viewOf(*edit)->widget());
    line->setFocus();
    line->selectAll();
    // The text typed into the live edit and the click on the check box are written back into the
    // controls when test mode ends.
    QTest::keyClicks(line, "Meier");
    QWidget* box = fv()->viewOf(*check)->widget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    act("itmScriptTest")->trigger();
    QCOMPARE(selection(), std::vector<TControl*>{&form()});
    QCOMPARE(window_->selectionMemo()->toPlainText(), QStringLiteral("_Form: T_Form"));
    QCOMPARE(edit->text("Text"), std::string("Meier"));
    QVERIFY(check->boolean("Checked"));
    // All the changes made in test mode form one history step. Its undo restores the default text,
    // which equals the name, and the unchecked box. Because setClean was called earlier, the
    // document is unmodified again.
    QCOMPARE(window_->document().History().count(), steps + 1);
    act("itmWorkUndo")->trigger();
    QCOMPARE(edit->text("Text"), std::string("Edit1"));
    QVERIFY(!check->boolean("Checked"));
    QVERIFY(!window_->document().Modified());
  }

  // The button sits inside the group box and has an OnClick binding; the form has an OnCreate
  // binding.
  void aDeletedContainerTakesItsControlsAndBindingsAlong() {
    start();
    TControl* group = insert("cmdGroupBox", QPoint(20, 20));
    TControl* inner = insert("cmdButton", QPoint(40, 50));
    QCOMPARE(inner->Parent(), group);
    window_->document().SetComponentEvent(*inner, "OnClick", "TNotifyEvent", "Button1Click");
    window_->document().SetComponentEvent(form(), "OnCreate", "TNotifyEvent", "FormCreate");
    const std::string before = fileImage();
    QVERIFY(before.find("Button1.OnClick") != std::string::npos);
    surface().select(group);
    act("itmWorkDelete")->trigger();
    QVERIFY(!named("GroupBox1") && !named("Button1"));
    // Deleting the group box removes the inner button and its binding, so only the form's entry
    // remains in the event table.
    QCOMPARE(window_->document().Events().Count(), 1);
    const std::string after = fileImage();
    QVERIFY(after.find("Button1") == std::string::npos);
    QVERIFY(after.find("_Form.OnCreate") != std::string::npos);
    act("itmWorkUndo")->trigger();
    // Undo restores the file exactly and recreates the view for the inner control; redo gives the
    // post-delete file again.
    QCOMPARE(fileImage(), before);
    QVERIFY(fv()->viewOf(*inner));
    act("itmWorkRedo")->trigger();
    QCOMPARE(fileImage(), after);
  }

  // A reference to a control that leaves is emptied in the same step, or the
  // file would name a component that is no longer there; one held by a control
  // leaving with it stays, and undo gives every reference back.
  void aDeletedControlLeavesNoReferenceToItBehind() {
    // The group box holds edit and inside; outside is a form-level label.
    start();
    TControl* group = insert("cmdGroupBox", QPoint(20, 20));
    TControl* edit = insert("cmdEdit", QPoint(40, 50));
    TControl* inside = insert("cmdLabel", QPoint(40, 90));
    TControl* outside = insert("cmdLabel", QPoint(260, 250));
    QCOMPARE(edit->Parent(), group);
    QCOMPARE(inside->Parent(), group);
    QVERIFY(outside->Parent() == &form());
    inside->assign("FocusControl", std::string("Edit1"));
    // The reference is written as EDIT1. Clearing it on delete shows that references are matched
    // regardless of case.
    outside->assign("FocusControl", std::string("EDIT1"));
    form().assign("ActiveControl", std::string("Edit1"));
    const std::string before = fileImage();
    // Delete and cut run one after the other. Each is undone before the next, so both start from
    // the same file.
    for (const char* command : {"itmWorkDelete", "itmWorkCut"}) {
      surface().select(group);
      act(command)->trigger();
      const std::string after = fileImage();
      QVERIFY2(after.find("Edit1") == std::string::npos && after.find("EDIT1") == std::string::npos, command);
      QCOMPARE(outside->text("FocusControl"), std::string());
      QCOMPARE(form().text("ActiveControl"), std::string());
      // inside leaves with edit, so its reference stays in the removed subtree and comes back with
      // the undo.
      QCOMPARE(inside->text("FocusControl"), std::string("Edit1"));
      act("itmWorkUndo")->trigger();
      QCOMPARE(fileImage(), before);
      QCOMPARE(outside->text("FocusControl"), std::string("EDIT1"));
    }
  }

  // Each kind of edit: undone, the file written is the file before, byte for byte;
  // the modified mark follows the saved step.
  void undoOfEachEditGivesTheSavedFileBack_data() {
    QTest::addColumn<QString>("edit");
    for (const char* e : {"insert", "delete", "cut", "paste", "move", "resize", "align", "keyboard", "picture load",
                          "picture remove", "test mode"})
      QTest::newRow(e) << e;
  }
  // Three controls are set up. For picture remove, a picture is loaded before the save so that
  // there is one to remove.
  void undoOfEachEditGivesTheSavedFileBack() {
    QFETCH(QString, edit);
    start();
    TControl* button = insert("cmdButton", QPoint(40, 30));
    TControl* image = insert("cmdImage", QPoint(200, 100));
    insert("cmdEdit", QPoint(40, 100));
    std::string error;
    const std::string bmp =
        (fs::path(VN_DESIGNER_UI_TEST_DATA) / ".." / ".." / "document" / "data" / "tiny.bmp").string();
    if (edit == "picture remove") {
      surface().select(image);
      dialogs_->fileAnswers.push_back(bmp);
      act("popLoadImage")->trigger();
    }
    // Moving the button off the grid to (45,35) ensures that move, align and the arrow key each
    // produce a different file.
    button->SetBounds(45, 35, 75, 25);
    // The scripted file answer supplies the save path that SaveDocument(false) asks for.
    dialogs_->fileAnswers.push_back((dir_ / "a.vnf").string());
    QVERIFY(window_->SaveDocument(false));
    const std::string saved = slurp(dir_ / "a.vnf");
    QVERIFY(!window_->document().Modified());

    if (edit == "insert") {
      insert("cmdMemo", QPoint(300, 200));
    } else if (edit == "delete") {
      surface().select(button);
      act("itmWorkDelete")->trigger();
    } else if (edit == "cut") {
      surface().select(button);
      act("itmWorkCut")->trigger();
    } else if (edit == "paste") {
      surface().select(button);
      act("itmWorkCopy")->trigger();
      // Clearing the flag after the copy means the Modified check below must come from the paste
      // itself.
      window_->document().SetModified(false);
      act("itmWorkPaste")->trigger();
    } else if (edit == "move") {
      surface().select(button);
      // The press at (50,40) lies inside the button at (45,35); the drag moves it by (25,25).
      drag(fv(), QPoint(50, 40), QPoint(75, 65));
    } else if (edit == "resize") {
      surface().select(button);
      // The bottom-right handle of the 75×25 button at (45,35) is at (119,59).
      drag(fv(), QPoint(45 + 74, 35 + 24), QPoint(45 + 74 + 30, 35 + 24 + 30));
    } else if (edit == "align") {
      surface().select(button);
      act("popGridAlign")->trigger();
    } else if (edit == "keyboard") {
      surface().select(button);
      key(Qt::Key_Down, Qt::ControlModifier);
    } else if (edit == "picture load") {
      surface().select(image);
      dialogs_->fileAnswers.push_back(bmp);
      act("popLoadImage")->trigger();
    } else if (edit == "picture remove") {
      surface().select(image);
      act("popRemoveImage")->trigger();
    } else if (edit == "test mode") {
      // A single key typed in test mode becomes the edit, recorded on leaving test mode.
      act("itmScriptTest")->trigger();
      auto* line = static_cast<QLineEdit*>(widgetOf("Edit1"));
      line->setFocus();
      QTest::keyClicks(line, "x");
      act("itmScriptTest")->trigger();
    }
    QVERIFY(dialogs_->errors.empty());
    QVERIFY(window_->document().Modified());
    const std::string changed = fileImage();
    QVERIFY(changed != saved);
    QVERIFY(act("itmWorkUndo")->isEnabled());
    const std::size_t done = window_->document().History().index();
    // Ctrl+Z reaches the undo shortcut only while the design form window is active.
    fv()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fv()));
    QTest::keyClick(fv(), Qt::Key_Z, Qt::ControlModifier);
    // The undo moves the history index back by exactly one. Saving again writes the same bytes as
    // the first save.
    QCOMPARE(window_->document().History().index(), done - 1);
    QVERIFY(!window_->document().Modified());
    QVERIFY(window_->SaveDocument(false));
    QCOMPARE(slurp(dir_ / "a.vnf"), saved);
    // Ctrl+Y redoes the edit. After an undo, Ctrl+Shift+Z redoes it as well.
    QTest::keyClick(fv(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window_->document().Modified());
    QCOMPARE(fileImage(), changed);
    act("itmWorkUndo")->trigger();
    QTest::keyClick(fv(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fileImage(), changed);
  }

  // A picture is loaded from the test bitmap first, so there is a previous value to compare
  // against.
  void aPictureThatCannotBeLoadedIsNamedAndTheOldOneStays() {
    start();
    TControl* image = insert("cmdImage", QPoint(20, 20));
    const std::string bmp =
        (fs::path(VN_DESIGNER_UI_TEST_DATA) / ".." / ".." / "document" / "data" / "tiny.bmp").string();
    dialogs_->fileAnswers.push_back(bmp);
    act("popLoadImage")->trigger();
    const vn::PropertyValue loaded = image->value(image->property("Picture"));
    QVERIFY(std::holds_alternative<vn::Bytes>(loaded));
    // A file with text content is offered as the second picture.
    std::ofstream(dir_ / "broken.bmp") << "not a bitmap";
    dialogs_->fileAnswers.push_back((dir_ / "broken.bmp").string());
    act("popLoadImage")->trigger();
    // Both attempts open the file dialog with the same title. The one error names the broken
    // file's path, and the Picture value is still the one loaded first.
    QCOMPARE(dialogs_->fileDialogTitles, (std::vector<std::string>{"Bild laden", "Bild laden"}));
    QCOMPARE(dialogs_->errors.size(), 1u);
    QVERIFY(dialogs_->errors[0].find((dir_ / "broken.bmp").string()) != std::string::npos);
    QVERIFY(image->value(image->property("Picture")) == loaded);
  }

  // The undo and redo items are enabled only while the history has a step to undo or redo. Redo
  // has Ctrl+Y and Ctrl+Shift+Z as its shortcuts.
  void undoItemsFollowTheHistoryAndNewClearsIt() {
    start();
    QVERIFY(!act("itmWorkUndo")->isEnabled());
    QVERIFY(!act("itmWorkRedo")->isEnabled());
    QCOMPARE(act("itmWorkUndo")->text(), QString::fromUtf8("&R\xC3\xBC\x63kg\xC3\xA4ngig"));
    QCOMPARE(act("itmWorkRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    insert("cmdButton", QPoint(10, 10));
    QVERIFY(act("itmWorkUndo")->isEnabled());
    act("itmWorkUndo")->trigger();
    QVERIFY(!act("itmWorkUndo")->isEnabled());
    QVERIFY(act("itmWorkRedo")->isEnabled());
    act("itmWorkRedo")->trigger();
    // The redone insertion leaves the document modified, so New asks for confirmation. The
    // scripted No lets New continue, and the history is emptied.
    dialogs_->confirmAnswers.push_back(vn::UserDialogs::Answer::No);
    act("itmFileNew")->trigger();
    QVERIFY(!act("itmWorkUndo")->isEnabled());
    QVERIFY(!act("itmWorkRedo")->isEnabled());
    QCOMPARE(window_->document().History().count(), 0u);
  }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DesignSurfaceTest)
#include "DesignSurfaceTest.moc"
