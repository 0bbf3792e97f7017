#pragma once

#include <functional>
#include <optional>

#include "controls/ColorEditList.h"
#include "platform/editwidgets/KRComboEditWidget.h"

namespace vn {

// TKRColorEdit: a combo box of colour swatches with their texts
// (ColorEditList); "Weitere..." asks for a colour through the colour dialog.
// A list-only combo edit with the decoration.
class KRColorEditWidget : public KRComboEditWidget {
  Q_OBJECT
 public:
  // Asks the user for a colour, preset to the given one; nothing on cancel.
  using ColorAsker = std::function<std::optional<std::int32_t>(std::optional<std::int32_t> preset)>;

  explicit KRColorEditWidget(QWidget* parent = nullptr);

  ColorEditList& list() { return list_; }
  // Shows the list again after it was changed through list().
  void showList();
  void setColorAsker(ColorAsker asker) { asker_ = std::move(asker); }

 signals:
  // The user chose a colour (or cancelled back to the previous one).
  void selectionEdited();

 protected:
  // The closed box shows the chosen colour's swatch as the list does.
  void paintField(QPainter& painter, const QStyleOptionComboBox& option, QRect field) override;

 private:
  void chosen(int index);

  ColorEditList list_;
  ColorAsker asker_;
  bool filling_ = false;
};

}  // namespace vn
