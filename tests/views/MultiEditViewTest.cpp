/*
 * Drives a MultiEditView over a TMultiEdit model with real key events and checks the text it
 * shows, the model's Text property, the background colour and what reaches the error display. Each
 * test builds a Window that puts a plain line edit before the view's line edit, so Tab and
 * Shift+Tab move the focus in and out. Entering and leaving the field is what makes the view
 * select, re-format and check its text. The window must be active before any key click, because
 * clicks only reach the widget that has the focus.
 */
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/MultiEditView.h"

namespace vn {

namespace {

using namespace ordinals;

// A TMultiEdit model shown in a window after a plain line edit, as in the
// dialog test mode.
struct Window {
  // Declared first so it is destroyed last, after the view that was built over it.
  std::unique_ptr<TControl> model;
  QWidget window;
  // Owned by the window through its parent; it holds the focus at the start so that one Tab moves
  // the focus into the view's edit.
  QLineEdit* before = new QLineEdit(&window);
  std::unique_ptr<MultiEditView> view;
  QLineEdit* edit = nullptr;

  // The edit type is written to the model before the view is created over it; the tests pass
  // etInteger, etFloat or etHex.
  explicit Window(std::int64_t editType) {
    auto object = TMultiEditClass().create();
    model.reset(dynamic_cast<TControl*>(object.release()));
    model->assign("EditType", editType);
    view = std::make_unique<MultiEditView>(*model, &window);
    edit = static_cast<QLineEdit*>(view->widget());
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    // On failure QVERIFY records it and returns from the constructor, so the focus is never set on
    // the first line edit.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
  }
  // Tab from the line edit before moves the focus into the view's edit; leave() moves it back with
  // Shift+Tab, which is when the view reacts to losing the focus.
  void enter() { QTest::keyClick(before, Qt::Key_Tab); }
  void leave() { QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier); }
};

// Replaces each comma of an expected text by the locale's decimal point, so "0,00" becomes "0.00"
// under a locale that uses a dot.
QString local(QString s) { return s.replace(',', QLocale().decimalPoint()); }

}  // namespace

class MultiEditViewTest : public QObject {
  Q_OBJECT
 private slots:
  // In integer mode letters are dropped, and a minus is taken only at the start and only once:
  // "1a2" gives "12", a minus after the digits is refused, one at the start gives "-12" and a
  // second one is refused.
  void integerModeRefusesLettersAndASecondMinus() {
    Window w(etInteger);
    w.enter();
    QCOMPARE(w.edit->text(), QString("0"));
    QTest::keyClick(w.edit, Qt::Key_Backspace);  // the whole text is selected on entering
    QTest::keyClicks(w.edit, "1a2");
    QCOMPARE(w.edit->text(), QString("12"));
    QTest::keyClick(w.edit, Qt::Key_Minus);  // caret after the digits
    QCOMPARE(w.edit->text(), QString("12"));
    w.edit->home(false);
    QTest::keyClick(w.edit, Qt::Key_Minus);
    QCOMPARE(w.edit->text(), QString("-12"));
    QTest::keyClick(w.edit, Qt::Key_Minus);
    QCOMPARE(w.edit->text(), QString("-12"));
  }

  // Float mode shows two decimals, re-formats when the focus leaves, so a typed "3" becomes "3,00"
  // in the locale's form, and turns a typed "e" into "E".
  void floatModeFormatsOnLeavingAndUpperCasesTheExponent() {
    Window w(etFloat);
    w.enter();
    QCOMPARE(w.edit->text(), local("0,00"));
    QTest::keyClick(w.edit, Qt::Key_3);  // over the selected text
    w.leave();
    QCOMPARE(w.edit->text(), local("3,00"));
    w.enter();
    QTest::keyClicks(w.edit, "1e");
    QCOMPARE(w.edit->text(), QString("1E"));
  }

  // With Max 10 and NextPriorStep 5, PageUp from 8 gives 13 although that passes Max, and
  // LimitCheck turns the base colour red; a second PageUp leaves 13 as it is, while PageDown steps
  // back down to 8.
  void pageUpStepsAndTheLimitTurnsTheBackgroundRed() {
    Window w(etInteger);
    w.model->assign("Max", 10.0);
    w.model->assign("NextPriorStep", std::int64_t{5});
    w.model->assign("LimitCheck", true);
    w.enter();
    w.edit->setText("8");
    QTest::keyClick(w.edit, Qt::Key_PageUp);
    QCOMPARE(w.edit->text(), QString("13"));
    w.edit->repaint();
    QCOMPARE(w.edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    QTest::keyClick(w.edit, Qt::Key_PageUp);
    QCOMPARE(w.edit->text(), QString("13"));
    QTest::keyClick(w.edit, Qt::Key_PageDown);
    QCOMPARE(w.edit->text(), QString("8"));
  }

  // An emptied integer text stays empty while editing and becomes "0" on leaving, both in the
  // widget and in the model's Text.
  void emptyIntegerTextBecomesZeroWhenTheFocusLeaves() {
    Window w(etInteger);
    w.enter();
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QCOMPARE(w.edit->text(), QString());
    w.leave();
    QCOMPARE(w.edit->text(), QString("0"));
    QCOMPARE(w.model->text("Text"), std::string("0"));
  }

  // No key is pressed and no focus is given: a clear() by the program alone is enough for the view
  // to show "0" and store it in the model.
  void aTextTheProgramSetsIsReformattedAndTheModelKeepsTheReformattedText() {
    Window w(etInteger);
    w.edit->clear();  // a change by the program, re-formatted at once
    QCOMPARE(w.edit->text(), QString("0"));
    QCOMPARE(w.model->text("Text"), std::string("0"));
  }

  // Each row gives the edit type, the typed text, the expected error message, empty when no error
  // may be shown, and the text left in the field after leaving; the huge integer row expects no
  // message but the text 2147483647, and the hex row's message shows the typed digits with a "$"
  // before them.
  void textsThatAreNoNumberReachTheErrorDisplayAndStay_data() {
    QTest::addColumn<qint64>("editType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exponent without digits")
        << qint64{etFloat} << "1E" << QByteArray("'1E' ist kein g\xFCltiger Gleitkommawert") << "1E";
    QTest::newRow("exponent only") << qint64{etFloat} << "E5" << QByteArray("'E5' ist kein g\xFCltiger Gleitkommawert")
                                   << "E5";
    QTest::newRow("nine hex digits") << qint64{etHex} << "123456789"
                                     << QByteArray("'$123456789' ist kein g\xFCltiger Integerwert") << "123456789";
    QTest::newRow("huge integer") << qint64{etInteger} << "99999999999" << QByteArray() << "2147483647";
  }

  // After leaving, the focus must already be on the line edit before, so a bad text does not hold
  // the focus back.
  void textsThatAreNoNumberReachTheErrorDisplayAndStay() {
    QFETCH(qint64, editType);
    QFETCH(QString, typed);
    QFETCH(QByteArray, message);
    QFETCH(QString, shown);
    std::vector<std::string> shownErrors;
    // Errors are collected in a vector instead of being shown; the display is reset to nullptr at
    // the end of the test.
    setErrorDisplay([&](const std::string& error) { shownErrors.push_back(error); });
    Window w(editType);
    w.enter();
    QTest::keyClick(w.edit, Qt::Key_Backspace);  // the whole text is selected on entering
    QTest::keyClicks(w.edit, typed);
    QCOMPARE(w.edit->text(), typed);
    w.leave();
    QVERIFY(w.before->hasFocus());
    QCOMPARE(w.edit->text(), shown);
    if (message.isEmpty())
      QVERIFY(shownErrors.empty());
    else
      QCOMPARE(QByteArray::fromStdString(shownErrors.at(0)), message);
    setErrorDisplay(nullptr);
  }
};

}  // namespace vn

QTEST_MAIN(vn::MultiEditViewTest)
#include "MultiEditViewTest.moc"
