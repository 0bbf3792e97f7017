/*
 * Connects a Qt line edit to MultiEditCore, which decides what may be typed and how the text is
 * formatted. MultiEditLine passes page keys, typed characters, focus changes and paints to the
 * core. The view is the core's host and gives it the text, selection, length limit and colour.
 * Each text change runs the core's OnChange and is then written to the model's Text. apply pushes
 * model properties into the core and the edit. Every core call runs through guarded, so an
 * exception from the core shows as an error instead of escaping the event handler.
 */
#include "platform/views/MultiEditView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "controls/MultiEditCore.h"
#include "platform/views/ColorMap.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ErrorDisplay.h"

namespace vn {

// The line edit that reports its keys, focus changes and paints to the core.
class MultiEditLine : public QLineEdit {
 public:
  MultiEditLine(MultiEditView& view, QWidget* parent) : QLineEdit(parent), view_(view) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Page Up and Page Down go to OnKeyDown first. They carry no printable text, so they then take
    // the ordinary QLineEdit path below.
    int virtualKey = event->key() == Qt::Key_PageUp     ? MultiEditCore::VirtualKeyPageUp
                     : event->key() == Qt::Key_PageDown ? MultiEditCore::VirtualKeyPageDown
                                                        : 0;
    if (virtualKey) view_.guarded([&] { view_.core().OnKeyDown(virtualKey); });
    // Only Backspace and a single printable character, converted to its one CP1252 byte, are
    // offered to the core. Other keys, such as the arrows, reach QLineEdit untouched.
    char key = 0;
    if (event->key() == Qt::Key_Backspace)
      key = MultiEditCore::Backspace;
    else if (event->text().size() == 1 && event->text().at(0).isPrint())
      key = toCp1252(event->text()).front();
    if (!key) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    char original = key;
    // The core may change key. It sets 0 to swallow the key, leaves it as it was to let QLineEdit
    // handle it, or replaces it with a character that is inserted instead.
    view_.guarded([&] { view_.core().OnKeyPress(key); });
    if (key == 0) return;
    if (key == original) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    insert(fromCp1252(std::string(1, key)));
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    view_.guarded([&] { view_.core().OnEnter(); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    view_.guarded([&] { view_.core().OnExit(); });
  }
  void paintEvent(QPaintEvent* event) override {
    // BeforePaint runs before the base paint, so whatever it changes shows in this same paint.
    view_.guarded([&] { view_.core().BeforePaint(); });
    QLineEdit::paintEvent(event);
  }

 private:
  MultiEditView& view_;
};

MultiEditView::MultiEditView(TControl& control, QWidget* parent)
    : ControlView(control, new MultiEditLine(*this, parent)),
      edit_(static_cast<MultiEditLine*>(widget())),
      core_(std::make_unique<MultiEditCore>(*this, toCp1252(QLocale().decimalPoint()).front())) {
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    guarded([&] { core_->OnChange(); });
    // The core may have re-formatted the text meanwhile: the model gets what the edit shows now.
    std::string text = toCp1252(edit_->text());
    // The comparison keeps a text that came from the model through apply from being written back
    // to it unchanged.
    if (model() && model()->text("Text") != text) writeBack("Text", text);
  });
  applyAll();
  // Loaded runs after applyAll, so the core starts with every model property already set.
  guarded([&] { core_->Loaded(); });
}

MultiEditView::~MultiEditView() = default;

template <typename F>
void MultiEditView::guarded(F&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    // The message goes to the error display, and the event that ran the hook carries on.
    showError(e.what());
  }
}

void MultiEditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  if (touches(path, "Precision")) core_->SetPrecision(static_cast<std::uint8_t>(m.ordinal("Precision")));
  if (touches(path, "Decimals")) core_->SetDecimals(static_cast<std::uint8_t>(m.ordinal("Decimals")));
  if (touches(path, "EditType")) core_->SetEditType(static_cast<TEditType>(m.ordinal("EditType")));
  if (touches(path, "NextPriorStep")) core_->SetNextPriorStep(static_cast<std::int32_t>(m.ordinal("NextPriorStep")));
  if (touches(path, "LimitCheck")) core_->SetLimitCheck(m.boolean("LimitCheck"));
  if (touches(path, "Min")) core_->SetMin(m.number("Min"));
  if (touches(path, "Max")) core_->SetMax(m.number("Max"));
  if (touches(path, "StringCharSet")) core_->SetStringCharSet(static_cast<TStringCharSet>(m.ordinal("StringCharSet")));
  if (touches(path, "AutoSelect")) core_->SetAutoSelect(m.boolean("AutoSelect"));
  if (touches(path, "ReadOnly")) edit_->setReadOnly(m.boolean("ReadOnly"));
  if (touches(path, "MaxLength")) {
    maxLength_ = static_cast<int>(m.ordinal("MaxLength"));
    // A MaxLength of 0 or less means no user limit, and 32767 is used instead.
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  }
  if (touches(path, "Text")) {
    QString text = fromCp1252(m.text("Text"));
    // Compared first because QLineEdit::setText moves the cursor to the end and clears the
    // selection, even for the text that textChanged just wrote back.
    if (edit_->text() != text) edit_->setText(text);
  }
}

std::string MultiEditView::text() const { return toCp1252(edit_->text()); }

void MultiEditView::setText(const std::string& text) {
  // The core may set a text longer than the limit the user is held to.
  edit_->setMaxLength(32767);
  edit_->setText(fromCp1252(text));
  edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  // The cursor goes to 0 so the start of the text is in view.
  edit_->setCursorPosition(0);
}

int MultiEditView::selStart() const {
  // With nothing selected, the caret position counts as the start and selLength gives 0.
  return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}

int MultiEditView::selLength() const { return static_cast<int>(edit_->selectedText().size()); }

void MultiEditView::selectAll() { edit_->selectAll(); }

int MultiEditView::maxLength() const { return maxLength_; }

void MultiEditView::setColor(std::int32_t color) {
  QColor c = toQColor(color);
  if (!c.isValid()) return;
  QPalette pal = edit_->palette();
  // Skipping an equal colour spares a palette change and its repaint on each call.
  if (pal.color(QPalette::Base) == c) return;
  pal.setColor(QPalette::Base, c);
  edit_->setPalette(pal);
}

// repaint paints at once, whereas update would only schedule a paint.
void MultiEditView::repaintNow() { edit_->repaint(); }

}  // namespace vn
