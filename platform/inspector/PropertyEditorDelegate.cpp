#include "platform/inspector/PropertyEditorDelegate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

// The names a drop-down offers for the property, and whether a text of one's own may be typed.
QStringList choices(const PropInfo& prop, bool& typed) {
  QStringList names;
  typed = false;
  switch (prop.kind) {
    case PropertyKind::Boolean:
      return {QStringLiteral("False"), QStringLiteral("True")};
    case PropertyKind::Enumeration:
      if (prop.enumType)
        for (const std::string& name : prop.enumType->valueNames()) names << fromCp1252(name);
      return names;
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      typed = true;
      if (prop.identMap)
        for (const IdentEntry& entry : prop.identMap->entries()) names << fromCp1252(entry.name);
      names.removeDuplicates();
      return names;
    default:
      typed = true;
      return {};
  }
}

// One cell: the widget that shows the value, its buttons beside it; the cell's
// focus goes to that widget.
QWidget* cellOf(QWidget* parent, QWidget* shown, std::initializer_list<QPushButton*> buttons) {
  auto* cell = new QWidget(parent);
  cell->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  shown->setParent(cell);
  layout->addWidget(shown, 1);
  for (QPushButton* button : buttons) {
    button->setParent(cell);
    layout->addWidget(button);
  }
  cell->setFocusProxy(shown);
  return cell;
}

// The drop-down of an editor, alone or beside its dialog button.
QComboBox* comboOf(QWidget* editor) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo;
  return editor->findChild<QComboBox*>();
}

bool isDropDown(const PropInfo& prop) {
  bool typed = false;
  return !choices(prop, typed).isEmpty();
}

}  // namespace

PropertyEditorDelegate::PropertyEditorDelegate(PropertyInspector& inspector, QObject* parent)
    : QStyledItemDelegate(parent), inspector_(inspector) {}

QWidget* PropertyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
  const PropertyInspector::Row* row = inspector_.rowOf(index);
  if (!row || row->element >= 0) return nullptr;
  const PropInfo& prop = *row->props.front();
  if (prop.kind == PropertyKind::Strings) return dialogButton(parent, row->path, &PropertyInspector::editStrings);
  if (isFontRow(prop)) return dialogButton(parent, row->path, &PropertyInspector::editFont);
  if (prop.kind == PropertyKind::Picture) return pictureCell(parent, row->path);
  if (!isDropDown(prop) && prop.kind != PropertyKind::Component) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
  }
  bool typed = false;
  QStringList names = choices(prop, typed);
  if (prop.kind == PropertyKind::Component) {
    typed = false;
    names = {QString()};  // no component
    for (const std::string& name : inspector_.componentChoices(*row)) names << fromCp1252(name);
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(typed);
  combo->addItems(names);
  combo->setFrame(false);
  // A choice from the list is taken at once, as the value of a drop-down is.
  if (prop.kind != PropertyKind::Color) {
    connect(combo, &QComboBox::activated, this,
            [this, combo] { emit const_cast<PropertyEditorDelegate*>(this)->commitData(combo); });
    return combo;
  }
  // A colour: the names, and the colour dialog behind the button beside them.
  auto* cell = cellOf(parent, combo, {dialogButton(parent, row->path, &PropertyInspector::editColor)});
  connect(combo, &QComboBox::activated, this,
          [this, cell] { emit const_cast<PropertyEditorDelegate*>(this)->commitData(cell); });
  return cell;
}

QPushButton* PropertyEditorDelegate::dialogButton(
    QWidget* parent, const std::string& path, void (PropertyInspector::*open)(const PropertyInspector::Row&)) const {
  auto* button = new QPushButton(QStringLiteral("..."), parent);
  button->setObjectName(QStringLiteral("dialogButton"));
  button->setFixedWidth(20);
  connect(button, &QPushButton::clicked, &inspector_, [inspector = &inspector_, path, open] {
    // Opened once the click is handled: the dialog runs an event loop of its own.
    QTimer::singleShot(0, inspector, [inspector, path, open] {
      if (const auto* row = inspector->rowOf(inspector->itemOf(path))) (inspector->*open)(*row);
    });
  });
  return button;
}

QWidget* PropertyEditorDelegate::pictureCell(QWidget* parent, const std::string& path) const {
  QPushButton* load = dialogButton(parent, path, &PropertyInspector::loadPicture);
  load->setToolTip(fromCp1252("Bild laden..."));
  QPushButton* clear = dialogButton(parent, path, &PropertyInspector::clearPicture);
  clear->setObjectName(QStringLiteral("clearButton"));
  clear->setText(QStringLiteral("X"));
  clear->setToolTip(fromCp1252("Bild entfernen"));
  auto* shown = new QLabel(parent);
  shown->setIndent(3);  // where the item view draws its texts
  QWidget* cell = cellOf(parent, shown, {load, clear});
  cell->setFocusProxy(load);
  return cell;
}

void PropertyEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  QString text = index.data(Qt::DisplayRole).toString();
  if (auto* combo = comboOf(editor)) {
    int found = combo->findText(text, Qt::MatchFixedString);
    if (combo->isEditable()) combo->setEditText(text);
    if (found >= 0)
      combo->setCurrentIndex(found);
    else if (!combo->isEditable())
      combo->setCurrentIndex(-1);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    edit->selectAll();
  } else if (auto* shown = editor->findChild<QLabel*>()) {
    shown->setText(text);
  }
}

void PropertyEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  QString text;
  if (auto* combo = comboOf(editor)) {
    if (!combo->isEditable() && combo->currentIndex() < 0) return;
    text = combo->currentText();
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    text = edit->text();
  } else {
    return;  // a dialog's or a picture's buttons apply what they edit
  }
  const PropertyInspector::Row* row = inspector_.rowOf(index);
  if (!row || text == fromCp1252(inspector_.valueText(*row))) return;  // the value it has now
  // Applied once the view's commit is done: a refusal shows a message box,
  // which must not run inside it. An editable drop-down commits a typed text
  // twice (its own Return and the view's), which is applied once. An editor
  // still open goes back to the row's value before a refused text's message
  // shows, so losing the focus to the message commits nothing more.
  QPersistentModelIndex where(index);
  std::string bytes = toCp1252(text);
  if (pending_ && pending_->first == where && pending_->second == bytes) return;
  pending_.emplace(where, bytes);
  QTimer::singleShot(0, &inspector_, [this, editor = QPointer<QWidget>(editor), where, bytes] {
    pending_.reset();
    if (!where.isValid()) return;
    const auto* row = inspector_.rowOf(QModelIndex(where));
    if (!row) return;
    if (editor && !inspector_.refusalOf(*row, bytes).empty()) setEditorData(editor, where);
    inspector_.applyText(*row, bytes);
  });
}

}  // namespace vn
