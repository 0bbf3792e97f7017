/*
 * Models the colour edit's list: items pair a colour with its text in the current TColorText form,
 * plus a selected index and lastIndex_, the last choice that was not the dialog entry.
 * PopulateList rebuilds the items from the standard colours unless custom colours are on, and puts
 * the dialog entry last when it is enabled. select inserts unknown colours before that entry. When
 * Choose reports the dialog entry, the caller opens a dialog preset from dialogPreset and passes
 * the result to DialogDone. DialogDone either selects the new colour or restores lastIndex_.
 */
#include "controls/ColorEditList.h"

#include <cstdio>

namespace vn {

namespace {

// Black, maroon, green, olive, navy, purple, teal, gray, silver, red, lime,
// yellow, blue, magenta, aqua, light gray, dark gray, white.
constexpr std::int32_t kStandardColors[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                            0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x808080, 0xFFFFFF};

constexpr const char* kMore = "Weitere...";

// The pattern uses only as many of a, b, c as it names; output longer than 63 characters is cut
// off.
std::string format(const char* pattern, int a, int b = 0, int c = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
  return buffer;
}

}  // namespace

std::string ColorToText(std::int32_t color, TColorText form) {
  if (color == ColorDialogMarker) return kMore;
  // Red is the low byte of $00BBGGRR, so 0x0000FF gives R:255 G:0 B:0.
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  switch (form) {
    case TColorText::ctNone:
      return {};
    case TColorText::ctNumeric:
      return format("%d", color);
    case TColorText::ctHex:
      // The hex form prints the whole value blue first, so pure red 0x0000FF shows as 0000FF.
      return format("%06X", color);
    case TColorText::ctRGBNumeric:
      return format("R:%d G:%d B:%d", r, g, b);
    case TColorText::ctRGBHex:
      return format("R:%02X G:%02X B:%02X", r, g, b);
  }
  return {};
}

std::string colorTextSample(TColorText form) {
  switch (form) {
    case TColorText::ctNumeric:
      return "88888888";
    case TColorText::ctHex:
      return "DDDDDD";
    case TColorText::ctRGBNumeric:
      return "R:888 G:888 B:888";
    case TColorText::ctRGBHex:
      return "R:DD G:DD B:DD";
    case TColorText::ctNone:
      break;
  }
  return {};
}

void ColorEditList::PopulateList() {
  items_.clear();
  // Rebuilding drops colours that select added and clears the selection; lastIndex_ is left
  // unchanged and dialogPreset range-checks it.
  selected_ = -1;
  if (!customColors_)
    for (std::int32_t color : kStandardColors) items_.push_back({color, ColorToText(color, colorText_)});
  if (colorDialog_) items_.push_back({ColorDialogMarker, kMore});
}

void ColorEditList::SetColorText(TColorText form) {
  if (form == colorText_) return;
  colorText_ = form;
  // Only the texts change; the order of the items and the selection stay.
  for (Item& item : items_) item.text = ColorToText(item.color, form);
}

void ColorEditList::SetCustomColors(bool on) {
  if (on == customColors_) return;
  customColors_ = on;
  PopulateList();
}

void ColorEditList::SetColorDialog(bool on) {
  if (on == colorDialog_) return;
  colorDialog_ = on;
  if (on && !endsWithMarker()) items_.push_back({ColorDialogMarker, kMore});
  if (!on && endsWithMarker()) {
    // Clears the selection when it is on the dialog entry, because that index stops existing after
    // pop_back.
    if (selected_ == static_cast<int>(items_.size()) - 1) selected_ = -1;
    items_.pop_back();
  }
}

std::int32_t ColorEditList::Selection() const {
  return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)].color : NoColorSelected;
}

void ColorEditList::SetSelection(std::int32_t color) {
  if (color == ColorDialogMarker) return;
  select(color);
  // The program's choice is what a cancelled dialog returns to.
  lastIndex_ = selected_;
}

void ColorEditList::select(std::int32_t color) {
  if (color == NoColorSelected) {
    selected_ = -1;
    return;
  }
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].color == color) {
      selected_ = static_cast<int>(i);
      return;
    }
  // New colours go in before the dialog entry so it stays last; without the entry they are
  // appended.
  auto at = colorDialog_ && endsWithMarker() ? items_.end() - 1 : items_.end();
  at = items_.insert(at, {color, ColorToText(color, colorText_)});
  selected_ = static_cast<int>(at - items_.begin());
}

bool ColorEditList::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    selected_ = -1;
    lastIndex_ = -1;
    return false;
  }
  selected_ = index;
  // Picking the dialog entry selects it but leaves lastIndex_ alone, so a cancelled dialog can
  // return to the earlier item.
  if (items_[static_cast<std::size_t>(index)].color == ColorDialogMarker) return true;
  lastIndex_ = index;
  return false;
}

std::optional<std::int32_t> ColorEditList::dialogPreset() const {
  if (lastIndex_ < 0 || lastIndex_ >= static_cast<int>(items_.size())) return std::nullopt;
  return items_[static_cast<std::size_t>(lastIndex_)].color;
}

void ColorEditList::DialogDone(std::optional<std::int32_t> chosen) {
  if (chosen) {
    // SetSelection also records the colour as lastIndex_; a colour already in the list is selected
    // rather than added twice.
    SetSelection(*chosen);
  } else {
    // Cancelling restores the earlier choice, or no selection when lastIndex_ is -1.
    selected_ = lastIndex_;
  }
}

}  // namespace vn
