#pragma once

#include <QComboBox>

#include "controls/EditDecoration.h"

namespace vn {

// TKRComboEdit: an editable combo box with the decoration of the maker's
// edits. Return is swallowed while the list is closed (with ksReturn it moves
// the focus on); while the list is open it closes it and selects.
class KRComboEditWidget : public QComboBox, protected EditDecorationHost {
  Q_OBJECT
 public:
  explicit KRComboEditWidget(QWidget* parent = nullptr);

  EditDecoration& decoration() { return decoration_; }
  void setEditStyle(TEditStyle style);
  void setTextAlignment(int alignment);  // taLeftJustify, taRightJustify, taCenter
  void setControlColor(std::int32_t color) { decoration_.SetColor(color); }
  void setParentColorCode(std::int32_t color) { parentColor_ = color; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  std::string text() const override;
  bool focused() const override { return hasFocus(); }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t color) override;
  std::int32_t parentColor() const override { return parentColor_; }
  void focusNext(bool forward) override { focusNextPrevChild(forward); }
  void repaint() override { update(); }

 private:
  std::int32_t color_ = DecorationWindowColor;
  std::int32_t parentColor_ = -16777201;  // clBtnFace
  EditDecoration decoration_{*this};
};

}  // namespace vn
