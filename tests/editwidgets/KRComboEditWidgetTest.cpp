/*
 * Tests KRComboEditWidget, a combo box with the shared edit decoration, by typing into it,
 * grabbing its pixels and reading back its text, palette and model. It covers Return with the list
 * closed and open, focus keys and first-letter upper case, the required and focus colours on the
 * inner line edit, and the underline and flat edit styles under Qt's fusion and windows looks. It
 * also covers auto-select and views built from a TKRComboEditClass model. Window supplies a
 * focused combo with three items and no current item, followed by a line edit that can take the
 * focus. StyledCombo pairs the combo with a look it owns, and comboModel registers the views and
 * builds a model from items and a style ordinal.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ViewFactory.h"

namespace vn {

namespace {
struct Window {
  QWidget window;
  KRComboEditWidget* combo = new KRComboEditWidget(&window);
  QLineEdit* after = new QLineEdit(&window);
  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(after);
    combo->addItems({"Button1Click", "FormShow", "FormClose"});
    // Index -1 leaves the edit text empty, so typed text starts from nothing and the tests can
    // count the items exactly.
    combo->setCurrentIndex(-1);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
  }
};
// A 120 x 21 combo edit in one of Qt's looks and one of the edit styles.
struct StyledCombo {
  // Declared before combo so that it is destroyed after it: setStyle only points the widget at the
  // style and does not own it.
  std::unique_ptr<QStyle> look;
  KRComboEditWidget combo;
  StyledCombo(const QString& style, TEditStyle editStyle) : look(QStyleFactory::create(style)) {
    combo.setStyle(look.get());
    combo.resize(120, 21);
    combo.setEditStyle(editStyle);
  }
};

// The required and focus colours are read from the palette of the inner line edit, not from the
// combo's own palette.
QColor base(const QComboBox& c) { return c.lineEdit()->palette().color(QPalette::Base); }

// A TKRComboEdit model with these items in this style.
std::unique_ptr<TControl> comboModel(const StringList& items, std::int64_t style) {
  registerEditViews();
  auto object = TKRComboEditClass().create();
  std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
  model->assign("Items", items);
  model->assign("Style", style);
  return model;
}
}  // namespace

class KRComboEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  // Unlike a plain QComboBox, whose default insert policy would add the typed text as a fourth
  // item, Return here adds nothing and keeps the focus.
  void returnWithTheListClosedDoesNothing() {
    Window w;
    QTest::keyClicks(w.combo, "Neu");
    QTest::keyClick(w.combo, Qt::Key_Return);
    QCOMPARE(w.combo->count(), 3);
    QCOMPARE(w.combo->currentText(), QString("Neu"));
    QVERIFY(w.combo->hasFocus());
  }

  // Return in the open list picks the list's current row and hides the popup.
  void returnWithTheListOpenClosesItAndSelects() {
    Window w;
    w.combo->showPopup();
    QAbstractItemView* list = w.combo->view();
    list->setCurrentIndex(w.combo->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w.combo->currentText(), QString("FormShow"));
    QVERIFY(!list->isVisible());
  }

  // The typed "neu" appears as "Neu", and with ksReturn in the keys, Return hands the focus to the
  // next widget.
  void returnInKeysMovesTheFocusOnAndFirstCharacterIsUpperCase() {
    Window w;
    w.combo->decoration().SetKeys(ksReturn);
    w.combo->decoration().SetFirstCharUpperCase(true);
    QTest::keyClicks(w.combo, "neu");
    QCOMPARE(w.combo->currentText(), QString("Neu"));
    QTest::keyClick(w.combo, Qt::Key_Return);
    QVERIFY(w.after->hasFocus());
  }

  // Required shows yellow while the text is empty and unfocused. FocusedColor 0xFFE0C0 shows as
  // QColor(0xC0, 0xE0, 0xFF) while focused. Once any text is typed, the base is white even though
  // the edit still has focus.
  void requiredAndFocusColours() {
    Window w;
    w.after->setFocus();
    w.combo->decoration().SetRequired(true);
    QCOMPARE(base(*w.combo), QColor(255, 255, 0));
    w.combo->decoration().SetFocusedColor(0xFFE0C0);
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.combo->hasFocus());
    QCOMPARE(base(*w.combo), QColor(0xC0, 0xE0, 0xFF));
    QTest::keyClicks(w.combo, "x");
    QCOMPARE(base(*w.combo), QColor(255, 255, 255));
  }

  // Each row names a look for QStyleFactory; the flat-style test reuses these same rows.
  void underlineStyleDrawsBothLinesAcrossTheWholeWidth_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";  // its text part reaches the bottom edge
  }

  // Both lines run under the text part and the drop button alike, also while typing.
  void underlineStyleDrawsBothLinesAcrossTheWholeWidth() {
    QFETCH(QString, style);
    StyledCombo styled(style, TEditStyle::esUnderline);
    KRComboEditWidget& combo = styled.combo;
    combo.decoration().SetLineStyle(TBevelStyle::bsLowered);
    combo.show();
    combo.activateWindow();
    // The window has to be active so that setFocus takes effect and the typed keys reach the edit.
    QVERIFY(QTest::qWaitForWindowActive(&combo));
    combo.setFocus();
    QTest::keyClicks(&combo, "Montag");
    QImage image = combo.grab().toImage();
    // At 120 x 21 pixels, rows 19 and 20 are the two bottom lines. x 117 falls under the drop
    // button, while x 2 and x 40 fall under the text part.
    for (int x : {2, 40, 117}) {
      QCOMPARE(image.pixelColor(x, 19), toQColor(DecorationBtnShadowColor));
      QCOMPARE(image.pixelColor(x, 20), toQColor(DecorationBtnHighlightColor));
    }
    // bsRaised swaps the two lines, putting the highlight above the shadow.
    combo.decoration().SetLineStyle(TBevelStyle::bsRaised);
    image = combo.grab().toImage();
    QCOMPARE(image.pixelColor(40, 19), toQColor(DecorationBtnHighlightColor));
    QCOMPARE(image.pixelColor(40, 20), toQColor(DecorationBtnShadowColor));
  }

  void flatStyleDrawsOneLineAroundWithoutThePlatformsFrame_data() {
    underlineStyleDrawsBothLinesAcrossTheWholeWidth_data();
  }

  // esCtl2D turns off the platform frame and draws a single frame-coloured line on every edge: the
  // left and right columns at 0 and 119, and the top and bottom rows at 0 and 20. Switching to
  // esCtl3D brings the frame back.
  void flatStyleDrawsOneLineAroundWithoutThePlatformsFrame() {
    QFETCH(QString, style);
    StyledCombo styled(style, TEditStyle::esCtl2D);
    KRComboEditWidget& combo = styled.combo;
    QVERIFY(!combo.hasFrame());
    combo.setEditText("Montag");
    combo.show();
    QImage image = combo.grab().toImage();
    const QColor frame = toQColor(-16777210);  // clWindowFrame
    for (QPoint at : {QPoint(0, 10), QPoint(119, 10), QPoint(40, 0), QPoint(40, 20)})
      QCOMPARE(image.pixelColor(at), frame);
    combo.setEditStyle(TEditStyle::esCtl3D);
    QVERIFY(combo.hasFrame());
  }

  // Entering by Shift+Tab selects the whole text. After setAutoSelect(false), the same keyboard
  // entry leaves nothing selected.
  void autoSelectSelectsTheTextOnEnteringByKeyboardOnly() {
    Window w;
    w.combo->setEditText("FormShow");
    w.after->setFocus();
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.combo->lineEdit()->selectedText(), QString("FormShow"));
    w.combo->setAutoSelect(false);
    w.after->setFocus();
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.combo->hasFocus());
    QVERIFY(!w.combo->lineEdit()->hasSelectedText());
  }

  // The model's Items and Text fill the widget. Each typed character is then written back to the
  // model's Text as the text stands.
  void theViewShowsItemsAndWritesTextBack() {
    registerEditViews();
    auto object = TKRComboEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Items", StringList{"Button1Click", "FormShow"});
    model->assign("Text", std::string("FormShow"));
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* combo = qobject_cast<KRComboEditWidget*>(view->widget());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QString("FormShow"));
    window.show();
    combo->setFocus();
    // Selecting everything first makes the typed characters replace "FormShow" instead of being
    // added to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "Neu");
    QCOMPARE(model->text("Text"), std::string("Neu"));
  }

  // Sorted moves "Dienstag" to the front, and csDropDownList makes the combo pick-only. Required
  // colours the field until something is picked. Down then picks index 0 and writes both ItemIndex
  // and Text back. Switching Style to csDropDown while the widget is live makes it editable again,
  // and typed text reaches Text.
  void theListStylesPickOnlyAndSortedSortsTheList() {
    registerEditViews();
    auto object = TKRComboEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Items", StringList{"Mittwoch", "Dienstag", "Montag"});
    model->assign("Sorted", true);
    model->assign("Style", std::int64_t{ordinals::csDropDownList});
    model->assign("Required", true);
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* combo = qobject_cast<KRComboEditWidget*>(view->widget());
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->itemText(0), QString("Dienstag"));
    QCOMPARE(combo->shownColor(), DecorationRequiredColor);  // nothing picked yet
    window.show();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(model->ordinal("ItemIndex"), 0);
    QCOMPARE(model->text("Text"), std::string("Dienstag"));
    QCOMPARE(combo->shownColor(), DecorationWindowColor);
    model->assign("Style", std::int64_t{ordinals::csDropDown});
    QVERIFY(combo->isEditable());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "Neu");
    QCOMPARE(model->text("Text"), std::string("Neu"));
  }

  // In a pick-only list, assigning Text selects the item that matches while ignoring case, and
  // both shows and writes back the item's own spelling. Unknown or empty text selects nothing and
  // reads back as "". QTRY_COMPARE keeps processing events until ItemIndex matches.
  void aListToPickFromSelectsTheItemTheProgramNamesByText() {
    auto model = comboModel({"Montag", "Dienstag", "Mittwoch"}, ordinals::csDropDownList);
    model->assign("Text", std::string("Dienstag"));
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* combo = qobject_cast<KRComboEditWidget*>(view->widget());
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 1);
    QTRY_COMPARE(model->ordinal("ItemIndex"), 1);
    struct Case {
      const char* assigned;
      int index;
      const char* shown;
    };
    for (auto [assigned, index, shown] :
         {Case{"MITTWOCH", 2, "Mittwoch"}, Case{"Sonntag", -1, ""}, Case{"montag", 0, "Montag"}, Case{"", -1, ""}}) {
      model->assign("Text", std::string(assigned));
      QCOMPARE(combo->currentIndex(), index);
      QCOMPARE(combo->currentText(), QString(shown));
      QTRY_COMPARE(model->ordinal("ItemIndex"), index);
      QCOMPARE(model->text("Text"), std::string(shown));
    }
    // An index read with the text wins over it.
    model->assign("ItemIndex", std::int64_t{0});
    model->assign("Text", std::string("Mittwoch"));
    // A new view reads both properties at creation, so index 0 gives "Montag" even though Text
    // names the third item.
    auto again = makeControlView(*model, &window);
    QCOMPARE(qobject_cast<KRComboEditWidget*>(again->widget())->currentText(), QString("Montag"));
  }

  void itemHeightSizesTheItemsOfTheOwnerDrawnStylesOnly_data() {
    QTest::addColumn<qint64>("style");
    QTest::addColumn<bool>("ownerDrawn");
    QTest::newRow("csDropDown") << qint64{ordinals::csDropDown} << false;
    QTest::newRow("csDropDownList") << qint64{ordinals::csDropDownList} << false;
    QTest::newRow("csOwnerDrawFixed") << qint64{ordinals::csOwnerDrawFixed} << true;
    QTest::newRow("csOwnerDrawVariable") << qint64{ordinals::csOwnerDrawVariable} << true;
  }

  // For each style the test compares row 1's height with ItemHeight. The comparison is expected to
  // be true only for the owner-drawn styles, since the others keep the look's own height. A later
  // change of ItemHeight reaches the live widget.
  void itemHeightSizesTheItemsOfTheOwnerDrawnStylesOnly() {
    QFETCH(qint64, style);
    QFETCH(bool, ownerDrawn);
    auto model = comboModel({"Montag", "Dienstag"}, style);
    model->assign("ItemHeight", std::int64_t{37});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* combo = qobject_cast<KRComboEditWidget*>(view->widget());
    QVERIFY(combo);
    window.show();
    // The popup is opened and closed for each reading, so every measurement uses rows laid out
    // after the latest assignment.
    auto shownHeight = [combo] {
      combo->showPopup();
      int height = combo->view()->visualRect(combo->model()->index(1, 0)).height();
      combo->hidePopup();
      return height;
    };
    QCOMPARE(shownHeight() == 37, ownerDrawn);
    model->assign("ItemHeight", std::int64_t{25});
    QCOMPARE(shownHeight() == 25, ownerDrawn);
    // Back to a style the look draws: the look's own height again.
    model->assign("Style", std::int64_t{ordinals::csDropDown});
    QVERIFY(shownHeight() != 25);
  }
};

}  // namespace vn

// QTEST_MAIN creates the application object that the widgets need, and the moc include builds this
// file's Q_OBJECT class.
QTEST_MAIN(vn::KRComboEditWidgetTest)
#include "KRComboEditWidgetTest.moc"
