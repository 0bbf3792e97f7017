#pragma once

#include <QDateTimeEdit>
#include <array>

#include "controls/DateTimeUserInput.h"
#include "controls/EditDecoration.h"

class QCheckBox;

namespace vn {

// TKRDateTimeEdit on Qt's date-time edit with the part of the decoration it
// has: alignment, focus and required colours, Return and Escape by Keys.
// Return is always swallowed; there is no underline style. The picker's own
// settings: kind, short or long date, a format of its own, calendar popup or
// up-down arrows, the popup's side and colours, limits and a check box.
class KRDateTimeEditWidget : public QDateTimeEdit, protected EditDecorationHost {
  Q_OBJECT
 public:
  explicit KRDateTimeEditWidget(QWidget* parent = nullptr);

  EditDecoration& decoration() { return decoration_; }
  void setTextAlignment(int alignment);
  void setControlColor(std::int32_t color) { decoration_.SetColor(color); }
  void setParentColorCode(std::int32_t color) { parentColor_ = color; }
  // dtkDate (0) or dtkTime (1); the time shows the locale's long time, seconds included.
  void setKind(int kind);
  // dfShort (0) or dfLong (1): the locale's short or long date.
  void setDateFormat(int dateFormat);
  // A format in the picker's letters; empty: by kind and date format.
  void setPickerFormat(const QString& format);
  // dmComboBox (0): a calendar drops down; dmUpDown (1): up-down arrows.
  void setDateMode(int mode);
  // dtaLeft (0) or dtaRight (1): the edge of the control the calendar meets.
  void setCalAlignment(int alignment) { calRight_ = alignment == 1; }
  // BackColor, TextColor, TitleBackColor, TitleTextColor, MonthBackColor and
  // TrailingTextColor, in the platform's encoding.
  using CalColors = std::array<std::int32_t, 6>;
  void setCalColors(const CalColors& colors);
  // The earliest and latest date as days; 0 is no limit.
  void setDateLimits(double minDays, double maxDays);
  // A check box before the date; while it is clear the date is shown grey
  // and cannot be changed.
  void setShowCheckbox(bool on);
  void setChecked(bool on);
  bool isChecked() const { return checked_; }
  QCheckBox* checkBox() const { return checkBox_; }
  // ParseInput: F2 lets the user type the date or time as free text into the
  // field; Return or leaving the field hands the text to OnUserInput (without
  // a handler it is read as a date and time of the locale, and text that is
  // none reaches the error display), Escape drops it.
  void setParseInput(bool on);
  void setOnUserInput(TDTParseInputEvent handler) { onUserInput_ = std::move(handler); }
  // The field the free text is typed into, while it is open.
  QLineEdit* userInputField() const { return inputOpen_ ? input_ : nullptr; }
  // The calendar is open.
  bool droppedDown() const;
  // A date and time as days since 30 December 1899, the fraction the time.
  static QDateTime fromDays(double days);
  static double toDays(const QDateTime& at);

 signals:
  void checkedEdited(bool on);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::string text() const override;
  bool focused() const override { return hasFocus(); }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t color) override;
  std::int32_t parentColor() const override { return parentColor_; }
  // Past the sections: the date-time edit moves between them itself.
  void focusNext(bool forward) override { QWidget::focusNextPrevChild(forward); }
  void repaint() override { update(); }

 private:
  void applyFormat();
  // The calendar, once it exists: its colours and where it opens.
  void prepareCalendar();
  void placeCheckBox();
  void openUserInput();
  // Ends the free text; `take`: hands it on, `back`: the focus returns to the field.
  void closeUserInput(bool take, bool back);
  bool userInputKey(QKeyEvent& key);

  std::int32_t color_ = DecorationWindowColor;
  std::int32_t parentColor_ = -16777201;  // clBtnFace
  int kind_ = 0, dateFormat_ = 0;
  QString pickerFormat_;
  bool calRight_ = false;
  CalColors calColors_{-16777211, -16777208, -16777214, 0xFFFFFF, 0xFFFFFF, -16777197};
  bool checked_ = true;
  QCheckBox* checkBox_ = nullptr;
  bool parseInput_ = false;
  TDTParseInputEvent onUserInput_;
  QLineEdit* input_ = nullptr;
  bool inputOpen_ = false;
  bool returning_ = false;  // the focus comes back from the free text
  EditDecoration decoration_{*this};
};

}  // namespace vn
