/*
 * Shows a list-only combo box of colours taken from list_, with a framed swatch before each name.
 * SwatchDelegate paints the open list and paintField paints the closed field; both size the swatch
 * through swatchRect. Choosing an entry hands its index to list_; when Choose returns true, asker_
 * opens a colour dialog and its result goes back through DialogDone. showList rebuilds every entry
 * from list_ and sets filling_, so the index changes this causes do not call back into the list.
 */
#include "platform/editwidgets/KRColorEditWidget.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStyleOption>

#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"

namespace vn {

namespace {

// Each item's colour value is stored as an int under this role; the dialog entry stores
// ColorDialogMarker.
constexpr int kColorRole = Qt::UserRole;

// The swatch of an item in rectangle r: it leaves room for the widest text.
QRect swatchRect(QRect r, TColorText form, const QFontMetrics& metrics) {
  QString sample = fromCp1252(colorTextSample(form));
  int textWidth = sample.isEmpty() ? 0 : metrics.horizontalAdvance(sample);
  // The swatch starts 3 pixels inside the item and takes the width left after the widest sample
  // text, but never less than 14. An item running from x 0 to 99 with a 40-pixel sample gets 99 -
  // 3 - 3 - 40 = 53.
  return QRect(r.left() + 3, r.top() + 3, std::max(14, r.right() - 3 - (r.left() + 3) - textWidth), r.height() - 6);
}

void drawSwatch(QPainter& p, QRect swatch, std::int32_t color) {
  p.fillRect(swatch, toQColor(color));
  p.setPen(Qt::black);
  // The frame is drawn one pixel smaller, so that with a 1-pixel pen it stays inside the swatch.
  p.drawRect(swatch.adjusted(0, 0, -1, -1));
}

// A swatch with a black frame, the text right of it; "Weitere..." as plain text.
class SwatchDelegate : public ComboEditItemDelegate {
 public:
  SwatchDelegate(KRColorEditWidget& edit) : ComboEditItemDelegate(edit), colorEdit_(edit) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    auto color = static_cast<std::int32_t>(index.data(kColorRole).toInt());
    if (color == ColorDialogMarker) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    QRect swatch = swatchRect(option.rect, colorEdit_.list().colorText(), option.fontMetrics);
    // The text is painted by the base delegate in the rest of the item, right of the swatch, after
    // the whole item has had its selected or normal background.
    QStyleOptionViewItem rest = option;
    rest.rect.setLeft(swatch.right() + 1);
    p->fillRect(option.rect,
                option.state & QStyle::State_Selected ? option.palette.highlight() : option.palette.base());
    drawSwatch(*p, swatch, color);
    QStyledItemDelegate::paint(p, rest, index);
  }

 private:
  KRColorEditWidget& colorEdit_;
};

std::optional<std::int32_t> askWithDialog(std::optional<std::int32_t> preset) {
  QColor chosen = QColorDialog::getColor(preset ? toQColor(*preset) : QColor(Qt::white));
  if (!chosen.isValid()) return std::nullopt;
  // Red goes in the low byte, green in the next and blue above it; a cancelled dialog gives an
  // invalid colour and so no value.
  return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

}  // namespace

KRColorEditWidget::KRColorEditWidget(QWidget* parent) : KRComboEditWidget(parent, ListOnly{}), asker_(askWithDialog) {
  setItemDelegate(new SwatchDelegate(*this));
  connect(this, &QComboBox::activated, this, &KRColorEditWidget::chosen);
  // An index set by the program (a cell editor preloads one) is the list's choice too.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Neither the rebuild nor a preset that lands on the dialog entry reaches the list, so setting
    // an index in code never opens the dialog.
    if (filling_ || (index >= 0 && itemData(index).toInt() == ColorDialogMarker)) return;
    list_.Choose(index);
  });
  showList();
}

void KRColorEditWidget::showList() {
  filling_ = true;
  clear();
  for (const auto& item : list_.items()) addItem(fromCp1252(item.text), item.color);
  setCurrentIndex(list_.selected());
  filling_ = false;
}

void KRColorEditWidget::paintField(QPainter& p, const QStyleOptionComboBox& option, QRect field) {
  std::int32_t color = list_.Selection();
  // With no colour chosen, or with the dialog entry current, the field is painted as a plain combo
  // box.
  if (color == NoColorSelected || color == ColorDialogMarker) {
    KRComboEditWidget::paintField(p, option, field);
    return;
  }
  QRect swatch = swatchRect(field.adjusted(0, 0, -2, 0), list_.colorText(), fontMetrics());
  drawSwatch(p, swatch, color);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(field.adjusted(swatch.right() + 3 - field.left(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             currentText());
}

void KRColorEditWidget::chosen(int index) {
  if (filling_) return;
  // The dialog opens only when Choose returns true, starting from the list's preset; its result,
  // or no value on cancel, goes to DialogDone.
  if (list_.Choose(index)) list_.DialogDone(asker_(list_.dialogPreset()));
  // The combo is rebuilt after every choice so its entries and current index match list_.
  showList();
  emit selectionEdited();
}

}  // namespace vn
