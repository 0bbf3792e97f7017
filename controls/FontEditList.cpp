/*
 * Holds the font names with recently chosen fonts moved to the front, and places the preview
 * window so that it stays on the screen.
 */
#include "controls/FontEditList.h"

#include <algorithm>

namespace vn {

void FontEditList::setNames(std::vector<std::string> names) {
  names_ = std::move(names);
  // A new list has no recently used block.
  lastUsed_ = -1;
}

int FontEditList::indexOf(const std::string& name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

int FontEditList::CloseUp(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return -1;
  if (!moveUsedToTop_ || index == 0) return index;
  // Moves the chosen item to the front and shifts the items before it down by one place.
  std::rotate(names_.begin(), names_.begin() + index, names_.begin() + index + 1);
  // The block grows only when the chosen font came from below it, so the first choice takes it
  // from -1 to 0.
  if (lastUsed_ < index) ++lastUsed_;
  return 0;
}

FontEditList::Rect FontEditList::previewPlace(Rect control, int width, int height, Rect screen) {
  Rect place{control.left + control.width, control.top + control.height, width, height};
  if (place.left + width > screen.left + screen.width) place.left = control.left - width;
  if (place.top + height > screen.top + screen.height) place.top = control.top - height;
  // Where neither side has room it still stays on the screen.
  place.left = std::max(screen.left, std::min(place.left, screen.left + screen.width - width));
  place.top = std::max(screen.top, std::min(place.top, screen.top + screen.height - height));
  return place;
}

}  // namespace vn
