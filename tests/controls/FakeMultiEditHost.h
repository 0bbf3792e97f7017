#pragma once

#include "controls/MultiEditCore.h"
#include "controls/MultiEditHost.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Behaves like a single-line platform edit wired to a MultiEditCore: typing runs key down, the
// key-press filter and then replaces the selection; every real text change notifies the core.
class FakeMultiEditHost : public vn::MultiEditHost {
 public:
  void attach(vn::MultiEditCore& core) { core_ = &core; }

  std::string text() const override { return text_; }
  void setText(const std::string& text) override {
    if (text == text_) return;
    text_ = text;
    selStart_ = 0;
    selLength_ = 0;
    changed();
  }
  int selStart() const override { return selStart_; }
  int selLength() const override { return selLength_; }
  void selectAll() override {
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
  }
  int maxLength() const override { return maxLength_; }
  void setColor(std::int32_t color) override { color_ = color; }
  void repaintNow() override {
    ++repaints_;
    core_->BeforePaint();
  }

  void setMaxLength(int length) { maxLength_ = length; }
  void select(int start, int length) {
    selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
  }
  void setCaret(int position) { select(position, 0); }
  std::int32_t color() const { return color_; }
  int repaints() const { return repaints_; }
  // Every text the edit has shown, one entry per change notification.
  const std::vector<std::string>& history() const { return history_; }

  // Types each character as the user would: key down, key press, then the edit's own insertion.
  void type(std::string_view characters) {
    for (char c : characters) {
      core_->OnKeyDown(virtualKeyOf(c));
      char key = c;
      core_->OnKeyPress(key);
      if (key == vn::MultiEditCore::Backspace)
        eraseBackwards();
      else if (key != 0)
        insert(key);
    }
  }
  void pressKey(int virtualKey) { core_->OnKeyDown(virtualKey); }
  void focusIn() { core_->OnEnter(); }
  void focusOut() { core_->OnExit(); }

 private:
  // Key codes of the keys that produce these characters; none of them is Page Up or Page Down.
  static int virtualKeyOf(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '\b') return c;
    switch (c) {
      case '-':
        return 0xBD;
      case ',':
        return 0xBC;
      case '.':
        return 0xBE;
      default:
        return 0xBA;
    }
  }

  void replaceSelection(const std::string& with, int caretAfter) {
    text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), with);
    selStart_ = caretAfter;
    selLength_ = 0;
    changed();
  }

  void insert(char c) {
    const int newLength = static_cast<int>(text_.size()) - selLength_ + 1;
    if (maxLength_ > 0 && newLength > maxLength_) return;
    replaceSelection(std::string(1, c), selStart_ + 1);
  }

  void eraseBackwards() {
    if (selLength_ == 0) {
      if (selStart_ == 0) return;
      select(selStart_ - 1, 1);
    }
    replaceSelection("", selStart_);
  }

  void changed() {
    history_.push_back(text_);
    if (core_) core_->OnChange();
  }

  vn::MultiEditCore* core_ = nullptr;
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int maxLength_ = 0;
  std::int32_t color_ = vn::MultiEditValidColor;
  int repaints_ = 0;
  std::vector<std::string> history_;
};
