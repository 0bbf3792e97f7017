#include "platform/editwidgets/KRComboEditWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "platform/editwidgets/KREditWidget.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

KRComboEditWidget::KRComboEditWidget(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setColor(color_);
  connect(this, &QComboBox::editTextChanged, this, [this] { decoration_.OnChange(); });
}

std::string KRComboEditWidget::text() const { return toCp1252(currentText()); }

void KRComboEditWidget::setColor(std::int32_t color) {
  color_ = color;
  if (auto pal = setFieldColor(*this, color)) lineEdit()->setPalette(*pal);
}

void KRComboEditWidget::setEditStyle(TEditStyle style) {
  decoration_.SetEditStyle(style);
  setFrame(decoration_.bordered());
}

void KRComboEditWidget::setTextAlignment(int alignment) {
  lineEdit()->setAlignment((alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft) |
                           Qt::AlignVCenter);
}

// Keys reach the combo only while its list is closed.
void KRComboEditWidget::keyPressEvent(QKeyEvent* event) {
  char typed = typedChar(*event);
  bool plain = typed && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!plain || (typed == 27 && !(decoration_.keys() & ksEscape))) {
    QComboBox::keyPressEvent(event);
    return;
  }
  char result = decoration_.OnKeyPress(typed);
  if (result == typed)
    QComboBox::keyPressEvent(event);
  else if (result)
    lineEdit()->insert(fromCp1252(std::string(1, result)));
}

void KRComboEditWidget::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  decoration_.OnEnter();
}

void KRComboEditWidget::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  decoration_.OnExit();
}

void KRComboEditWidget::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  QPainter p(this);
  paintUnderline(p, *this, decoration_);
}

}  // namespace vn
