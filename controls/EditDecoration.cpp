/*
 * Keeps an edit's colour in step with focus, the required state and the edit style, and filters
 * typed keys, reaching the edit only through EditDecorationHost. Every colour goes through show,
 * which skips an unchanged colour and otherwise clears the parent-colour flag; takeParentColor
 * therefore sets the flag after calling it. savedColor_ is the colour to return to when focus or
 * the required colour ends: it starts as the host's colour and OnEnter refreshes it.
 */
#include "controls/EditDecoration.h"

namespace vn {

namespace {
constexpr char Return = 13, LineFeed = 10, Escape = 27;
}

EditDecoration::EditDecoration(EditDecorationHost& host) : host_(host), savedColor_(host.color()) {}

// Like the platform's colour setter: a new colour ends taking the parent's.
void EditDecoration::show(std::int32_t color) {
  // An equal colour returns before the flag is touched, so taking the parent's colour survives
  // being asked for the colour already shown.
  if (host_.color() == color) return;
  parentColor_ = false;
  host_.setColor(color);
}

void EditDecoration::takeParentColor() {
  show(host_.parentColor());
  // Set after show, because show clears it whenever the colour actually changes.
  parentColor_ = true;
}

void EditDecoration::SetColor(std::int32_t color) { show(color); }

void EditDecoration::SetEditStyle(TEditStyle style) {
  if (style == editStyle_) return;
  editStyle_ = style;
  if (style == TEditStyle::esUnderline) {
    takeParentColor();
  } else {
    parentColor_ = false;
    // Leaving the underline style drops the parent's colour and returns to the saved one.
    show(savedColor_);
  }
  host_.repaint();
}

void EditDecoration::SetLineStyle(TBevelStyle style) {
  // Outside the underline style the new line style is neither shown nor stored.
  if (editStyle_ != TEditStyle::esUnderline || style == lineStyle_) return;
  lineStyle_ = style;
  host_.repaint();
}

void EditDecoration::SetFocusedColor(std::int32_t color) {
  if (color == focusedColor_) return;
  focusedColor_ = color;
  host_.repaint();
  // Repaints in any case, but the new focus colour is shown at once only while the edit has focus.
  if (host_.focused()) show(color);
}

void EditDecoration::SetRequiredColor(std::int32_t color) {
  if (color == requiredColor_) return;
  requiredColor_ = color;
  // The required colour shows only while the edit is required and empty.
  if (required_ && host_.text().empty()) show(color);
}

void EditDecoration::SetRequired(bool on) {
  if (on == required_) return;
  required_ = on;
  if (on) {
    if (host_.text().empty()) show(requiredColor_);
  } else if (parentColor_) {
    takeParentColor();
  } else if (host_.color() != DecorationWindowColor) {
    show(savedColor_);
  }
}

char EditDecoration::OnKeyPress(char key) {
  if (key == Return && (keys_ & ksReturn)) {
    host_.focusNext(true);
    return 0;
  }
  if (key == Escape && (keys_ & ksEscape)) {
    host_.focusNext(false);
    return 0;
  }
  // Return and LineFeed that no focus move took are consumed, so they never reach the edit.
  if (key == Return || key == LineFeed) return 0;
  // Only ASCII a to z on an empty text are raised; cp1252 letters above 127 stay as typed.
  if (firstCharUpperCase_ && host_.text().empty() && key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  return key;
}

void EditDecoration::OnEnter() {
  // The required colour is not saved, so OnExit never restores it as the normal colour.
  if (host_.color() != requiredColor_) savedColor_ = host_.color();
  show(focusedColor_);
}

void EditDecoration::OnExit() {
  if (required_ && host_.text().empty()) {
    show(requiredColor_);
    return;
  }
  show(savedColor_);
  if (editStyle_ == TEditStyle::esUnderline) takeParentColor();
}

void EditDecoration::UpdateRequiredColor() {
  if (!required_) return;
  if (host_.text().empty()) {
    show(requiredColor_);
    return;
  }
  show(savedColor_);
  if (editStyle_ == TEditStyle::esUnderline) takeParentColor();
}

EditDecoration::UnderlineColors EditDecoration::underlineColors() const {
  // Lowered puts the shadow on top and the highlight below; raised is the reverse.
  if (lineStyle_ == TBevelStyle::bsLowered) return {DecorationBtnShadowColor, DecorationBtnHighlightColor};
  return {DecorationBtnHighlightColor, DecorationBtnShadowColor};
}

}  // namespace vn
