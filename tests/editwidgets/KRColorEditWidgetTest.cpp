/*
 * Tests KRColorEditWidget, a combo box of colour swatches, by driving it with keys, clicks and
 * grabbed pixels and then reading back its list, its selection and its signals. The slots cover
 * the built-in entries and how they are painted, choosing by keyboard, and the "Weitere..." entry
 * that asks for a colour, either through an injected asker or through the platform QColorDialog.
 * They also cover the field colours for the required and focused states, Return and Escape as
 * focus keys, and views built from a TKRColorEditClass model through makeControlView after
 * registerEditViews. Colours travel as ints with red in the low byte, so Red 0x0000FF paints as
 * QColor(255, 0, 0).
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/editwidgets/KRColorEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/views/ViewFactory.h"
#include "tests/editwidgets/FocusWindow.h"

namespace vn {

namespace {
// These follow the same byte order as the widget: LightBlue 0xFFE0C0 reads back as QColor(0xC0,
// 0xE0, 0xFF), with its low byte as red and its high byte as blue.
constexpr std::int32_t Red = 0x0000FF, Orange = 0x0080FF, LightBlue = 0xFFE0C0;

// The colour of the closed field, left of the swatch.
QColor fieldColor(QComboBox& edit) {
  QStyleOptionComboBox option;
  option.initFrom(&edit);
  // Asks the widget's own style where the edit field lies, so the sample follows whatever look is
  // active, then reads one pixel in from the field's top-left corner to stay off the frame line.
  QRect field = edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &edit);
  return edit.grab().toImage().pixelColor(field.left() + 1, field.top() + 1);
}
}  // namespace

class KRColorEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  // With ctRGBHex each text spells out the three channels, and index 9 of the 18 built-in entries
  // is red. In the popup the swatch starts a few pixels in from the row's left edge, with a black
  // frame pixel just outside it.
  void theListShowsSwatchesWithTheirTexts() {
    KRColorEditWidget edit;
    edit.list().SetColorText(TColorText::ctRGBHex);
    edit.showList();
    QCOMPARE(edit.count(), 18);
    QCOMPARE(edit.itemText(9), QString("R:FF G:00 B:00"));
    edit.resize(200, 21);
    edit.show();
    edit.showPopup();
    QAbstractItemView* view = edit.view();
    QRect row = view->visualRect(edit.model()->index(9, 0));
    QImage image = view->viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(row.left() + 6, row.center().y()), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(row.left() + 3, row.center().y()), QColor(0, 0, 0));  // the frame
    edit.hidePopup();
  }

  void choosingByKeyboardSelectsTheColour() {
    KRColorEditWidget edit;
    // The spy is attached before the program calls setCurrentIndex(8), so a count of exactly one
    // shows that only the key press, and not the program's own change, emits selectionEdited.
    QSignalSpy edited(&edit, &KRColorEditWidget::selectionEdited);
    edit.show();
    edit.setFocus();
    edit.setCurrentIndex(8);
    // Index 8 is the entry just before red, so a single Down arrow lands on index 9.
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.list().Selection(), Red);
    QCOMPARE(edited.count(), 1);
  }

  // The asker stands in for the dialog: it receives the current colour as its preset and returns
  // either the chosen colour or nullopt to cancel. SetColorDialog adds "Weitere..." after the 18
  // built-in colours.
  void weitereAsksForAColourAndCancelRestoresThePreviousOne() {
    KRColorEditWidget edit;
    std::optional<std::int32_t> answer, preset;
    edit.setColorAsker([&](std::optional<std::int32_t> p) {
      preset = p;
      return answer;
    });
    edit.list().SetColorDialog(true);
    edit.showList();
    QCOMPARE(edit.itemText(18), QString("Weitere..."));
    edit.show();
    edit.setFocus();
    edit.setCurrentIndex(8);
    QTest::keyClick(&edit, Qt::Key_Down);  // red
    QTest::keyClick(&edit, Qt::Key_End);   // "Weitere...", cancelled
    // A cancel puts the index back on red, the colour that was chosen before End moved onto the
    // dialog entry.
    QCOMPARE(preset, std::optional<std::int32_t>(Red));
    QCOMPARE(edit.currentIndex(), 9);
    QCOMPARE(edit.list().Selection(), Red);
    // Accepting a colour adds it as a new entry at index 18 and selects it, which pushes
    // "Weitere..." down to 19.
    answer = Orange;
    QTest::keyClick(&edit, Qt::Key_End);
    QCOMPARE(edit.list().Selection(), Orange);
    QCOMPARE(edit.currentIndex(), 18);
    QCOMPARE(edit.itemText(19), QString("Weitere..."));
  }

  // The platform's colour dialog itself, in its own event loop.
  void weitereOpensTheColourDialogPresetToTheLastColour() {
    KRColorEditWidget edit;
    edit.list().SetColorDialog(true);
    edit.showList();
    edit.show();
    edit.setFocus();
    edit.setCurrentIndex(9);  // by the program, as a cell editor preloads it
    QCOMPARE(edit.list().Selection(), Red);
    QColor preset;
    // The dialog runs its own modal loop inside the End key press, so it can only be reached by a
    // zero-delay timer queued beforehand. The timer reads the preset, sets a new colour and
    // accepts.
    QTimer::singleShot(0, &edit, [&] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      preset = dialog->currentColor();
      dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
      dialog->accept();
    });
    QTest::keyClick(&edit, Qt::Key_End);  // "Weitere..."
    QCOMPARE(preset, QColor(255, 0, 0));
    // QColor(0x12, 0x34, 0x56) comes back as 0x563412, with red in the low byte, and the new
    // entry's text is that int in hex.
    QCOMPARE(edit.list().Selection(), 0x563412);
    QCOMPARE(edit.currentText(), QString("563412"));
    // The second time the dialog is rejected; the if keeps the timer harmless when no modal dialog
    // is open.
    QTimer::singleShot(0, &edit, [] {
      if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    QTest::keyClick(&edit, Qt::Key_End);
    QCOMPARE(edit.list().Selection(), 0x563412);
  }

  // SetCustomColors starts with an empty list, so Required shows yellow until there is text, and
  // the focus colour replaces it while the edit has focus.
  void requiredAndFocusColoursShowInTheField() {
    FocusWindow<KRColorEditWidget> w;
    KRColorEditWidget* edit = w.edit;
    QLineEdit* after = w.after;
    edit->list().SetCustomColors(true);
    edit->showList();  // nothing chosen: no text
    edit->decoration().SetRequired(true);
    edit->decoration().SetFocusedColor(LightBlue);
    // The focus is moved away first so that the first check sees the unfocused, required state.
    after->setFocus();
    QCOMPARE(fieldColor(*edit), QColor(255, 255, 0));
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(edit->hasFocus());
    QCOMPARE(fieldColor(*edit), QColor(0xC0, 0xE0, 0xFF));
    edit->list().SetSelection(Red);
    edit->showList();  // a text: the saved colour, not yellow
    // After a selection and a rebuilt list the field reads white, both while the edit is focused
    // and after the focus has left.
    QCOMPARE(fieldColor(*edit), QColor(255, 255, 255));
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    QCOMPARE(fieldColor(*edit), QColor(255, 255, 255));
  }

  // By default Return is swallowed and the focus stays. Once ksReturn and ksEscape are in the
  // keys, Return moves on to the next widget and Escape goes back to the previous one.
  void returnAndEscapeMoveTheFocusByKeysAndAreSwallowedOtherwise() {
    FocusWindow<KRColorEditWidget> w;
    w.tabIn();
    QVERIFY(w.edit->hasFocus());
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(w.edit->hasFocus());
    w.edit->decoration().SetKeys(ksReturn | ksEscape);
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(w.after->hasFocus());
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    QVERIFY(w.before->hasFocus());
  }

  // Color, FirstCharUpperCase and FocusedColor on the model reach the widget's decoration. Color
  // 0xFFFF00 shows as QColor(0, 255, 255) in the unfocused field, which is sampled without ever
  // showing the window. A later assign of Required also reaches the live widget.
  void theViewAppliesTheDecoration() {
    registerEditViews();
    auto object = TKRColorEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Color", std::int64_t{0xFFFF00});  // aqua
    model->assign("FirstCharUpperCase", true);
    model->assign("FocusedColor", std::int64_t{LightBlue});
    model->assign("Selection", std::int64_t{Red});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRColorEditWidget*>(view->widget());
    QVERIFY(edit);
    QVERIFY(edit->decoration().firstCharUpperCase());
    QCOMPARE(edit->decoration().focusedColor(), LightBlue);
    QCOMPARE(fieldColor(*edit), QColor(0, 255, 255));
    model->assign("Required", true);
    QVERIFY(edit->decoration().required());
  }

  // ItemHeight 40 makes each popup row 40 pixels high. A value of 2 is below a line of text, so
  // the row becomes the font's line height plus 2 instead.
  void itemHeightSizesTheListsItemsButNeverBelowALineOfTheFont() {
    registerEditViews();
    auto object = TKRColorEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("ItemHeight", std::int64_t{40});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRColorEditWidget*>(view->widget());
    QVERIFY(edit);
    window.show();
    edit->showPopup();
    QCOMPARE(edit->view()->visualRect(edit->model()->index(0, 0)).height(), 40);
    edit->hidePopup();
    model->assign("ItemHeight", std::int64_t{2});
    edit->showPopup();
    QCOMPARE(edit->view()->visualRect(edit->model()->index(0, 0)).height(), edit->fontMetrics().height() + 2);
    edit->hidePopup();
  }

  // With CustomColors the list starts with only the selected colour, shown in hex. Assigning a
  // second Selection adds a second entry instead of replacing the first. Up then goes back to
  // orange, and that keyboard choice is written into the model's Selection.
  void theViewWritesTheSelectionBack() {
    registerEditViews();
    auto object = TKRColorEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("CustomColors", true);
    model->assign("Selection", std::int64_t{Orange});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRColorEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->count(), 1);
    QCOMPARE(edit->itemText(0), QString("0080FF"));
    model->assign("Selection", std::int64_t{Red});
    QCOMPARE(edit->count(), 2);
    window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(model->ordinal("Selection"), Orange);
  }
};

}  // namespace vn

// QTEST_MAIN provides a main that creates the QApplication these widgets need. The moc include
// compiles the Q_OBJECT code for the test class defined in this source.
QTEST_MAIN(vn::KRColorEditWidgetTest)
#include "KRColorEditWidgetTest.moc"
