#pragma once

#include <cstdint>
#include <string>

namespace vn {

// Colours in the platform's encoding ($00BBGGRR, system colours below zero).
inline constexpr std::int32_t DecorationWindowColor = -16777211;        // clWindow
inline constexpr std::int32_t DecorationRequiredColor = 0x00FFFF;       // clYellow
inline constexpr std::int32_t DecorationBtnShadowColor = -16777200;     // clBtnShadow
inline constexpr std::int32_t DecorationBtnHighlightColor = -16777196;  // clBtnHighlight

enum class TEditStyle { esUnderline, esCtl2D, esCtl3D };
enum class TBevelStyle { bsLowered, bsRaised };
enum TKeySet : unsigned { ksReturn = 1, ksEscape = 2 };

// What the decoration needs from the real edit. Texts are cp1252 bytes.
class EditDecorationHost {
 public:
  virtual ~EditDecorationHost() = default;
  virtual std::string text() const = 0;
  virtual bool focused() const = 0;
  // The colour shown now, and the colour of the parent window.
  virtual std::int32_t color() const = 0;
  virtual void setColor(std::int32_t color) = 0;
  virtual std::int32_t parentColor() const = 0;
  // Moves the focus to the next (or previous) tab stop of the window.
  virtual void focusNext(bool forward) = 0;
  virtual void repaint() = 0;
};

// The conveniences the maker's edits share: focus colour, required colour with
// the colour to return to, the three edit styles, Return/Escape focus moves and
// the upper-case first character. The host calls the On... hooks.
class EditDecoration {
 public:
  explicit EditDecoration(EditDecorationHost& host);

  TEditStyle editStyle() const { return editStyle_; }
  TBevelStyle lineStyle() const { return lineStyle_; }
  bool required() const { return required_; }
  std::int32_t focusedColor() const { return focusedColor_; }
  std::int32_t requiredColor() const { return requiredColor_; }
  std::int32_t savedColor() const { return savedColor_; }
  unsigned keys() const { return keys_; }
  bool firstCharUpperCase() const { return firstCharUpperCase_; }
  // Whether the edit shows its parent's colour (the underline style does).
  bool takesParentColor() const { return parentColor_; }
  bool bordered() const { return editStyle_ != TEditStyle::esUnderline; }
  bool ctl3D() const { return editStyle_ == TEditStyle::esCtl3D; }

  void SetEditStyle(TEditStyle style);
  void SetLineStyle(TBevelStyle style);  // ignored outside the underline style
  void SetFocusedColor(std::int32_t color);
  void SetRequiredColor(std::int32_t color);
  void SetRequired(bool on);
  void SetKeys(unsigned keys) { keys_ = keys; }
  void SetFirstCharUpperCase(bool on) { firstCharUpperCase_ = on; }
  // The colour given to the control by its owner (property or program).
  void SetColor(std::int32_t color);

  // A typed character; returns it changed, or 0 when it is consumed.
  char OnKeyPress(char key);
  void OnEnter();
  void OnExit();
  void OnChange() { UpdateRequiredColor(); }
  void OnClear() { UpdateRequiredColor(); }
  void UpdateRequiredColor();

  // The two lines of the underline style, upper first.
  struct UnderlineColors {
    std::int32_t upper, lower;
  };
  UnderlineColors underlineColors() const;

 private:
  void show(std::int32_t color);
  void takeParentColor();

  EditDecorationHost& host_;
  TEditStyle editStyle_ = TEditStyle::esCtl3D;
  TBevelStyle lineStyle_ = TBevelStyle::bsRaised;
  bool firstCharUpperCase_ = false;
  bool required_ = false;
  bool parentColor_ = false;
  unsigned keys_ = 0;
  std::int32_t focusedColor_ = DecorationWindowColor;
  std::int32_t requiredColor_ = DecorationRequiredColor;
  std::int32_t savedColor_;
};

}  // namespace vn
