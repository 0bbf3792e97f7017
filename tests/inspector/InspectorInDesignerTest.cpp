// The inspector in the designer's main window: what it edits reaches the
// document, the design form and the history.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "designer/document/BitmapPicture.h"
#include "designer/ui/ControlPalette.h"
#include "designer/ui/TfrmMain.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/FormView.h"
#include "tests/designer_ui/MainWindowTestBase.h"

using vn::TControl;
using vn::TfrmMain;
namespace fs = std::filesystem;

namespace {

// The test data directory, which holds tiny.bmp, is given by the build as VN_INSPECTOR_TEST_DATA.
const fs::path dataDir = VN_INSPECTOR_TEST_DATA;

// Reads the whole file in binary; a file that cannot be opened gives empty Bytes, because the
// stream ends at once.
vn::Bytes fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return vn::Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Drives the real main window: helpers insert controls from the palette, open and fill the
// inspector's editors, and drag on the design form. The tests then check the document, the form
// widgets and the undo history.
class InspectorInDesignerTest : public vn::test::MainWindowTestBase {
  Q_OBJECT

  vn::PropertyInspector& inspector() { return *window_->properties(); }

  // The new control is found by its expected name, so a click that inserts nothing yields null,
  // which callers check with QVERIFY.
  TControl* insert(const char* tool, QPoint at, const char* name) {
    window_->palette()->pressTool(tool);
    QTest::mouseClick(window_->designForm(), Qt::LeftButton, {}, at);
    return static_cast<TControl*>(window_->document().DesignForm()->FindComponent(name));
  }

  // Clicks the value cell of the row, which opens its editor.
  void openEditor(const char* path) {
    QTreeWidgetItem* row = inspector().itemOf(path);
    QVERIFY(row);
    // Ancestors are expanded first, because a row under a collapsed parent has no visible
    // rectangle to click.
    for (QTreeWidgetItem* p = row->parent(); p; p = p->parent()) p->setExpanded(true);
    inspector().scrollToItem(row);
    QRect cell = inspector().visualItemRect(row);
    // Moving the left edge to column 1 aims the click at the value cell rather than the name.
    cell.setLeft(inspector().columnViewportPosition(1));
    QTest::mouseClick(inspector().viewport(), Qt::LeftButton, {}, cell.center());
  }

  // The visible button of that name in the open editor.
  QPushButton* editorButton(const char* name) {
    // Only a visible button counts, because other editors' buttons of the same name may remain in
    // the viewport hidden.
    for (QPushButton* button : inspector().viewport()->findChildren<QPushButton*>(name))
      if (button->isVisible()) return button;
    return nullptr;
  }

  QString shown(const char* path) { return inspector().itemOf(path)->text(1); }

  // Types the text into the row's line edit and ends with Return.
  void typeInto(const char* path, const QString& text) {
    openEditor(path);
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : inspector().viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    QVERIFY(edit);
    // Ctrl+A selects the old value so the typed text replaces it rather than joining it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  void drag(QPoint from, QPoint to) {
    QWidget* form = window_->designForm();
    QTest::mousePress(form, Qt::LeftButton, {}, from);
    // A move halfway before the final one lets the form see a real drag before the release.
    QTest::mouseMove(form, (from + to) / 2);
    QTest::mouseMove(form, to);
    QTest::mouseRelease(form, Qt::LeftButton, {}, to);
  }

 private slots:
  // Each test gets a fresh main window, set up before it and torn down after it.
  void init() { setUpWindowTest(); }
  void cleanup() { tearDownWindowTest(); }

  // A button placed at (40, 30) shows Left 40. Dragging by (60, 50) snaps to the grid of 10,
  // giving Left 100 and Top 80. Values typed in the inspector move and resize the widget. Ctrl+Z
  // undoes only the last step, the width, back to 75, while Left stays 123.
  void theInspectorAndTheDesignFormFollowEachOther() {
    TfrmMain& w = start();
    TControl* button = insert("cmdButton", {40, 30}, "Button1");
    QVERIFY(button);
    QCOMPARE(shown("Left"), QStringLiteral("40"));
    drag({45, 35}, {45 + 60, 35 + 50});  // onto the grid of 10
    QCOMPARE(button->Left(), 100);
    QTRY_COMPARE(shown("Left"), QStringLiteral("100"));
    QCOMPARE(shown("Top"), QStringLiteral("80"));

    typeInto("Left", "123");
    QTRY_COMPARE(w.designForm()->widgetOf(*button)->x(), 123);
    typeInto("Width", "99");
    QTRY_COMPARE(w.designForm()->widgetOf(*button)->width(), 99);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);  // the Edit menu's undo
    QTRY_COMPARE(w.designForm()->widgetOf(*button)->width(), 75);
    QTRY_COMPARE(shown("Width"), QStringLiteral("75"));
    QCOMPARE(button->Left(), 123);
  }

  // With two controls selected, Left is shown because both are 40, but Top is empty because 30
  // differs from 100. Rows that only one of them has are not shown. One typed Top changes both,
  // marks the document modified and adds exactly one history step; a single undo restores both
  // Tops and empties the cell again.
  void severalSelectedTakeOneValueAndADifferingOneShowsEmpty() {
    TfrmMain& w = start();
    TControl* button = insert("cmdButton", {40, 30}, "Button1");
    TControl* edit = insert("cmdEdit", {40, 100}, "Edit1");
    QVERIFY(button && edit);
    w.designer().setSelection({button, edit});
    QCOMPARE(shown("Left"), QStringLiteral("40"));
    QCOMPARE(shown("Top"), QString());
    QVERIFY(!inspector().itemOf("Caption"));  // the edit has none
    QVERIFY(!inspector().itemOf("Text"));     // the button has none
    w.document().SetModified(false);
    const std::size_t steps = w.document().History().count();
    typeInto("Top", "200");
    QTRY_COMPARE(edit->Top(), 200);
    QCOMPARE(button->Top(), 200);
    QTRY_COMPARE(shown("Top"), QStringLiteral("200"));
    QVERIFY(w.document().Modified());
    QCOMPARE(w.document().History().count(), steps + 1);
    w.action("itmWorkUndo")->trigger();
    QCOMPARE(button->Top(), 30);
    QCOMPARE(edit->Top(), 100);
    QTRY_COMPARE(shown("Top"), QString());
  }

  // Renaming Edit1 also renames the label's FocusControl reference and the OnChange binding, and
  // both show in the saved file image with CRLF line ends. One undo reverts the name and the
  // reference together.
  void aRenamedControlKeepsItsBindingsAndReferences() {
    TfrmMain& w = start();
    TControl* edit = insert("cmdEdit", {40, 30}, "Edit1");
    TControl* label = insert("cmdLabel", {40, 80}, "Label1");
    QVERIFY(edit && label);
    label->assign("FocusControl", std::string("Edit1"));
    w.document().SetComponentEvent(*edit, "OnChange", "TNotifyEvent", "NameChanged");
    w.designer().select(edit);
    typeInto("Name", "edtName");
    QTRY_COMPARE(edit->Name(), std::string("edtName"));
    QCOMPARE(label->text("FocusControl"), std::string("edtName"));
    const std::string image = w.document().BuildFileImage().value();
    QVERIFY(image.find("FocusControl = edtName\r\n") != std::string::npos);
    QVERIFY(image.find("  edtName.OnChange = 'NameChanged' (TNotifyEvent)\r\n") != std::string::npos);
    w.action("itmWorkUndo")->trigger();
    QCOMPARE(edit->Name(), std::string("Edit1"));
    QCOMPARE(label->text("FocusControl"), std::string("Edit1"));
  }

  // The file dialog is answered from fileAnswers, and its title is recorded. Loading tiny.bmp
  // stores the converted picture data as one history step and shows "(TBitmap)". Redo restores it
  // so the clear button has something to remove, which adds a second step that undo reverses
  // again.
  void aPictureIsLoadedThroughThePictureDialogAsOneStep() {
    TfrmMain& w = start();
    TControl* image = insert("cmdImage", {40, 30}, "Image1");
    QVERIFY(image);
    QCOMPARE(shown("Picture"), QStringLiteral("(Leer)"));
    w.document().SetModified(false);
    const std::size_t steps = w.document().History().count();
    dialogs_->fileAnswers.push_back((dataDir / "tiny.bmp").string());
    openEditor("Picture");
    QPushButton* load = editorButton("dialogButton");
    QVERIFY(load);
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_COMPARE(image->bytes("Picture"), vn::pictureDataFromBitmap(fileBytes(dataDir / "tiny.bmp")));
    QCOMPARE(dialogs_->fileDialogTitles, std::vector<std::string>{"Bild laden"});
    QTRY_COMPARE(shown("Picture"), QStringLiteral("(TBitmap)"));
    QVERIFY(w.document().Modified());
    QCOMPARE(w.document().History().count(), steps + 1);
    w.action("itmWorkUndo")->trigger();
    QVERIFY(image->bytes("Picture").empty());
    w.action("itmWorkRedo")->trigger();

    openEditor("Picture");
    QPushButton* clear = editorButton("clearButton");
    QVERIFY(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    QTRY_VERIFY(image->bytes("Picture").empty());
    QCOMPARE(w.document().History().count(), steps + 2);
    w.action("itmWorkUndo")->trigger();
    QVERIFY(!image->bytes("Picture").empty());
  }

  void aFileThatIsNoPictureIsNamedAndTheOldPictureStays_data() {
    // An empty content means no file is written, so the dialog answers with a path that does not
    // exist.
    QTest::addColumn<QByteArray>("content");  // empty: the file is missing
    QTest::newRow("not a bitmap") << QByteArray("GIF89a, not a bitmap");
    QTest::newRow("missing") << QByteArray();
  }

  void aFileThatIsNoPictureIsNamedAndTheOldPictureStays() {
    QFETCH(QByteArray, content);
    TfrmMain& w = start();
    TControl* image = insert("cmdImage", {40, 30}, "Image1");
    QVERIFY(image);
    image->assign("Picture", vn::pictureDataFromBitmap(fileBytes(dataDir / "tiny.bmp")));
    const vn::Bytes before = image->bytes("Picture");
    const std::size_t steps = w.document().History().count();
    // Non-ASCII bytes in the file name check that the error message carries the path converted
    // with toCp1252.
    const fs::path bad = dir_ / "Bild \xC3\xBC.bmp";
    if (!content.isEmpty()) std::ofstream(bad, std::ios::binary) << content.toStdString();
    dialogs_->fileAnswers.push_back(bad.string());
    openEditor("Picture");
    QPushButton* load = editorButton("dialogButton");
    QVERIFY(load);
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_COMPARE(dialogs_->errors.size(), std::size_t{1});
    // Only the prefix up to the colon is compared, since the reason that follows depends on the
    // failure. The picture and the history count must be unchanged.
    const std::string named =
        "Die Datei " + vn::toCp1252(QString::fromStdString(bad.string())) + " ist kein lesbares Bild: ";
    QCOMPARE(dialogs_->errors.front().substr(0, named.size()), named);
    QCOMPARE(image->bytes("Picture"), before);
    QCOMPARE(w.document().History().count(), steps);
  }
};

// QTEST_MAIN runs each private slot as a test, with init and cleanup around each one; the moc
// include supplies the Q_OBJECT code for this file.
QTEST_MAIN(InspectorInDesignerTest)
#include "InspectorInDesignerTest.moc"
