#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vn {

enum class TColorText { ctNone, ctNumeric, ctHex, ctRGBNumeric, ctRGBHex };

// The item value of the "Weitere..." entry, and the value of no selection.
inline constexpr std::int32_t ColorDialogMarker = 0x0F000000;
inline constexpr std::int32_t NoColorSelected = 0x1FFFFFFF;

// The text beside a swatch for a colour value ($00BBGGRR).
std::string ColorToText(std::int32_t color, TColorText form);
// The widest text of a form, which the swatch leaves room for ("" for ctNone).
std::string colorTextSample(TColorText form);

// The colour edit's list without a screen: the items with their colours, the
// selection, and the item selected before it, which a cancelled colour dialog
// brings back.
class ColorEditList {
 public:
  struct Item {
    std::int32_t color;
    std::string text;
  };

  ColorEditList() { PopulateList(); }

  const std::vector<Item>& items() const { return items_; }
  int selected() const { return selected_; }
  int lastIndex() const { return lastIndex_; }
  TColorText colorText() const { return colorText_; }

  void PopulateList();
  void SetColorText(TColorText form);
  void SetCustomColors(bool on);
  void SetColorDialog(bool on);
  std::int32_t Selection() const;
  void SetSelection(std::int32_t color);

  // The user picks an item. True when it is "Weitere...": the caller then asks
  // for a colour, preset to dialogPreset(), and reports it to DialogDone.
  bool Choose(int index);
  std::optional<std::int32_t> dialogPreset() const;
  void DialogDone(std::optional<std::int32_t> chosen);

 private:
  // Selects the colour's item, adding one for a colour not in the list.
  void select(std::int32_t color);
  bool endsWithMarker() const { return !items_.empty() && items_.back().color == ColorDialogMarker; }

  std::vector<Item> items_;
  int selected_ = -1;
  int lastIndex_ = -1;
  TColorText colorText_ = TColorText::ctHex;
  bool customColors_ = false;
  bool colorDialog_ = false;
};

}  // namespace vn
