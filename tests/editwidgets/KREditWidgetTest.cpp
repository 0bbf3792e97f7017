/*
 * Exercises the decorated edit widgets through real key and mouse events. KREditWidget's
 * decoration drives the background colour for required and focused states, the Return and Escape
 * keys, upper-casing of the first character and the underline style. KRButtonEditWidget adds one
 * or two glyph buttons at the right edge, with their own keys and click signals. The last test
 * builds a widget from a TControl model through makeControlView and checks that values flow both
 * ways. FocusWindow supplies before and after neighbours plus tabIn and tabOut, so the tests can
 * see where the focus lands.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "platform/classes/PropertyBuilders.h"
#include "platform/editwidgets/EditGlyphs.h"
#include "platform/editwidgets/KRButtonEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ViewFactory.h"
#include "tests/editwidgets/FocusWindow.h"

namespace vn {

namespace {
// Focused colour in the integer form the decoration takes; the tests compare it through toQColor
// rather than against a literal QColor.
constexpr std::int32_t LightBlue = 0xFFE0C0;

template <typename Edit>
using Window = FocusWindow<Edit>;

// The palette's Base role is where the decoration shows its required and focused colours, so every
// colour check reads it.
QColor base(const QWidget& w) { return w.palette().color(QPalette::Base); }
}  // namespace

class KREditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  // Registers the pointer type so QSignalSpy can record the QToolButton* that the click signals
  // carry, and value<QToolButton*>() can unpack it later.
  void initTestCase() { qRegisterMetaType<QToolButton*>(); }

  // The required colour depends only on whether the text is empty, not on focus: yellow while
  // empty, white after one typed character, and yellow again once Backspace empties it, even after
  // the focus leaves.
  void requiredFieldIsYellowUntilTypedAndAgainWhenEmptied() {
    Window<KREditWidget> w;
    w.edit->decoration().SetRequired(true);
    QCOMPARE(base(*w.edit), QColor(255, 255, 0));
    w.tabIn();
    QTest::keyClick(w.edit, Qt::Key_X);
    QCOMPARE(base(*w.edit), QColor(255, 255, 255));
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QCOMPARE(base(*w.edit), QColor(255, 255, 0));
    w.tabOut();
    QCOMPARE(base(*w.edit), QColor(255, 255, 0));
  }

  // The focused colour replaces the background only while the widget has the focus. Tabbing out
  // restores white, and focusing by mouse click brings the focused colour back just as tabbing in
  // does.
  void focusColourWhileFocusedThenTheSavedColour() {
    Window<KREditWidget> w;
    w.edit->decoration().SetFocusedColor(LightBlue);
    w.tabIn();
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(base(*w.edit), toQColor(LightBlue));
    w.tabOut();
    QCOMPARE(base(*w.edit), QColor(255, 255, 255));
    QTest::mouseClick(w.edit, Qt::LeftButton);
    QCOMPARE(base(*w.edit), toQColor(LightBlue));
  }

  // With both keys in the set, Return moves the focus forward to the after widget and Escape moves
  // it back to the before widget. Shift+Tab between them returns the focus to the edit.
  void returnAndEscapeMoveTheFocusWhenInKeys() {
    Window<KREditWidget> w;
    w.edit->decoration().SetKeys(ksReturn | ksEscape);
    w.tabIn();
    QTest::keyClick(w.edit, Qt::Key_Return);
    QVERIFY(w.after->hasFocus());
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(w.edit->hasFocus());
    QTest::keyClick(w.edit, Qt::Key_Escape);
    QVERIFY(w.before->hasFocus());
  }

  // Alignment value 1 maps to Qt::AlignRight. With no keys set, Return neither adds a character to
  // "ab" nor moves the focus.
  void returnWithoutKeysInsertsNothingAndKeepsTheFocus() {
    Window<KREditWidget> w;
    w.edit->setTextAlignment(1);
    QCOMPARE(w.edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    w.tabIn();
    QTest::keyClicks(w.edit, "ab");
    QTest::keyClick(w.edit, Qt::Key_Return);
    QCOMPARE(w.edit->QLineEdit::text(), QString("ab"));
    QVERIFY(w.edit->hasFocus());
  }

  // Upper-casing applies only while the text is empty, so typing "abc" gives "Abc". Once "x" is
  // present and the cursor is at its end, a typed "y" stays lower case.
  void firstCharacterUpperCaseOnlyInAnEmptyEdit() {
    Window<KREditWidget> w;
    w.edit->decoration().SetFirstCharUpperCase(true);
    w.tabIn();
    QTest::keyClicks(w.edit, "abc");
    QCOMPARE(w.edit->QLineEdit::text(), QString("Abc"));
    w.edit->setText("x");
    w.edit->end(false);
    QTest::keyClicks(w.edit, "y");
    QCOMPARE(w.edit->QLineEdit::text(), QString("xy"));
  }

  // At height 21 the underline takes the last two rows: row 19 is drawn in the shadow colour and
  // row 20 in the highlight colour, because the lowered style puts the shadow above the highlight.
  // The frame is off in this style and returns with esCtl3D.
  void underlineStyleDrawsShadowOverHighlightWithoutFrame() {
    KREditWidget edit;
    edit.resize(80, 21);
    edit.setEditStyle(TEditStyle::esUnderline);
    edit.decoration().SetLineStyle(TBevelStyle::bsLowered);
    QVERIFY(!edit.hasFrame());
    QImage image = edit.grab().toImage();
    QCOMPARE(image.pixelColor(40, 19), toQColor(DecorationBtnShadowColor));
    QCOMPARE(image.pixelColor(40, 20), toQColor(DecorationBtnHighlightColor));
    edit.setEditStyle(TEditStyle::esCtl3D);
    QVERIFY(edit.hasFrame());
    QCOMPARE(base(edit), QColor(255, 255, 255));
  }

  // Worked numbers: in a 60-wide edit the 20-wide button starts at x = 40, and the right text
  // margin of 20 keeps text off it. The second button takes the right-most slot, pushes button1 to
  // x = 20 and doubles the margin to 40.
  void buttonsSitInsideTheRightEdgeAndTheTextStopsBeforeThem() {
    KRButtonEditWidget edit;
    edit.resize(60, 21);
    edit.show();
    QCOMPARE(edit.button1()->geometry(), QRect(40, 0, 20, 21));
    QCOMPARE(edit.textMargins().right(), 20);
    edit.setSecondButton(true);
    QCOMPARE(edit.button2()->geometry(), QRect(40, 0, 20, 21));
    QCOMPARE(edit.button1()->geometry(), QRect(20, 0, 20, 21));
    QCOMPARE(edit.textMargins().right(), 40);
    edit.setSecondButton(false);
    QVERIFY(edit.button2()->isHidden());
  }

  // Ctrl+Shift+Return clicks the first button while only one is shown, and the second once it is
  // shown. Ctrl+Return alone stays with the first button. A mouse click passes the button itself
  // as the signal's argument.
  void ctrlReturnClicksTheFirstButtonOrWithShiftTheSecond() {
    Window<KRButtonEditWidget> w;
    QSignalSpy one(w.edit, &KRButtonEditWidget::button1Clicked), two(w.edit, &KRButtonEditWidget::button2Clicked);
    w.tabIn();
    QTest::keyClick(w.edit, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(one.count(), 1);
    w.edit->setSecondButton(true);
    QTest::keyClick(w.edit, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(two.count(), 1);
    QTest::keyClick(w.edit, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(one.count(), 2);
    QTest::mouseClick(w.edit->button2(), Qt::LeftButton);
    QCOMPARE(two.count(), 2);
    QCOMPARE(two.last().at(0).value<QToolButton*>(), w.edit->button2());
  }

  // buttonClicking is true only while the click handler runs. The change that setText makes inside
  // the handler is reported after "handler done", not during it. A second click that sets the same
  // text adds no "changed" at all, so the count stays at 2.
  void aClickHandlerThatChangesTheTextFiresTheChangeAfterItReturns() {
    Window<KRButtonEditWidget> w;
    QStringList events;
    connect(w.edit, &KRButtonEditWidget::button1Clicked, this, [&] {
      QVERIFY(w.edit->buttonClicking());
      w.edit->setText("chosen");
      events << "handler done";
    });
    connect(w.edit, &KREditWidget::editChanged, this, [&] { events << "changed"; });
    QTest::mouseClick(w.edit->button1(), Qt::LeftButton);
    QVERIFY(!w.edit->buttonClicking());
    QCOMPARE(events, (QStringList{"changed", "handler done", "changed"}));
    QTest::mouseClick(w.edit->button1(), Qt::LeftButton);  // same text: no extra change
    QCOMPARE(events.count("changed"), 2);
  }

  void everyGlyphHasItsSizeAndIsDrawn() {
    const std::pair<int, QSize> sizes[] = {
        {ordinals::gsCheck, {13, 13}},    {ordinals::gsDate, {14, 14}},   {ordinals::gsDirectory, {14, 12}},
        {ordinals::gsEllipsis, {13, 13}}, {ordinals::gsErase, {13, 13}},  {ordinals::gsFile, {13, 13}},
        {ordinals::gsHelp, {13, 13}},     {ordinals::gsHome, {13, 13}},   {ordinals::gsMail, {13, 13}},
        {ordinals::gsOpen, {13, 13}},     {ordinals::gsSave, {13, 13}},   {ordinals::gsSearch, {13, 13}},
        {ordinals::gsTime, {13, 13}},     {ordinals::gsDropDown, {7, 4}},
    };
    // Each listed glyph must have exactly its size and more than three pixels with non-zero alpha,
    // so a blank image of the right size still fails.
    for (auto [style, size] : sizes) {
      QImage image = editGlyph(style).toImage();
      QCOMPARE(image.size(), size);
      int painted = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) painted += image.pixelColor(x, y).alpha() > 0;
      // The failure message carries the style number, so a failing glyph can be told apart inside
      // the loop.
      QVERIFY2(painted > 3, qPrintable(QString::number(style)));
    }
    // gsDefault has no glyph image; for a button it means no icon, as the last check shows.
    QVERIFY(editGlyph(ordinals::gsDefault).isNull());
    KRButtonEditWidget edit;
    edit.setGlyphStyle(1, ordinals::gsEllipsis);
    QCOMPARE(edit.button1()->iconSize(), QSize(13, 13));
    // gsCustom keeps the 13x13 icon size that gsEllipsis set.
    edit.setGlyphStyle(1, ordinals::gsCustom);
    QCOMPARE(edit.button1()->iconSize(), QSize(13, 13));
    edit.setGlyphStyle(1, ordinals::gsDefault);
    QVERIFY(edit.button1()->icon().isNull());
  }

  // Model properties set before the view exists reach the widget: the second button with a search
  // glyph, the Return key and the required colour. The default size is 101x21. Typed text is
  // written back to "Text". Emptying "Text" in the model turns the field yellow again, and the
  // underline style removes the frame and sets auto-raise on the buttons.
  void theViewShowsTheModelAndWritesTypedTextBack() {
    registerEditViews();
    auto object = TKRButtonEditClass().create();
    // create hands back an owning pointer to a base type; ownership moves into a TControl pointer
    // so the model's typed assign and text calls can be used.
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Required", true);
    model->assign("SecondButton", true);
    model->assign("GlyphStyle2", std::int64_t{ordinals::gsSearch});
    model->assign("Keys", setOf({ordinals::ksReturn}));
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRButtonEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->size(), QSize(101, 21));
    QVERIFY(edit->secondButton());
    QCOMPARE(edit->button2()->iconSize(), QSize(13, 13));
    QCOMPARE(edit->decoration().keys(), unsigned{ksReturn});
    QCOMPARE(base(*edit), QColor(255, 255, 0));
    window.show();
    edit->setFocus();
    QTest::keyClicks(edit, "hi");
    QCOMPARE(model->text("Text"), std::string("hi"));
    model->assign("Text", std::string());
    QCOMPARE(base(*edit), QColor(255, 255, 0));
    model->assign("EditStyle", std::int64_t{ordinals::esUnderline});
    QVERIFY(!edit->hasFrame());
    QVERIFY(edit->button1()->autoRaise());
  }
};

}  // namespace vn

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vn::KREditWidgetTest)
#include "KREditWidgetTest.moc"
