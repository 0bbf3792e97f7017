/*
 * Tests KRDateTimeEditWidget, a QDateTimeEdit that exchanges its value as a double count of days,
 * where 1899-12-31 is day 1 and the fraction is the time of day. The slots check the conversions,
 * and how Kind, DateFormat and a picker format choose the displayed text. They also check
 * alignment, the up-down mode, date limits, an optional check box that makes the value read-only,
 * calendar colours and the popup's position. F2 opens a free-text field whose text the widget
 * either reads itself or hands to an OnUserInput handler, with read errors going to the error
 * display. Views built from a TKRDateTimeEditClass model write Date, Time and Checked back when
 * the user changes them.
 */
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTextCharFormat>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/ViewFactory.h"
#include "tests/editwidgets/FocusWindow.h"

namespace vn {

class KRDateTimeEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void daysSince1899AndBack() {
    // 46000 whole days land on 9 Dec 2025, and the fraction .5 adds twelve hours.
    QCOMPARE(KRDateTimeEditWidget::fromDays(46000.5), QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
    // 31 Dec 1899 is day 1, and 6:00 adds 6/24 = 0.25, giving 1.25.
    QCOMPARE(KRDateTimeEditWidget::toDays(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
  }

  // Return is swallowed and leaves the value as it was. Once ksReturn is in the keys, Return moves
  // the focus on, and the edit's base drops back from the focus colour to white.
  void returnIsSwallowedAndMovesTheFocusWithKsReturnAndTheFocusColourShows() {
    QWidget window;
    auto* edit = new KRDateTimeEditWidget(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->decoration().SetFocusedColor(0xFFE0C0);
    edit->setFocus();
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xC0, 0xE0, 0xFF));
    QDateTime before = edit->dateTime();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->dateTime(), before);
    edit->decoration().SetKeys(ksReturn);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(after->hasFocus());
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
  }

  // At Kind 0 only the date is shown, so stepping the day writes Date 46001 and leaves Time at
  // 0.5. Kind 1 shows noon from Time 0.5, and stepping the hour writes 13/24 while Date stays as
  // it was.
  void theViewShowsTheModelsDateAndWritesChangesBack() {
    registerEditViews();
    auto object = TKRDateTimeEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Date", 46000.0);
    model->assign("Time", 0.5);
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRDateTimeEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->date(), QDate(2025, 12, 9));
    window.show();
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(model->number("Date"), 46001.0);
    QCOMPARE(model->number("Time"), 0.5);  // not shown, so not changed
    model->assign("Kind", std::int64_t{1});
    QCOMPARE(edit->time(), QTime(12, 0));
    edit->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(model->number("Time"), 13.0 / 24.0);
    QCOMPARE(model->number("Date"), 46001.0);
  }

  // The default display is the locale's short date and DateFormat 1 gives the long one. Kind 1
  // switches to a time format. A picker format overrides all of these, and setting it back to
  // empty restores the Kind's own format.
  void kindDateFormatAndFormatChooseWhatIsShown() {
    KRDateTimeEditWidget edit;
    edit.setDateTime(QDateTime(QDate(2025, 12, 9), QTime(14, 30)));
    QCOMPARE(edit.displayFormat(), QLocale().dateFormat(QLocale::ShortFormat));
    edit.setDateFormat(1);
    QCOMPARE(edit.displayFormat(), QLocale().dateFormat(QLocale::LongFormat));
    edit.setKind(1);
    QCOMPARE(edit.displayFormat(), QString("HH:mm:ss"));  // the German long time
    edit.setTime(QTime(14, 30, 5));
    // The base class is called by its qualified name to read the text that the spin box displays.
    QCOMPARE(edit.QDateTimeEdit::text(), QString("14:30:05"));
    edit.setPickerFormat("dd.MM.yyyy 'um' HH:mm");
    edit.setDateTime(QDateTime(QDate(2025, 12, 9), QTime(14, 30)));
    QCOMPARE(edit.QDateTimeEdit::text(), QString("09.12.2025 um 14:30"));
    edit.setPickerFormat("");
    QCOMPARE(edit.displayFormat(), QString("HH:mm:ss"));
  }

  // Alignment values 1, 2 and 0 set right, centred and left, and each is checked as a flag on the
  // edit's alignment.
  void alignmentAlignsTheShownDate() {
    KRDateTimeEditWidget edit;
    for (auto [alignment, flag] : {std::pair{1, Qt::AlignRight}, {2, Qt::AlignHCenter}, {0, Qt::AlignLeft}}) {
      edit.setTextAlignment(alignment);
      QVERIFY(edit.alignment() & flag);
    }
  }

  // The calendar popup is on by default. DateMode 1 replaces it with up and down arrows, and
  // DateMode 0 brings it back.
  void upDownModeStepsWithArrowsInsteadOfACalendar() {
    KRDateTimeEditWidget edit;
    QVERIFY(edit.calendarPopup());
    edit.setDateMode(1);
    QVERIFY(!edit.calendarPopup());
    QCOMPARE(edit.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    edit.setDateMode(0);
    QVERIFY(edit.calendarPopup());
  }

  // The limits are given as day numbers: 45000 is 15 Mar 2023 and 46000 is 9 Dec 2025. A later
  // date is clamped to the maximum, and stepping up from the maximum stays there. After limits of
  // 0 and 0, 1 Jan 2030 is accepted as set.
  void theDateStaysWithinItsLimits() {
    KRDateTimeEditWidget edit;
    edit.setDateLimits(45000, 46000);
    QCOMPARE(edit.minimumDate(), QDate(2023, 3, 15));
    QCOMPARE(edit.maximumDate(), QDate(2025, 12, 9));
    edit.setDate(QDate(2030, 1, 1));
    QCOMPARE(edit.date(), QDate(2025, 12, 9));
    edit.show();
    edit.setFocus();
    edit.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.date(), QDate(2025, 12, 9));
    edit.setDateLimits(0, 0);
    edit.setDate(QDate(2030, 1, 1));
    QCOMPARE(edit.date(), QDate(2030, 1, 1));
  }

  // The box sits in the left half of the edit. Clicking it clears the check, emits checkedEdited
  // once and makes the edit read-only, so Up leaves the date unchanged. Space ticks the box again
  // and lifts the read-only state. setShowCheckbox(false) hides this same box.
  void theCheckBoxClearedGreysTheDateAndKeepsItAsItIs() {
    FocusWindow<KRDateTimeEditWidget> w;
    KRDateTimeEditWidget* edit = w.edit;
    QSignalSpy edited(edit, &KRDateTimeEditWidget::checkedEdited);
    edit->setShowCheckbox(true);
    QCheckBox* box = edit->checkBox();
    QVERIFY(box && box->isVisible());
    QVERIFY(box->geometry().right() < edit->width() / 2);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!edit->isChecked());
    QCOMPARE(edited.count(), 1);
    QVERIFY(edit->isReadOnly());
    QDate before = edit->date();
    w.tabIn();
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->date(), before);
    QTest::keyClick(edit, Qt::Key_Space);
    QVERIFY(edit->isChecked());
    QVERIFY(!edit->isReadOnly());
    edit->setShowCheckbox(false);
    QVERIFY(!box->isVisible());
  }

  void theCalendarShowsItsColours() {
    KRDateTimeEditWidget edit;
    // The entries are ints with red in the low byte. So 0x800000 becomes the title's highlight
    // QColor(0, 0, 128), 0x000080 becomes the Sunday text QColor(128, 0, 0), and 0xF0FFFF becomes
    // the month background QColor(255, 255, 240).
    edit.setCalColors({0x00FF00, 0x000080, 0x800000, 0x00FFFF, 0xF0FFFF, 0x808080});
    QCalendarWidget* calendar = edit.calendarWidget();
    QVERIFY(calendar);
    QCOMPARE(calendar->palette().color(QPalette::Window), QColor(0, 255, 0));
    // The navigation bar and the month table are found by the object names that QCalendarWidget
    // gives its own children.
    auto* title = calendar->findChild<QWidget*>("qt_calendar_navigationbar");
    QVERIFY(title);
    QCOMPARE(title->palette().color(QPalette::Highlight), QColor(0, 0, 128));
    QCOMPARE(title->palette().color(QPalette::HighlightedText), QColor(255, 255, 0));
    auto* month = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(month);
    QCOMPARE(month->palette().color(QPalette::Base), QColor(255, 255, 240));
    QCOMPARE(month->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(128, 0, 0));
  }

  void theCalendarOpensUnderTheLeftOrRightEdge_data() {
    QTest::addColumn<int>("alignment");
    QTest::newRow("dtaLeft") << 0;
    QTest::newRow("dtaRight") << 1;
  }

  void theCalendarOpensUnderTheLeftOrRightEdge() {
    QFETCH(int, alignment);
    FocusWindow<KRDateTimeEditWidget> w;
    KRDateTimeEditWidget* edit = w.edit;
    w.window.move(200, 100);
    edit->setCalAlignment(alignment);
    // The click goes near the right edge, where the drop button sits. Alignment 1 lines the
    // popup's right edge up with the edit's right edge, and 0 lines up their left edges.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QVERIFY(edit->droppedDown());
    QWidget* popup = edit->calendarWidget()->window();
    QRect control(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    if (alignment == 1)
      QCOMPARE(popup->geometry().right(), control.right());
    else
      QCOMPARE(popup->x(), control.left());
    // Hiding the popup window is enough for droppedDown to report that the calendar is closed.
    popup->hide();
    QVERIFY(!edit->droppedDown());
  }

  // F2 opens the free text, keys are typed into it, and a key ends it.
  void typedTextIsReadOrHandedToOnUserInput_data() {
    QTest::addColumn<bool>("parseInput");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("handler");  // "": none; "morgen": the day after; "nein": refuses
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QDateTime>("result");
    QTest::addColumn<QByteArray>("error");
    // Every row starts from this value, and the rows whose text is dropped or refused expect it
    // back unchanged.
    const QDateTime start(QDate(2025, 12, 9), QTime(12, 0));
    QTest::newRow("read on Return") << true << 0 << ""
                                    << "24.12.2025" << int(Qt::Key_Return)
                                    << QDateTime(QDate(2025, 12, 24), QTime(12, 0)) << QByteArray();
    // "1.2.26" is read day first and expands the two-digit year, giving 1 Feb 2026 at the
    // unchanged noon.
    QTest::newRow("read on Enter, two-digit year")
        << true << 0 << ""
        << "1.2.26" << int(Qt::Key_Enter) << QDateTime(QDate(2026, 2, 1), QTime(12, 0)) << QByteArray();
    QTest::newRow("time kind") << true << 1 << ""
                               << "14:30:15" << int(Qt::Key_Return) << QDateTime(QDate(2025, 12, 9), QTime(14, 30, 15))
                               << QByteArray();
    // Escape throws the typed text away, and no error is reported.
    QTest::newRow("Escape drops it") << true << 0 << ""
                                     << "24.12.2025" << int(Qt::Key_Escape) << start << QByteArray();
    // Tab accepts the text just as Return does, and also moves the focus to the next widget.
    QTest::newRow("Tab takes it") << true << 0 << ""
                                  << "24.12.2025" << int(Qt::Key_Tab) << QDateTime(QDate(2025, 12, 24), QTime(12, 0))
                                  << QByteArray();
    // Text that cannot be read leaves the value unchanged and sends one message to the error
    // display.
    QTest::newRow("no date") << true << 0 << ""
                             << "Heiligabend" << int(Qt::Key_Return) << start
                             << QByteArray("'Heiligabend' ist kein g\xFCltiges Datum");
    QTest::newRow("no time") << true << 1 << ""
                             << "25:00" << int(Qt::Key_Return) << start
                             << QByteArray("'25:00' ist keine g\xFCltige Zeit");
    QTest::newRow("handler decides") << true << 0 << "morgen"
                                     << "morgen" << int(Qt::Key_Return) << QDateTime(QDate(2025, 12, 10), QTime(12, 0))
                                     << QByteArray();
    // Clearing the allow flag discards the handler's new value as well, and no error is reported.
    QTest::newRow("handler refuses") << true << 0 << "nein"
                                     << "24.12.2025" << int(Qt::Key_Return) << start << QByteArray();
    // Without ParseInput, F2 opens no field, so there is nothing to type and the value stays as it
    // was.
    QTest::newRow("without ParseInput F2 does nothing") << false << 0 << ""
                                                        << "" << int(Qt::Key_Return) << start << QByteArray();
  }

  void typedTextIsReadOrHandedToOnUserInput() {
    QFETCH(bool, parseInput);
    QFETCH(int, kind);
    QFETCH(QString, handler);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QDateTime, result);
    QFETCH(QByteArray, error);
    std::vector<std::string> errors;
    // Messages are collected in this vector instead of being shown, so each row can check the
    // first one exactly.
    setErrorDisplay([&](const std::string& message) { errors.push_back(message); });
    FocusWindow<KRDateTimeEditWidget> w;
    KRDateTimeEditWidget* edit = w.edit;
    edit->setKind(kind);
    edit->setDateTime(QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
    edit->setParseInput(parseInput);
    std::string seen;
    if (handler == "morgen")
      edit->setOnUserInput([&](const std::string& text, double& at, bool&) {
        seen = text;
        at += 1;
      });
    else if (handler == "nein")
      edit->setOnUserInput([&](const std::string& text, double& at, bool& allow) {
        seen = text;
        at += 1;
        allow = false;
      });
    w.tabIn();
    QTest::keyClick(edit, Qt::Key_F2);
    QLineEdit* field = edit->userInputField();
    QCOMPARE(field != nullptr, parseInput);
    // The field opens focused, holding the displayed text fully selected so that typing replaces
    // it. The end key closes and removes the field, leaving the focus in the edit, or on the next
    // widget after Tab.
    if (field) {
      QVERIFY(field->hasFocus());
      QCOMPARE(field->text(), edit->QDateTimeEdit::text());
      QCOMPARE(field->selectedText(), field->text());
      QTest::keyClicks(field, typed);
      QCOMPARE(field->text(), typed);
      QTest::keyClick(field, Qt::Key(endKey));
      QVERIFY(!edit->userInputField());
      QVERIFY(!field->isVisible());
      QVERIFY((endKey == Qt::Key_Tab ? static_cast<QWidget*>(w.after) : edit)->hasFocus());
    }
    QCOMPARE(edit->dateTime(), result);
    if (!handler.isEmpty()) QCOMPARE(QString::fromStdString(seen), typed);
    if (error.isEmpty())
      QVERIFY(errors.empty());
    else
      QCOMPARE(QByteArray::fromStdString(errors.at(0)), error);
    // The lambda above holds a reference to this slot's vector, so the display is reset before
    // that vector goes out of scope.
    setErrorDisplay(nullptr);
  }

  // While the field is open, both the edit and the field show the focus colour, and Escape keeps
  // it. Moving the focus elsewhere accepts the typed text, closes the field and turns the edit
  // white. Tabbing back in restores the focus colour.
  void theFreeTextKeepsTheFocusColourUntilTheFocusLeaves() {
    FocusWindow<KRDateTimeEditWidget> w;
    KRDateTimeEditWidget* edit = w.edit;
    edit->setParseInput(true);
    edit->decoration().SetFocusedColor(0xFFE0C0);
    const QColor focused(0xC0, 0xE0, 0xFF), plain(255, 255, 255);
    w.tabIn();
    QTest::keyClick(edit, Qt::Key_F2);
    QLineEdit* field = edit->userInputField();
    QVERIFY(field);
    QCOMPARE(edit->palette().color(QPalette::Base), focused);
    QCOMPARE(field->palette().color(QPalette::Base), focused);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(edit->palette().color(QPalette::Base), focused);
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClicks(edit->userInputField(), "1.1.2026");
    w.after->setFocus();  // leaving by a click elsewhere takes the text
    QCOMPARE(edit->date(), QDate(2026, 1, 1));
    QVERIFY(!edit->userInputField());
    QCOMPARE(edit->palette().color(QPalette::Base), plain);
    w.before->setFocus();
    w.tabIn();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->palette().color(QPalette::Base), focused);
    // A click on the edit itself takes the free text and stays in the edit.
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClicks(edit->userInputField(), "3.1.2026");
    // A mouse-reason focus on the edit accepts the text as a click would, and the edit keeps its
    // focus colour.
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(!edit->userInputField());
    QCOMPARE(edit->date(), QDate(2026, 1, 3));
    QCOMPARE(edit->palette().color(QPalette::Base), focused);
    w.after->setFocus();
    QCOMPARE(edit->palette().color(QPalette::Base), plain);
    w.before->setFocus();
    w.tabIn();
    // Turning ParseInput off drops an open free text; the focus stays in the edit.
    QTest::keyClick(edit, Qt::Key_F2);
    QTest::keyClicks(edit->userInputField(), "2.2.2026");
    // Turning ParseInput off discards "2.2.2026", so the date stays at 3 Jan 2026.
    edit->setParseInput(false);
    QVERIFY(!edit->userInputField());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->date(), QDate(2026, 1, 3));
    QCOMPARE(edit->palette().color(QPalette::Base), focused);
  }

  // ParseInput set on the model enables F2, and the typed 10 Dec 2025 is written back as Date
  // 46001. Assigning false later stops F2 from opening a field.
  void theViewTurnsParseInputOnAndWritesTheTypedDateBack() {
    registerEditViews();
    auto object = TKRDateTimeEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Date", 46000.0);
    model->assign("ParseInput", true);
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRDateTimeEditWidget*>(view->widget());
    QVERIFY(edit);
    window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F2);
    QVERIFY(edit->userInputField());
    QTest::keyClicks(edit->userInputField(), "10.12.2025");
    QTest::keyClick(edit->userInputField(), Qt::Key_Return);
    QCOMPARE(model->number("Date"), 46001.0);
    model->assign("ParseInput", false);
    QTest::keyClick(edit, Qt::Key_F2);
    QVERIFY(!edit->userInputField());
  }

  // DateMode 1 removes the calendar popup, Format sets the displayed text, and MinDate 45000
  // becomes 15 Mar 2023. MonthBackColor, set on the CalColors sub-object, reaches the month table.
  // Unticking the box writes Checked false, and assigning Checked true ticks it again.
  void theViewShowsThePickerSettingsAndWritesCheckedBack() {
    registerEditViews();
    auto object = TKRDateTimeEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Date", 46000.0);
    model->assign("DateMode", std::int64_t{1});
    model->assign("Format", std::string("yyyy-MM-dd"));
    model->assign("MinDate", 45000.0);
    model->assign("ShowCheckbox", true);
    model->sub("CalColors").assign("MonthBackColor", std::int64_t{0xF0FFFF});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRDateTimeEditWidget*>(view->widget());
    QVERIFY(edit);
    QVERIFY(!edit->calendarPopup());
    QCOMPARE(edit->QDateTimeEdit::text(), QString("2025-12-09"));
    QCOMPARE(edit->minimumDate(), QDate(2023, 3, 15));
    model->assign("DateMode", std::int64_t{0});
    // The month colour assigned while in up-down mode is in place once the calendar mode returns.
    auto* month = edit->calendarWidget()->findChild<QTableView*>("qt_calendar_calendarview");
    QCOMPARE(month->palette().color(QPalette::Base), QColor(255, 255, 240));
    window.show();
    QTest::mouseClick(edit->checkBox(), Qt::LeftButton);
    QCOMPARE(model->boolean("Checked"), false);
    model->assign("Checked", true);
    QVERIFY(edit->checkBox()->isChecked());
  }
};

}  // namespace vn

// QTEST_MAIN supplies a main with the application object, and the moc include compiles this file's
// test class.
QTEST_MAIN(vn::KRDateTimeEditWidgetTest)
#include "KRDateTimeEditWidgetTest.moc"
