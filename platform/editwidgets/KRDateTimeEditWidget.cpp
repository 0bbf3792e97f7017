#include "platform/editwidgets/KRDateTimeEditWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "platform/editwidgets/KREditWidget.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

namespace {
const QDate kDayZero(1899, 12, 30);
}

KRDateTimeEditWidget::KRDateTimeEditWidget(QWidget* parent) : QDateTimeEdit(QDateTime::currentDateTime(), parent) {
  setCalendarPopup(true);
  setKind(0);
  setColor(color_);
  connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { decoration_.OnChange(); });
}

QDateTime KRDateTimeEditWidget::fromDays(double days) {
  double whole = std::floor(days);
  auto msecs = static_cast<int>(std::lround((days - whole) * 86400000.0));
  return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)), QTime(0, 0).addMSecs(msecs));
}

double KRDateTimeEditWidget::toDays(const QDateTime& at) {
  return static_cast<double>(kDayZero.daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

void KRDateTimeEditWidget::setKind(int kind) {
  setDisplayFormat(kind == 1 ? QLocale().timeFormat(QLocale::ShortFormat) : QLocale().dateFormat(QLocale::ShortFormat));
}

void KRDateTimeEditWidget::setTextAlignment(int alignment) {
  setAlignment((alignment == 1   ? Qt::AlignRight
                : alignment == 2 ? Qt::AlignHCenter
                                 : Qt::AlignLeft) |
               Qt::AlignVCenter);
}

std::string KRDateTimeEditWidget::text() const { return toCp1252(QDateTimeEdit::text()); }

void KRDateTimeEditWidget::setColor(std::int32_t color) {
  color_ = color;
  setFieldColor(*this, color);
}

void KRDateTimeEditWidget::keyPressEvent(QKeyEvent* event) {
  char typed = typedChar(*event);
  if (typed == 13 || (typed == 27 && (decoration_.keys() & ksEscape))) {
    decoration_.OnKeyPress(typed);  // moves the focus when Keys has the key
    return;
  }
  QDateTimeEdit::keyPressEvent(event);
}

void KRDateTimeEditWidget::focusInEvent(QFocusEvent* event) {
  QDateTimeEdit::focusInEvent(event);
  decoration_.OnEnter();
}

void KRDateTimeEditWidget::focusOutEvent(QFocusEvent* event) {
  QDateTimeEdit::focusOutEvent(event);
  decoration_.OnExit();
}

}  // namespace vn
