#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

#include "controls/EditDecoration.h"

class QPainter;
class QStyleOptionComboBox;

namespace vn {

// TKRComboEdit: an editable combo box with the decoration of the maker's
// edits. Return is swallowed while the list is closed (with ksReturn it moves
// the focus on); while the list is open it closes it and selects.
// The colour and font edits are list-only combo edits with the same
// decoration: they paint their closed field themselves (paintField).
class KRComboEditWidget : public QComboBox, protected EditDecorationHost {
  Q_OBJECT
 public:
  explicit KRComboEditWidget(QWidget* parent = nullptr);

  EditDecoration& decoration() { return decoration_; }
  void setEditStyle(TEditStyle style);
  void setTextAlignment(int alignment);  // taLeftJustify, taRightJustify, taCenter
  void setControlColor(std::int32_t color) { decoration_.SetColor(color); }
  void setParentColorCode(std::int32_t color);
  std::int32_t shownColor() const { return color_; }
  // Entering by keyboard or program selects the whole text.
  void setAutoSelect(bool on) { autoSelect_ = on; }
  // With a text part the user types into, or a list to pick from only.
  void setTextEditable(bool on);
  // The height of the items of a list drawn by the edit itself, at least a
  // line of its font.
  void setItemHeight(int height);
  int itemHeight() const;
  // Selects the item with this text, compared without case, or none when no
  // item has it; with a text part, shows the text as it is.
  void selectText(const QString& text);
  // The owner-drawn styles: the list's items take the item height; otherwise
  // they are as high as the look makes them.
  void setOwnerDrawn(bool on);

 protected:
  // A combo edit without a text part of its own.
  struct ListOnly {};
  KRComboEditWidget(QWidget* parent, ListOnly);

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The closed field of a list-only combo edit, already filled in its colour.
  virtual void paintField(QPainter& painter, const QStyleOptionComboBox& option, QRect field);

  std::string text() const override;
  bool focused() const override { return hasFocus(); }
  std::int32_t color() const override { return color_; }
  void setColor(std::int32_t color) override;
  std::int32_t parentColor() const override { return parentColor_; }
  void focusNext(bool forward) override { focusNextPrevChild(forward); }
  void repaint() override;

 private:
  std::int32_t color_ = DecorationWindowColor;
  std::int32_t parentColor_ = -16777201;  // clBtnFace
  bool autoSelect_ = true;
  int itemHeight_ = 13;
  QAbstractItemDelegate* lookDelegate_ = nullptr;  // the look's own, while owner-drawn
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  EditDecoration decoration_{*this};
};

// Draws the items of a combo edit's list at the edit's item height.
class ComboEditItemDelegate : public QStyledItemDelegate {
 public:
  explicit ComboEditItemDelegate(KRComboEditWidget& edit) : QStyledItemDelegate(&edit), edit_(edit) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  KRComboEditWidget& edit_;
};

}  // namespace vn
