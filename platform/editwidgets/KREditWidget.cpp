/*
 * Runs a Qt line edit through an EditDecoration, with the widget as the decoration's host. Text
 * changes, focus entry and exit, and typed characters are forwarded to the decoration, which calls
 * back into setColor, focusNext and repaint. Colours are stored as platform codes in color_ and
 * reach the palette's Base role only when they map to a valid QColor. The frame, the text margins
 * and the painted outline or underline all follow the decoration's edit style, so a style change
 * must be followed by applyFrame. The free functions take any QLineEdit or QWidget, not only this
 * class.
 */
#include "platform/editwidgets/KREditWidget.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

namespace {
constexpr std::int32_t clWindowFrame = -16777210;

}  // namespace

// Return and Enter both give 13 and Escape gives 27. A single printable character gives the byte
// toCp1252 makes of it. Anything else, including multi-character input, gives 0, which
// keyPressEvent treats as "no character".
char typedChar(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
  if (event.key() == Qt::Key_Escape) return 27;
  if (event.text().size() == 1 && event.text().at(0).isPrint()) return toCp1252(event.text()).front();
  return 0;
}

// setColor runs first so the palette matches the initial color_. The decoration hears of each text
// change before editChanged is emitted.
KREditWidget::KREditWidget(QWidget* parent) : QLineEdit(parent) {
  setColor(color_);
  applyFrame();
  connect(this, &QLineEdit::textChanged, this, [this] {
    decoration_.OnChange();
    emit editChanged();
  });
}

void KREditWidget::setEditStyle(TEditStyle style) {
  decoration_.SetEditStyle(style);
  applyFrame();
}

void KREditWidget::applyFrame() {
  // The 3D look is the platform's sunken frame; the 2D look a single line we
  // paint ourselves; the underline style has no frame at all.
  setFrame(decoration_.ctl3D());
  // Only the 2D style gets a 2-pixel inset, on the left, top and bottom, which leaves room for the
  // rectangle paintEditStyle draws. The right margin is kept, so space reserved there, such as
  // KRNumEditWidget's button panel, survives a style change.
  int inset = decoration_.editStyle() == TEditStyle::esCtl2D ? 2 : 0;
  QMargins m = textMargins();
  setTextMargins(inset, inset, m.right(), inset);
  update();
}

void KREditWidget::setTextAlignment(int alignment) { setAlignment(editTextAlignment(alignment)); }

// For example, 1 gives AlignRight|AlignVCenter and 2 gives AlignHCenter|AlignVCenter. Any other
// value, 0 or out of range, falls back to left.
Qt::Alignment editTextAlignment(int alignment) {
  return (alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The parent colour is stored for parentColor() in every case, but it is painted only when the
// decoration says the control takes it.
void KREditWidget::setParentColorCode(std::int32_t color) {
  parentColor_ = color;
  if (decoration_.takesParentColor()) setColor(color);
}

std::string KREditWidget::text() const { return toCp1252(QLineEdit::text()); }

std::optional<QPalette> setFieldColor(QWidget& edit, std::int32_t color) {
  QColor c = toQColor(color);
  if (!c.isValid()) return std::nullopt;
  QPalette pal = edit.palette();
  pal.setColor(QPalette::Base, c);
  edit.setPalette(pal);
  return pal;
}

// color_ keeps the requested code even when it maps to no valid colour, so shownColor and color()
// report that code while the field still shows the previous colour.
void KREditWidget::setColor(std::int32_t color) {
  color_ = color;
  setFieldColor(*this, color);
}

// Keys with no character, and Ctrl or Alt chords, bypass the decoration, so Qt's shortcuts keep
// working. The decoration may pass the key through unchanged, replace it with another character
// (inserted instead of the typed one), or swallow it by returning 0.
void KREditWidget::keyPressEvent(QKeyEvent* event) {
  char key = typedChar(*event);
  if (!key || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  char result = decoration_.OnKeyPress(key);
  if (result == key) {
    QLineEdit::keyPressEvent(event);
  } else if (result) {
    insert(fromCp1252(std::string(1, result)));
  } else if (key == 13 && !(decoration_.keys() & ksReturn)) {
    // No line break; the window's default button may still take Return.
    event->ignore();
  }
}

void autoSelectOnEntry(QLineEdit& edit, bool autoSelect, Qt::FocusReason reason) {
  // A click places the caret; a window or menu giving the focus back keeps the selection.
  if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
  // With AutoSelect off, entering by Tab clears any selection left over from before.
  if (autoSelect)
    edit.selectAll();
  else
    edit.deselect();
}

void KREditWidget::focusInEvent(QFocusEvent* event) {
  // Qt's handling runs first, so the selection chosen by autoSelectOnEntry is the one that stays;
  // only then is the decoration told of the entry.
  QLineEdit::focusInEvent(event);
  autoSelectOnEntry(*this, autoSelect_, event->reason());
  decoration_.OnEnter();
}

void KREditWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  decoration_.OnExit();
}

void KREditWidget::paintEvent(QPaintEvent* event) {
  // The base class paints the text and frame first; the style lines go on top.
  QLineEdit::paintEvent(event);
  QPainter p(this);
  paintEditStyle(p, *this, decoration_);
}

void paintEditStyle(QPainter& p, const QWidget& edit, const EditDecoration& decoration) {
  if (decoration.editStyle() == TEditStyle::esCtl2D) {
    p.setPen(toQColor(clWindowFrame));
    // adjusted(0, 0, -1, -1) keeps the 1-pixel pen inside the widget. A full w×h rectangle would
    // put its right and bottom edges just outside.
    p.drawRect(edit.rect().adjusted(0, 0, -1, -1));
  }
  if (decoration.editStyle() != TEditStyle::esUnderline) return;
  // The two lines fill the bottom two pixel rows, the upper colour at h-2 and the lower at h-1.
  // For example, a 21-pixel-high edit uses rows 19 and 20.
  const int w = edit.width(), h = edit.height();
  auto colors = decoration.underlineColors();
  p.setPen(toQColor(colors.upper));
  p.drawLine(0, h - 2, w - 1, h - 2);
  p.setPen(toQColor(colors.lower));
  p.drawLine(0, h - 1, w - 1, h - 1);
}

}  // namespace vn
