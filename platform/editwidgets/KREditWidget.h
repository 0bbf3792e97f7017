#pragma once

#include <cstdint>
#include <optional>

#include <QLineEdit>
#include <QPalette>

#include "controls/EditDecoration.h"

class QPainter;

namespace vn {

// The alignment of an edit's text for taLeftJustify, taRightJustify and taCenter (0, 1, 2).
Qt::Alignment editTextAlignment(int alignment);
// The character a key types, as the decoration sees it; 0 for none.
char typedChar(const QKeyEvent& event);
// Entering an edit with AutoSelect set selects its whole text, unless a mouse
// click brought the focus; without AutoSelect nothing is selected.
void autoSelectOnEntry(QLineEdit& edit, bool autoSelect, Qt::FocusReason reason);
// Paints the edit's field in a colour of the platform's encoding; an invalid
// colour leaves it as it is. Returns the palette it set, or nothing.
std::optional<QPalette> setFieldColor(QWidget& edit, std::int32_t color);
// What the edit style draws over an edit: the single line around it in the
// 2D style, the two lines along its bottom in the underline style.
void paintEditStyle(QPainter& painter, const QWidget& edit, const EditDecoration& decoration);

// TKREdit on a Qt line edit: the decoration's rules (EditDecoration) drive the
// colours and keys; the widget adds the frames of the three styles, the
// underline and the alignment. Colours are in the platform's encoding.
class KREditWidget : public QLineEdit, protected EditDecorationHost {
  Q_OBJECT
 public:
  explicit KREditWidget(QWidget* parent = nullptr);

  EditDecoration& decoration() { return decoration_; }
  virtual void setEditStyle(TEditStyle style);
  // taLeftJustify, taRightJustify, taCenter as 0, 1, 2.
  void setTextAlignment(int alignment);
  // The colour the control is given, and the colour of its parent.
  void setControlColor(std::int32_t color) { decoration_.SetColor(color); }
  void setParentColorCode(std::int32_t color);
  std::int32_t shownColor() const { return color_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }
  bool autoSelect() const { return autoSelect_; }

 signals:
  // Every change of the text, and after a button click that changed it.
  void editChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  // EditDecorationHost
  std::string text() const override;
  bool focused() const override { return hasFocus(); }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t color) override;
  std::int32_t parentColor() const override { return parentColor_; }
  void focusNext(bool forward) override { focusNextPrevChild(forward); }
  void repaint() override { update(); }

 private:
  void applyFrame();

  std::int32_t color_ = DecorationWindowColor;
  std::int32_t parentColor_ = -16777201;  // clBtnFace
  bool autoSelect_ = true;
  EditDecoration decoration_{*this};
};

}  // namespace vn
