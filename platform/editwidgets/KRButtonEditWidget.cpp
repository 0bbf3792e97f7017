/*
 * Extends the edit widget with two tool buttons laid over its right edge; the second one is shown
 * only when asked for. layoutButtons puts the second button at the far right with the first to its
 * left, and narrows the text's right margin to match; every resize, style change and toggle of the
 * second button calls it again. A mouse click on a button and Ctrl+Return both go through
 * buttonClick. That method raises a flag while the click signal's handlers run and reports
 * editChanged if they altered the text.
 */
#include "platform/editwidgets/KRButtonEditWidget.h"

#include <QKeyEvent>
#include <QToolButton>

#include "controls/ButtonEditRules.h"
#include "platform/editwidgets/EditGlyphs.h"
#include "platform/stdctrls/KREditClasses.h"

namespace vn {

KRButtonEditWidget::KRButtonEditWidget(QWidget* parent)
    : KREditWidget(parent), button1_(new QToolButton(this)), button2_(new QToolButton(this)) {
  for (QToolButton* b : {button1_, button2_}) {
    b->setObjectName(b == button1_ ? "FButton1" : "FButton2");
    // Buttons never take focus, so a click leaves the focus in the text.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    // A flat button that raises under the pointer is used unless the decoration is 3D;
    // setEditStyle later applies the same rule to the new style.
    b->setAutoRaise(!decoration().ctl3D());
    connect(b, &QToolButton::clicked, this, [this, b] { buttonClick(b); });
  }
  button2_->hide();
  layoutButtons();
}

void KRButtonEditWidget::setGlyphStyle(int button, int glyphStyle) {
  if (glyphStyle == ordinals::gsCustom) return;
  QToolButton* b = button == 2 ? button2_ : button1_;
  QPixmap glyph = editGlyph(glyphStyle);
  b->setIcon(QIcon(glyph));
  // A style with no picture gives a null pixmap, which clears the icon and its size.
  b->setIconSize(glyph.isNull() ? QSize() : glyph.size());
}

void KRButtonEditWidget::setSecondButton(bool on) {
  secondButton_ = on;
  button2_->setVisible(on);
  layoutButtons();
}

void KRButtonEditWidget::setEditStyle(TEditStyle style) {
  KREditWidget::setEditStyle(style);
  for (QToolButton* b : {button1_, button2_}) b->setAutoRaise(style != TEditStyle::esCtl3D);
  layoutButtons();
}

void KRButtonEditWidget::layoutButtons() {
  // ButtonEditRules derives the button width from the edit's height; the same height and the
  // second-button flag give the text margin below.
  int w = ButtonEditRules::buttonWidth(height());
  int right = width();
  if (secondButton_) {
    button2_->setGeometry(right - w, 0, w, height());
    right -= w;
  }
  button1_->setGeometry(right - w, 0, w, height());
  QMargins m = textMargins();
  setTextMargins(m.left(), m.top(), ButtonEditRules::textRightMargin(height(), secondButton_), m.bottom());
}

void KRButtonEditWidget::resizeEvent(QResizeEvent* event) {
  KREditWidget::resizeEvent(event);
  layoutButtons();
}

void KRButtonEditWidget::keyPressEvent(QKeyEvent* event) {
  bool ret = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Ctrl with Return or Enter presses a button, chosen by ButtonEditRules from Shift and whether a
  // second button is shown, and the key goes no further.
  if (ret && (event->modifiers() & Qt::ControlModifier)) {
    bool shift = event->modifiers() & Qt::ShiftModifier;
    buttonClick(ButtonEditRules::ctrlReturnButton(secondButton_, shift) == 2 ? button2_ : button1_);
    return;
  }
  KREditWidget::keyPressEvent(event);
}

void KRButtonEditWidget::buttonClick(QToolButton* button) {
  // The text is compared before and after the handlers run, so editChanged is emitted only when a
  // handler really changed it.
  QString before = QLineEdit::text();
  clicking_ = true;
  emit(button == button2_ ? button2Clicked(button) : button1Clicked(button));
  clicking_ = false;
  if (QLineEdit::text() != before) emit editChanged();
}

}  // namespace vn
