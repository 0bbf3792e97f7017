/*
 * Exercises KRNumEditWidget, a line edit for a number with up and down buttons, a gauge and a drop
 * button that opens a track bar popup. Each test builds the local Window, which puts a plain line
 * edit before the number edit, shows them and gives the edit the focus, so leaving the field can
 * trigger formatting. Expected texts go through local() because the shown value uses the locale's
 * decimal separator. The view tests bind the widget to a TKRNumEditClass model and check value,
 * unit and height in both directions.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/editwidgets/KREditViews.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/views/ViewFactory.h"

namespace vn {

namespace {
// Shared fixture: the before edit is the place the focus goes to when a test makes the number edit
// lose it.
struct Window {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  KRNumEditWidget* edit = new KRNumEditWidget(&window);
  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(edit);
    edit->setMinimumSize(120, 24);
    window.show();
    window.activateWindow();
    // Waiting until the window is active ensures the focus and key events that follow actually
    // reach the widgets.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
  }
  // Calls the QLineEdit version explicitly, so the test sees the characters on screen with their
  // formatting.
  QString text() const { return edit->QLineEdit::text(); }
};

// The decimal separator of the locale the tests run in.
QString local(QString s) { return s.replace(',', QLocale().decimalPoint()); }
}  // namespace

class KRNumEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  // Worked trace from 0: Up gives 1 and selects all the text; two Downs give -1; two up-button
  // clicks give 1; one down-button click shows "0,00". With udaCtrlCursor a plain Up no longer
  // steps, but Ctrl+Up does.
  void upAndDownByKeyAndButton() {
    Window w;
    QCOMPARE(w.text(), local("0,00"));
    QTest::keyClick(w.edit, Qt::Key_Up);
    QCOMPARE(w.edit->core().Value(), 1.0);
    QCOMPARE(w.edit->selectedText(), w.text());
    QTest::keyClick(w.edit, Qt::Key_Down);
    QTest::keyClick(w.edit, Qt::Key_Down);
    QCOMPARE(w.edit->core().Value(), -1.0);
    QTest::mouseClick(w.edit->upButton(), Qt::LeftButton);
    QTest::mouseClick(w.edit->upButton(), Qt::LeftButton);
    QCOMPARE(w.edit->core().Value(), 1.0);
    QTest::mouseClick(w.edit->downButton(), Qt::LeftButton);
    QCOMPARE(w.text(), local("0,00"));
    w.edit->core().SetUpDownAction(TUpDownAction::udaCtrlCursor);
    QTest::keyClick(w.edit, Qt::Key_Up);
    QCOMPARE(w.edit->core().Value(), 0.0);
    QTest::keyClick(w.edit, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w.edit->core().Value(), 1.0);
  }

  // With autoSelect off, stepping by key or button still changes the value (1, then 2) but leaves
  // no selection.
  void withoutAutoSelectSteppingLeavesTheTextUnselected() {
    Window w;
    w.edit->setAutoSelect(false);
    QTest::keyClick(w.edit, Qt::Key_Up);
    QCOMPARE(w.edit->core().Value(), 1.0);
    QVERIFY(!w.edit->hasSelectedText());
    QTest::mouseClick(w.edit->upButton(), Qt::LeftButton);
    QCOMPARE(w.edit->core().Value(), 2.0);
    QVERIFY(!w.edit->hasSelectedText());
  }

  // With a checked maximum of 10, "7.5" is accepted and shown as "7,50" when the focus leaves. A
  // leading "9" makes "97,50", which stays on screen until the value is read; then "7,50" returns
  // with the cursor at 0.
  void typingOutsideTheLimitFallsBackAndLeavingFormats() {
    Window w;
    w.edit->core().SetMaxValue(10);
    w.edit->core().SetCheckMaxValue(true);
    w.edit->selectAll();
    QTest::keyClicks(w.edit, "7.5");
    QCOMPARE(w.edit->core().Value(), 7.5);
    w.before->setFocus();
    QCOMPARE(w.text(), local("7,50"));
    w.edit->setFocus();
    w.edit->home(false);
    QTest::keyClicks(w.edit, "9");  // 97,50 breaks the limit
    QCOMPARE(w.text(), local("97,50"));
    w.edit->gauge()->grab();  // painting the gauge reads the value: the last good one comes back
    QCOMPARE(w.text(), local("7,50"));
    QCOMPARE(w.edit->cursorPosition(), 0);
  }

  void badInputFallsBackToTheLastGoodValueWithoutAnError_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    // Rows whose typed text is not a number keep the earlier value 4; a lone sign or separator
    // gives 0; both "." and "," work as the separator.
    QTest::newRow("letters") << "abc" << 4.0;
    QTest::newRow("two separators") << "1.2,3" << 4.0;
    QTest::newRow("sign between digits") << "1-2" << 4.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("separator only") << "," << 0.0;
    // 400 nines do not become a number, so the earlier value 4 stays.
    QTest::newRow("huge") << QString(400, '9') << 4.0;
    QTest::newRow("point") << "2.5" << 2.5;
    QTest::newRow("comma") << "2,5" << 2.5;
  }

  // Grabbing the gauge reads the value and moving the focus out formats the text. The expected
  // text is the value with two decimals and no group separator.
  void badInputFallsBackToTheLastGoodValueWithoutAnError() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    Window w;
    w.edit->core().SetValue(4);
    w.edit->selectAll();
    QTest::keyClicks(w.edit, typed);
    w.edit->gauge()->grab();
    w.before->setFocus();
    QCOMPARE(w.edit->core().Value(), value);
    QCOMPARE(w.text(), QLocale().toString(value, 'f', 2).remove(QLocale().groupSeparator()));
  }

  // Erasing the whole text resets the field to "0,00" as soon as the key is released, without
  // waiting for the focus to leave.
  void emptiedTextComesBackAsZeroOnKeyRelease() {
    Window w;
    w.edit->core().SetValue(4);
    w.edit->selectAll();
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QCOMPARE(w.text(), local("0,00"));
  }

  // With gauge bounds 0 to 100, a press at x = 0 gives 0, the point (width - 2) / 2 - 1 gives 50,
  // and a release at width - 3 gives 100. The move is also sent by hand as an event with the left
  // button held. The edit keeps the focus while the gauge is dragged.
  void draggingTheGaugeSetsTheValue() {
    Window w;
    w.edit->core().SetGaugeBounds(0, 100, 0);
    auto* gauge = w.edit->gauge();
    QVERIFY(gauge->isVisible());
    int width = gauge->width();
    QTest::mousePress(gauge, Qt::LeftButton, {}, QPoint(0, 1));
    QCOMPARE(w.edit->core().Value(), 0.0);
    QTest::mouseMove(gauge, QPoint((width - 2) / 2 - 1, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF((width - 2) / 2 - 1, 1), gauge->mapToGlobal(QPointF(0, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gauge, &move);
    QCOMPARE(w.edit->core().Value(), 50.0);
    QTest::mouseRelease(gauge, Qt::LeftButton, {}, QPoint(width - 3, 1));
    QCOMPARE(w.edit->core().Value(), 100.0);
    QVERIFY(w.edit->hasFocus());
  }

  // While the drop button is held, the popup is a separate top-level window, 200 wide, and the
  // edit keeps the focus. The moves go to the drop button because it receives them while pressed.
  // Beyond the bar's right end the value clamps to 10, beyond its left end to 0. Releasing the
  // button closes the popup.
  void theTrackBarPopupFloatsWhileTheDropButtonIsHeld() {
    Window w;
    w.edit->core().SetMaxValue(10);
    w.edit->setTrackBarWidth(200);
    QToolButton* drop = w.edit->dropButton();
    QTest::mousePress(drop, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.edit->popupVisible());
    QVERIFY(w.edit->popup()->isVisible());
    QVERIFY(w.edit->popup()->isWindow());
    QCOMPARE(w.edit->popup()->width(), 200);
    QVERIFY(w.edit->hasFocus());  // the popup does not take it
    QSlider* bar = w.edit->trackBar();
    QPoint farRight = bar->mapToGlobal(QPoint(bar->width() + 50, bar->height() / 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(drop->mapFromGlobal(farRight)), QPointF(farRight), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(drop, &move);
    QCOMPARE(w.edit->core().Value(), 10.0);
    // The slider counts 100 steps per unit, so a value of 10 is slider position 1000.
    QCOMPARE(bar->value(), 1000);
    QPoint farLeft = bar->mapToGlobal(QPoint(-50, bar->height() / 2));
    QMouseEvent back(QEvent::MouseMove, QPointF(drop->mapFromGlobal(farLeft)), QPointF(farLeft), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(drop, &back);
    QCOMPARE(w.edit->core().Value(), 0.0);
    QTest::mouseRelease(drop, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w.edit->popupVisible());
    QVERIFY(!w.edit->popup()->isVisible());
    QVERIFY(!drop->isDown());
  }

  void theTrackBarsLengthKeepsWithinItsRange() {
    Window w;
    // Pairs of given width and width shown: widths are clamped to the range 50 to 300, so 20 and
    // -7 become 50, 500 becomes 300, and 180 is kept.
    const std::pair<int, int> cases[] = {{20, 50}, {500, 300}, {50, 50}, {300, 300}, {-7, 50}, {180, 180}};
    for (auto [given, shown] : cases) {
      w.edit->setTrackBarWidth(given);
      QTest::mousePress(w.edit->dropButton(), Qt::LeftButton, {}, QPoint(5, 5));
      QCOMPARE(w.edit->popup()->width(), shown);
      QTest::mouseRelease(w.edit->dropButton(), Qt::LeftButton, {}, QPoint(5, 5));
    }
  }

  // Losing the focus closes the popup and releases the drop button even though the mouse release
  // never arrives.
  void thePopupClosesWhenTheFocusLeaves() {
    Window w;
    QToolButton* drop = w.edit->dropButton();
    QTest::mousePress(drop, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.edit->popup()->isVisible());
    QTest::keyClick(w.edit, Qt::Key_Tab, Qt::ShiftModifier);  // the release never comes
    QVERIFY(w.before->hasFocus());
    QVERIFY(!w.edit->popupVisible());
    QVERIFY(!w.edit->popup()->isVisible());
    QVERIFY(!drop->isDown());
  }

  // Ctrl+V does nothing while the editor is not enabled, yet typing still works: "5" replaces the
  // selected text. After setEditorEnabled(true) the same paste gives "42".
  void pasteOnlyWhenTheEditorIsEnabled() {
    Window w;
    QApplication::clipboard()->setText("42");
    w.edit->selectAll();
    QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.text(), local("0,00"));
    QTest::keyClicks(w.edit, "5");
    QCOMPARE(w.text(), QString("5"));
    w.edit->setEditorEnabled(true);
    w.edit->selectAll();
    QTest::keyClick(w.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.text(), QString("42"));
  }

  // Dropping text is pasting it.
  void droppedTextOnlyWhenTheEditorIsEnabled() {
    Window w;
    // Sends a drag-enter and then a drop of "7" near the left edge; the drop's accepted flag shows
    // whether the widget took it.
    auto drop = [&] {
      QMimeData data;
      data.setText("7");
      QPointF at(5, w.edit->height() / 2.0);
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.edit, &enter);
      QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.edit, &dropped);
      return dropped.isAccepted();
    };
    QVERIFY(!drop());
    QCOMPARE(w.text(), local("0,00"));
    w.edit->setEditorEnabled(true);
    QVERIFY(drop());
    // The drop inserts at a position instead of replacing the text, so only the presence of "7" is
    // checked.
    QVERIFY(w.text().contains('7'));
  }

  // The unit follows the number after a space, as "3,00 mm". Up writes 4 back to "Value", and a
  // later model assignment of 8.5 redraws the text.
  void theViewWritesTheValueBack() {
    registerEditViews();
    auto object = TKRNumEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("ValueUnit", std::string("mm"));
    model->assign("Value", 3.0);
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRNumEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->QLineEdit::text(), local("3,00 mm"));
    window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(model->number("Value"), 4.0);
    model->assign("Value", 8.5);
    QCOMPARE(edit->QLineEdit::text(), local("8,50 mm"));
  }

  // Height 5 is below the lowest allowed height, which NumEditMinHeight computes from the widget's
  // and the application's font heights and the gauge height of 6. The widget is raised to that
  // height at once, and the model's "Height" follows later, hence QTRY. Setting the gauge height
  // to 0 lowers the minimum by those 6 pixels.
  void aHeightBelowTheLowestIsRaisedInTheWidgetAndTheModel() {
    registerEditViews();
    auto object = TKRNumEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Height", std::int64_t{5});
    model->assign("GaugeHeight", std::int64_t{6});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRNumEditWidget*>(view->widget());
    QVERIFY(edit);
    const int lowest =
        NumEditMinHeight(edit->fontMetrics().height(), QFontMetrics(QApplication::font()).height(), 1, 6);
    QCOMPARE(edit->minHeight(), lowest);
    window.show();
    QCOMPARE(edit->height(), lowest);
    QTRY_COMPARE(model->ordinal("Height"), std::int64_t{lowest});
    model->assign("Height", std::int64_t{lowest + 10});
    QCOMPARE(edit->height(), lowest + 10);
    model->assign("GaugeHeight", std::int64_t{0});
    QCOMPARE(edit->minHeight(), lowest - 6);
  }
};

}  // namespace vn

// QTEST_MAIN runs each private slot as a test; the moc include supplies the Q_OBJECT code for this
// file.
QTEST_MAIN(vn::KRNumEditWidgetTest)
#include "KRNumEditWidgetTest.moc"
