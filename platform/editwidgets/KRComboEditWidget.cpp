/*
 * Wraps a QComboBox so that it carries an EditDecoration: text changes, key presses and focus
 * changes are passed to the decoration, and paintEditStyle draws the decoration's style lines over
 * whatever the platform painted. With a text part, the stock line edit is replaced by a
 * ComboEditLine so that the text part also draws its share of those lines. Without a text part,
 * paintEvent draws the closed field itself and hands the label to the virtual paintField.
 * Owner-drawn mode swaps in a ComboEditItemDelegate, so the list rows take the height from
 * itemHeight().
 */
#include "platform/editwidgets/KRComboEditWidget.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStylePainter>

#include "platform/editwidgets/KREditWidget.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

namespace {

// The text part of a combo edit. Where it reaches the combo's edges it would
// cover the lines of the edit style, so it draws its share of them.
class ComboEditLine : public QLineEdit {
 public:
  ComboEditLine(QComboBox& combo, const EditDecoration& decoration)
      : QLineEdit(&combo), combo_(combo), decoration_(decoration) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter p(this);
    // paintEditStyle works in the combo's coordinates, so the painter is shifted by this line
    // edit's position inside the combo. For example, with the line edit at (3,2), the combo's
    // corner lands at (-3,-2), and only the lines that cross the text part are drawn here.
    p.translate(-pos());
    paintEditStyle(p, combo_, decoration_);
  }

 private:
  // Both references point into the owning combo. The line edit is the combo's child, so it never
  // outlives them.
  const QComboBox& combo_;
  const EditDecoration& decoration_;
};

}  // namespace

KRComboEditWidget::KRComboEditWidget(QWidget* parent) : QComboBox(parent) {
  setTextEditable(true);
  // With NoInsert, Return leaves the item list unchanged instead of adding the typed text as a new
  // item.
  setInsertPolicy(QComboBox::NoInsert);
  setColor(color_);
  // This fires for changes made by the program as well as by the user.
  connect(this, &QComboBox::currentTextChanged, this, [this] { decoration_.OnChange(); });
}

void KRComboEditWidget::setTextEditable(bool on) {
  // The early return keeps an existing ComboEditLine from being replaced. When the text part is
  // turned off, lineEdit() becomes null, and paintEvent then takes its self-drawn path.
  if (on == isEditable()) return;
  setEditable(on);
  if (!on) return;
  // setEditable gives the combo a plain line edit, which is replaced here. The new line edit has
  // neither the alignment nor the palette, so both are set again.
  setLineEdit(new ComboEditLine(*this, decoration_));
  lineEdit()->setAlignment(alignment_);
  setColor(color_);
}

KRComboEditWidget::KRComboEditWidget(QWidget* parent, ListOnly) : QComboBox(parent) {
  setColor(color_);
  connect(this, &QComboBox::currentTextChanged, this, [this] { decoration_.OnChange(); });
}

std::string KRComboEditWidget::text() const { return toCp1252(currentText()); }

void KRComboEditWidget::setColor(std::int32_t color) {
  color_ = color;
  // The palette goes to the line edit too, so that the text part shows the same field colour as
  // the box.
  if (auto pal = setFieldColor(*this, color); pal && lineEdit()) lineEdit()->setPalette(*pal);
}

void KRComboEditWidget::repaint() {
  update();
  if (lineEdit()) lineEdit()->update();
}

void KRComboEditWidget::setItemHeight(int height) {
  itemHeight_ = height;
  // Asks the list to lay out its rows again, so the delegate's sizeHint is consulted with the new
  // height.
  view()->doItemsLayout();
}

// MatchFixedString compares the whole text without regard to case. When no item matches, findText
// gives -1, and the selection is cleared.
void KRComboEditWidget::selectText(const QString& text) {
  if (isEditable())
    setEditText(text);
  else
    setCurrentIndex(findText(text, Qt::MatchFixedString));
}

void KRComboEditWidget::setOwnerDrawn(bool on) {
  // lookDelegate_ is non-null exactly while the edit is owner-drawn. It keeps the look's delegate,
  // which the combo does not delete when it is replaced, so that delegate can be restored later.
  if (on == (lookDelegate_ != nullptr)) return;
  if (on) {
    lookDelegate_ = itemDelegate();
    setItemDelegate(new ComboEditItemDelegate(*this));
    return;
  }
  QAbstractItemDelegate* own = itemDelegate();
  setItemDelegate(lookDelegate_);
  lookDelegate_ = nullptr;
  own->deleteLater();
}

// For example, with itemHeight_ 13 and a font 16 pixels high, each row is 18 pixels high.
int KRComboEditWidget::itemHeight() const { return std::max(itemHeight_, fontMetrics().height() + 2); }

QSize ComboEditItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width(), edit_.itemHeight()};
}

void KRComboEditWidget::setParentColorCode(std::int32_t color) {
  parentColor_ = color;
  // The parent colour is always stored, but it becomes the shown colour only when the decoration
  // takes the parent's colour.
  if (decoration_.takesParentColor()) setColor(color);
}

void KRComboEditWidget::setEditStyle(TEditStyle style) {
  decoration_.SetEditStyle(style);
  // The platform's frame is the 3D look; the 2D line and the underline are painted.
  setFrame(decoration_.ctl3D());
  repaint();
}

void KRComboEditWidget::setTextAlignment(int alignment) {
  alignment_ = editTextAlignment(alignment);
  if (lineEdit()) lineEdit()->setAlignment(alignment_);
  update();
}

// Keys reach the combo only while its list is closed.
void KRComboEditWidget::keyPressEvent(QKeyEvent* event) {
  char typed = typedChar(*event);
  bool plain = typed && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  // Non-character keys, Ctrl and Alt combinations, and Escape without ksEscape keep the combo's
  // own handling, such as the arrows and opening the list.
  if (!plain || (typed == 27 && !(decoration_.keys() & ksEscape))) {
    QComboBox::keyPressEvent(event);
    return;
  }
  // OnKeyPress gives back the character to use. If it is the same character, the default handling
  // runs; if it is a different one, that character is typed instead; if it is zero, the key is
  // swallowed.
  char result = decoration_.OnKeyPress(typed);
  if (result == typed) {
    QComboBox::keyPressEvent(event);
  } else if (result && lineEdit()) {
    lineEdit()->insert(fromCp1252(std::string(1, result)));
  } else if (result) {
    // A list-only combo looks the changed character up in its list.
    QString changed = fromCp1252(std::string(1, result));
    // The event keeps the key code but carries the changed text, so the combo's keyboard search
    // looks up that changed character.
    QKeyEvent key(QEvent::KeyPress, event->key(), event->modifiers(), changed);
    QComboBox::keyPressEvent(&key);
  }
}

void KRComboEditWidget::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (lineEdit()) autoSelectOnEntry(*lineEdit(), autoSelect_, event->reason());
  decoration_.OnEnter();
}

void KRComboEditWidget::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  decoration_.OnExit();
}

void KRComboEditWidget::paintEvent(QPaintEvent* event) {
  // With a text part, the platform and the ComboEditLine paint everything; only the style lines
  // are added on top.
  if (lineEdit()) {
    QComboBox::paintEvent(event);
    QPainter p(this);
    paintEditStyle(p, *this, decoration_);
    return;
  }
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.textAlignment = alignment_;
  if (option.frame) {
    p.drawComplexControl(QStyle::CC_ComboBox, option);
  } else {
    // No border in the underline style: the field colour and the arrow only.
    p.fillRect(rect(), palette().color(QPalette::Base));
    QStyleOption arrow = option;
    arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    p.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
  }
  QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The field is filled before paintField runs, so overrides may assume a filled background.
  p.fillRect(field, palette().color(QPalette::Base));
  p.setPen(palette().color(QPalette::Text));
  paintField(p, option, field);
  paintEditStyle(p, *this, decoration_);
}

void KRComboEditWidget::paintField(QPainter& p, const QStyleOptionComboBox& option, QRect) {
  QStyleOptionComboBox label = option;
  // The label control draws in ButtonText, so the field's Text colour is put in its place for the
  // text on the Base fill.
  label.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::Text));
  style()->drawControl(QStyle::CE_ComboBoxLabel, &label, &p, this);
}

}  // namespace vn
