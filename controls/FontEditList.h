#pragma once

#include <string>
#include <vector>

namespace vn {

// The font edit's list without a screen: the installed fonts with the recently
// used ones moved to the top, and where the preview goes.
class FontEditList {
 public:
  const std::vector<std::string>& names() const { return names_; }
  void setNames(std::vector<std::string> names);
  void SetMoveUsedToTop(bool on) { moveUsedToTop_ = on; }
  bool moveUsedToTop() const { return moveUsedToTop_; }
  // The last of the recently used fonts at the top; -1 while there is none.
  int lastUsedIndex() const { return lastUsed_; }
  int indexOf(const std::string& name) const;

  // The list closes with item index chosen (-1: none). Returns the index the
  // chosen font has afterwards.
  int CloseUp(int index);

  // The preview text: the set one, or "AaBbYyZz".
  static std::string previewText(const std::string& text) { return text.empty() ? "AaBbYyZz" : text; }

  struct Rect {
    int left, top, width, height;
  };
  // The preview's top left corner: at the control's bottom right corner, or
  // left of the control and above it where it would leave the screen.
  static Rect previewPlace(Rect control, int width, int height, Rect screen);

 private:
  std::vector<std::string> names_;
  int lastUsed_ = -1;
  bool moveUsedToTop_ = true;
};

}  // namespace vn
