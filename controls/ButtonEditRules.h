#pragma once

namespace vn {

// The geometry and keys of the edit with buttons inside its right edge.
struct ButtonEditRules {
  // Each button is one pixel narrower than it is high.
  static int buttonWidth(int height) { return height > 1 ? height - 1 : 0; }
  // How far the text stops before the right edge: the buttons shown.
  static int textRightMargin(int height, bool secondButton) { return buttonWidth(height) * (secondButton ? 2 : 1); }
  // The button Ctrl+Return clicks: 2 with Shift held when the second one is
  // shown, else 1.
  static int ctrlReturnButton(bool secondButton, bool shift) { return secondButton && shift ? 2 : 1; }
};

}  // namespace vn
