/*
 * Extends QDateTimeEdit with the decoration's colours, focus handling and key handling, and adds
 * the picker's own settings. applyFormat picks the display format from, in order of precedence,
 * the picker format, the kind and the date format. Each change of format, date mode or colours
 * reruns prepareCalendar, which colours the popup calendar and filters its window, so that
 * eventFilter can place the calendar when it is shown. With ParseInput, F2 lays a frameless
 * QLineEdit over the edit's own text. Its keys and its loss of focus are caught in eventFilter,
 * and closeUserInput turns the text into a date with UserInputDateTime. The flags inputOpen_ and
 * returning_ keep focus moves between the edit and that field from counting as leaving or
 * entering. Dates are exchanged as fractional days counted from kDayZero.
 */
#include "platform/editwidgets/KRDateTimeEditWidget.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <cmath>
#include <utility>

#include "controls/ConversionError.h"
#include "controls/PickerFormat.h"
#include "platform/editwidgets/KREditWidget.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ErrorDisplay.h"

namespace vn {

namespace {
const QDate kDayZero(1899, 12, 30);
// These are pixels: the gap before the check box and the gap between the box and the text.
constexpr int kCheckBoxGap = 3;
}  // namespace

KRDateTimeEditWidget::KRDateTimeEditWidget(QWidget* parent) : QDateTimeEdit(QDateTime::currentDateTime(), parent) {
  setCalendarPopup(true);
  applyFormat();
  setColor(color_);
  connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { decoration_.OnChange(); });
}

QDateTime KRDateTimeEditWidget::fromDays(double days) {
  // floor keeps the fraction positive for negative days as well. For example, -1.25 gives whole -2
  // and fraction 0.75, which is 18:00 on 28 December 1899, while 2.5 is 1 January 1900 at 12:00.
  double whole = std::floor(days);
  auto msecs = static_cast<int>(std::lround((days - whole) * 86400000.0));
  return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)), QTime(0, 0).addMSecs(msecs));
}

double KRDateTimeEditWidget::toDays(const QDateTime& at) {
  // This is the inverse of fromDays to the millisecond. For example, 1 January 1900 at 06:00 gives
  // 2 + 0.25 = 2.25.
  return static_cast<double>(kDayZero.daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

void KRDateTimeEditWidget::setKind(int kind) {
  kind_ = kind;
  applyFormat();
}

void KRDateTimeEditWidget::setDateFormat(int dateFormat) {
  dateFormat_ = dateFormat;
  applyFormat();
}

void KRDateTimeEditWidget::setPickerFormat(const QString& format) {
  pickerFormat_ = format;
  applyFormat();
}

void KRDateTimeEditWidget::applyFormat() {
  QLocale locale;
  if (!pickerFormat_.isEmpty())
    setDisplayFormat(fromCp1252(PickerFormatToDisplayFormat(toCp1252(pickerFormat_))));
  else if (kind_ == 1)
    setDisplayFormat(fromCp1252(TimeFormatWithoutZone(toCp1252(locale.timeFormat(QLocale::LongFormat)))));
  else
    setDisplayFormat(locale.dateFormat(dateFormat_ == 1 ? QLocale::LongFormat : QLocale::ShortFormat));
  prepareCalendar();
}

void KRDateTimeEditWidget::setDateMode(int mode) {
  // Mode 0 uses the calendar popup and any other mode uses the up-down arrows. prepareCalendar
  // returns early when there is no calendar.
  setCalendarPopup(mode == 0);
  prepareCalendar();
}

void KRDateTimeEditWidget::setCalColors(const CalColors& colors) {
  calColors_ = colors;
  prepareCalendar();
}

void KRDateTimeEditWidget::prepareCalendar() {
  QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
  if (!calendar) return;
  calendar->window()->installEventFilter(this);
  // The names follow the order of CalColors.
  auto [back, text, titleBack, titleText, monthBack, trailing] = calColors_;
  QPalette pal = calendar->palette();
  pal.setColor(QPalette::Window, toQColor(back));
  calendar->setPalette(pal);
  // Qt's internal parts are found by their object names. A part that is not found is left
  // uncoloured.
  if (auto* title = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
    QPalette titlePal = title->palette();
    titlePal.setColor(QPalette::Highlight, toQColor(titleBack));
    titlePal.setColor(QPalette::HighlightedText, toQColor(titleText));
    title->setPalette(titlePal);
  }
  if (auto* month = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
    QPalette monthPal = month->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
      monthPal.setColor(role, toQColor(monthBack));
    monthPal.setColor(QPalette::Text, toQColor(text));
    monthPal.setColor(QPalette::Disabled, QPalette::Text, toQColor(trailing));  // days of the months around
    month->setPalette(monthPal);
  }
  QTextCharFormat day;
  day.setForeground(toQColor(text));
  // Every day of the week, Saturday and Sunday included, is given the text colour.
  for (int d = Qt::Monday; d <= Qt::Sunday; ++d) calendar->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(d), day);
}

bool KRDateTimeEditWidget::droppedDown() const {
  QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
  return calendar && calendar->window()->isVisible();
}

bool KRDateTimeEditWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_) {
    // Returning true swallows the key, so that Return, Escape and Tab never reach the line edit.
    if (event->type() == QEvent::KeyPress && inputOpen_) return userInputKey(*static_cast<QKeyEvent*>(event));
    // Leaving the free text takes it; for another control that leaves the edit,
    // for the edit itself (a click on it) it stays entered.
    if (event->type() == QEvent::FocusOut && inputOpen_) {
      // At FocusOut the application already reports the widget that gets the focus. If that widget
      // is this edit, returning_ makes its focusInEvent skip OnEnter.
      bool intoEdit = QApplication::focusWidget() == this;
      returning_ = intoEdit;
      closeUserInput(true, false);
      if (!intoEdit) decoration_.OnExit();
    }
    return QDateTimeEdit::eventFilter(watched, event);
  }
  // The calendar opens under the control, its left edge at the control's, or
  // with dtaRight its right edge; it stays on the screen.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* popup = static_cast<QWidget*>(watched);
    if (popup->isWindow()) {
      // By default the calendar's left edge meets the control's left edge. With calRight_, it is
      // shifted so the right edges meet: for a control 120 pixels wide and a popup 200 wide, the
      // shift is -80.
      int x = mapToGlobal(QPoint(calRight_ ? width() - popup->width() : 0, 0)).x();
      if (QScreen* shown = screen()) {
        QRect area = shown->availableGeometry();
        // The popup is kept on the screen. With an area from 0 to 1919 and a popup 200 pixels
        // wide, an x of 1800 becomes 1720. Only x is moved; y stays where Qt put it.
        x = std::max(area.left(), std::min(x, area.right() + 1 - popup->width()));
      }
      popup->move(x, popup->y());
    }
  }
  return QDateTimeEdit::eventFilter(watched, event);
}

void KRDateTimeEditWidget::setDateLimits(double minDays, double maxDays) {
  // Only the date part of each limit is used, and 0 on either side removes that limit.
  if (minDays != 0)
    setMinimumDate(fromDays(minDays).date());
  else
    clearMinimumDate();
  if (maxDays != 0)
    setMaximumDate(fromDays(maxDays).date());
  else
    clearMaximumDate();
}

void KRDateTimeEditWidget::setShowCheckbox(bool on) {
  if (on && !checkBox_) {
    // The check box is made once, on first use. Hiding it later keeps it for reuse.
    checkBox_ = new QCheckBox(this);
    checkBox_->setObjectName("FCheckBox");
    // NoFocus keeps the keyboard focus on the edit; Space toggles the box from keyPressEvent.
    checkBox_->setFocusPolicy(Qt::NoFocus);
    checkBox_->setChecked(checked_);
    connect(checkBox_, &QCheckBox::toggled, this, [this](bool checked) {
      setChecked(checked);
      emit checkedEdited(checked);
    });
  }
  if (checkBox_) checkBox_->setVisible(on);
  placeCheckBox();
  // Editability is worked out again, because hiding the box makes the date editable whatever
  // checked_ holds.
  setChecked(checked_);
}

void KRDateTimeEditWidget::setChecked(bool on) {
  checked_ = on;
  // Setting the box here emits toggled, so a change made by the program also emits checkedEdited.
  if (checkBox_ && checkBox_->isChecked() != on) checkBox_->setChecked(on);
  // The date is editable when it is checked or when no box is visible. For example, with the box
  // hidden and checked_ false, it stays editable.
  bool editable = on || !checkBox_ || checkBox_->isHidden();
  setReadOnly(!editable);
  lineEdit()->setEnabled(editable);
}

void KRDateTimeEditWidget::placeCheckBox() {
  bool shown = checkBox_ && !checkBox_->isHidden();
  int left = 0;
  if (shown) {
    QSize box = checkBox_->sizeHint();
    // The box is centred vertically, and the text then starts after the box and one gap.
    checkBox_->setGeometry(kCheckBoxGap, (height() - box.height()) / 2, box.width(), box.height());
    left = box.width() + kCheckBoxGap;
  }
  QMargins m = lineEdit()->textMargins();
  lineEdit()->setTextMargins(left, m.top(), m.right(), m.bottom());
}

void KRDateTimeEditWidget::resizeEvent(QResizeEvent* event) {
  QDateTimeEdit::resizeEvent(event);
  placeCheckBox();
}

void KRDateTimeEditWidget::setTextAlignment(int alignment) { setAlignment(editTextAlignment(alignment)); }

std::string KRDateTimeEditWidget::text() const { return toCp1252(QDateTimeEdit::text()); }

void KRDateTimeEditWidget::setColor(std::int32_t color) {
  color_ = color;
  setFieldColor(*this, color);
}

void KRDateTimeEditWidget::setParseInput(bool on) {
  parseInput_ = on;
  // Turning ParseInput off drops any open text unparsed. The focus is sent back only if the field
  // had it.
  if (!on) closeUserInput(false, input_ && input_->hasFocus());
}

void KRDateTimeEditWidget::openUserInput() {
  if (!input_) {
    input_ = new QLineEdit(this);
    input_->setObjectName("FUserInput");
    input_->setFrame(false);
    input_->installEventFilter(this);
  }
  // The field covers the edit's own text exactly. It starts with the shown text, all selected, so
  // typing replaces it.
  input_->setGeometry(lineEdit()->geometry());
  input_->setAlignment(alignment());
  input_->setText(QDateTimeEdit::text());
  input_->selectAll();
  // The flag is set before the field takes the focus. The edit's focusOutEvent then sees the input
  // as open and does not report an exit.
  inputOpen_ = true;
  input_->show();
  input_->setFocus(Qt::OtherFocusReason);
}

void KRDateTimeEditWidget::closeUserInput(bool take, bool back) {
  if (!inputOpen_) return;
  // The flag is cleared first, so the FocusOut caused by the hide and the refocus does not close
  // the input a second time.
  inputOpen_ = false;
  std::string typed = toCp1252(input_->text());
  if (back) {
    // returning_ makes the focusInEvent caused by setFocus skip OnEnter. That event also clears
    // the flag through std::exchange.
    returning_ = true;
    setFocus(Qt::OtherFocusReason);
    returning_ = false;
  }
  input_->hide();
  if (!take) return;
  QLocale locale;
  TypedDateLocale typedLocale{toCp1252(locale.dateFormat(QLocale::ShortFormat)), QDate::currentDate().year()};
  try {
    // The current value, in days, and whether the kind is time both go to the parser. An empty
    // result leaves the date unchanged, and a ConversionError is shown through the error display.
    if (std::optional<double> at = UserInputDateTime(typed, toDays(dateTime()), kind_ == 1, typedLocale, onUserInput_))
      setDateTime(fromDays(*at));
  } catch (const ConversionError& e) {
    showError(e.what());
  }
}

// Keys of the free text that end it; the others are typed.
bool KRDateTimeEditWidget::userInputKey(QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      closeUserInput(true, true);
      return true;
    case Qt::Key_Escape:
      closeUserInput(false, true);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      closeUserInput(true, true);
      // QWidget's version moves past the whole control, because QDateTimeEdit's own version steps
      // between its sections. Backtab, or Tab with Shift, goes backward.
      QWidget::focusNextPrevChild(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
      return true;
    default:
      return false;
  }
}

void KRDateTimeEditWidget::keyPressEvent(QKeyEvent* event) {
  // A cleared check box makes the edit read-only, so F2 does nothing then.
  if (parseInput_ && event->key() == Qt::Key_F2 && !isReadOnly()) {
    openUserInput();
    return;
  }
  char typed = typedChar(*event);
  // Return is always swallowed. Escape is swallowed only with ksEscape; otherwise it keeps
  // QDateTimeEdit's handling.
  if (typed == 13 || (typed == 27 && (decoration_.keys() & ksEscape))) {
    decoration_.OnKeyPress(typed);  // moves the focus when Keys has the key
    return;
  }
  // Space toggles the check box, as a click on it does.
  if (event->key() == Qt::Key_Space && checkBox_ && !checkBox_->isHidden()) {
    checkBox_->toggle();
    return;
  }
  QDateTimeEdit::keyPressEvent(event);
}

// The free text is part of the edit: moving the focus into it and back is
// neither leaving nor entering.
void KRDateTimeEditWidget::focusInEvent(QFocusEvent* event) {
  QDateTimeEdit::focusInEvent(event);
  if (!std::exchange(returning_, false)) decoration_.OnEnter();
}

void KRDateTimeEditWidget::focusOutEvent(QFocusEvent* event) {
  QDateTimeEdit::focusOutEvent(event);
  // Focus that moves into the free-text field is not counted as leaving the edit.
  if (!inputOpen_) decoration_.OnExit();
}

}  // namespace vn
