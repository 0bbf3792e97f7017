/*
 * Views for list boxes, check list boxes and combo boxes. Both views rebuild their Qt items from
 * the model's Items whenever a relevant property changes, sorting them without regard to case when
 * Sorted is set. The list box only reads the model. The combo box also writes the user's choice or
 * typing back through writeBack, and Style decides whether it can be edited.
 */
#include "platform/views/ListViews.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {
constexpr int csDropDownList = 2;  // ordinal of TComboBoxStyle

// Items are converted from CP1252 one by one, in model order.
QStringList itemsOf(const TControl& model) {
  QStringList items;
  for (const std::string& item : model.lines("Items")) items << fromCp1252(item);
  return items;
}
}  // namespace

ListBoxView::ListBoxView(TControl& control, QWidget* parent, bool checks)
    : ControlView(control, new QListWidget(parent)), list_(static_cast<QListWidget*>(widget())), checks_(checks) {
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  applyAll();
}

void ListBoxView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Items") || touches(path, "Sorted")) {
    QStringList items = itemsOf(*model());
    if (model()->boolean("Sorted")) items.sort(Qt::CaseInsensitive);
    // Rebuilding replaces every item, so the earlier selection and ticks are lost. Each item of a
    // check list box starts unchecked again.
    list_->clear();
    list_->addItems(items);
    if (checks_)
      for (int i = 0; i < list_->count(); ++i) {
        list_->item(i)->setFlags(list_->item(i)->flags() | Qt::ItemIsUserCheckable);
        list_->item(i)->setCheckState(Qt::Unchecked);
      }
  }
  // has guards properties that only some list classes publish.
  if (has("MultiSelect") && touches(path, "MultiSelect"))
    list_->setSelectionMode(model()->boolean("MultiSelect") ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
  if (has("Columns") && touches(path, "Columns")) {
    // Items run down the first column and wrap into the next, as the platform's list does.
    list_->setFlow(QListView::TopToBottom);
    // Columns 0 keeps a single scrolling column; any positive value makes the items wrap into
    // further columns.
    list_->setWrapping(model()->ordinal("Columns") > 0);
  }
}

ComboBoxView::ComboBoxView(TControl& control, QWidget* parent)
    : ControlView(control, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget())) {
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // activated fires only when the user makes a choice, not when apply calls setCurrentIndex, so
  // applying the model never writes back into it.
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    if (!model()) return;
    writeBack("ItemIndex", std::int64_t{index});
    writeBack("Text", toCp1252(combo_->itemText(index)));
  });
  applyAll();
}

void ComboBoxView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  if (touches(path, "Style")) {
    bool editable = m.ordinal("Style") != csDropDownList;
    // setEditable is called only on a real change, so the textEdited connection is made once per
    // switch to editable. The line edit exists only after setEditable(true).
    if (combo_->isEditable() != editable) {
      combo_->setEditable(editable);
      if (editable)
        connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { writeBack("Text", toCp1252(text)); });
    }
  }
  if (touches(path, "Items") || touches(path, "Sorted") || touches(path, "ItemIndex") || touches(path, "Text") ||
      touches(path, "Style")) {
    QStringList items = itemsOf(m);
    if (m.boolean("Sorted")) items.sort(Qt::CaseInsensitive);
    combo_->clear();
    combo_->addItems(items);
    auto index = m.ordinal("ItemIndex");
    // An ItemIndex outside the rebuilt list clears the current item. Example: 5 with three items,
    // or -1.
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? static_cast<int>(index) : -1);
    // Set after the index, because choosing an item in an editable combo box replaces the edit
    // text with that item's text.
    if (combo_->isEditable()) combo_->setEditText(fromCp1252(m.text("Text")));
  }
}

}  // namespace vn
