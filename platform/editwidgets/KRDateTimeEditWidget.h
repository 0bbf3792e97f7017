#pragma once

#include <QDateTimeEdit>

#include "controls/EditDecoration.h"

namespace vn {

// TKRDateTimeEdit on Qt's date-time edit with the part of the decoration it
// has: alignment, focus and required colours, Return and Escape by Keys.
// Return is always swallowed; there is no underline style.
class KRDateTimeEditWidget : public QDateTimeEdit, protected EditDecorationHost {
  Q_OBJECT
 public:
  explicit KRDateTimeEditWidget(QWidget* parent = nullptr);

  EditDecoration& decoration() { return decoration_; }
  void setTextAlignment(int alignment);
  void setControlColor(std::int32_t color) { decoration_.SetColor(color); }
  void setParentColorCode(std::int32_t color) { parentColor_ = color; }
  // dtkDate (0) or dtkTime (1).
  void setKind(int kind);
  // A date and time as days since 30 December 1899, the fraction the time.
  static QDateTime fromDays(double days);
  static double toDays(const QDateTime& at);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  std::string text() const override;
  bool focused() const override { return hasFocus(); }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t color) override;
  std::int32_t parentColor() const override { return parentColor_; }
  // Past the sections: the date-time edit moves between them itself.
  void focusNext(bool forward) override { QWidget::focusNextPrevChild(forward); }
  void repaint() override { update(); }

 private:
  std::int32_t color_ = DecorationWindowColor;
  std::int32_t parentColor_ = -16777201;  // clBtnFace
  EditDecoration decoration_{*this};
};

}  // namespace vn
