/*
 * Shows the properties shared by the selected components as a two-column tree and turns edits into
 * PropertyCommand changes. assignObjects rebuilds everything: each tree item stores, under
 * kRowRole, an index into rows_, where a Row holds the dotted path, the holders and one PropInfo
 * per holder. Values are written into column 1 by refreshValues, and the refreshing_ flag keeps
 * those writes out of onItemChanged. Edits from the delegate arrive through applyText, and dialog
 * edits through editStrings, editColor, editFont and loadPicture. Each edit ends in commit, which
 * pushes the changes to history_ when it is set and otherwise runs them directly.
 */
#include "platform/inspector/PropertyInspector.h"

#include <algorithm>
#include <memory>

#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>

#include "platform/classes/EnumType.h"
#include "platform/classes/TextCompare.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/designedit/UndoStack.h"
#include "platform/inspector/PropertyEditorDelegate.h"
#include "platform/inspector/StringListDialog.h"
#include "platform/inspectormodel/PropertyText.h"
#include "platform/designedit/ComponentReferences.h"
#include "platform/inspectormodel/TabOrderMove.h"
#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {

// Stored on column 0 of each item; it holds the item's index into rows_.
constexpr int kRowRole = Qt::UserRole + 1;

bool isNameRow(const PropertyInspector::Row& row) { return row.path == "Name"; }

bool isTabOrderRow(const PropertyInspector::Row& row) {
  // A TabOrder property of any other kind is applied as a plain value.
  return row.path == "TabOrder" && row.props.front()->kind == PropertyKind::Integer;
}

// The font's style set, one bit per TFontStyle ordinal.
enum FontStyleBit { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Builds the dialog's starting font from a TFont's Name, Size and Style bits.
QFont fontOf(const TPersistent& font) {
  QFont qfont(fromCp1252(font.text("Name")));
  qfont.setPointSize(static_cast<int>(font.ordinal("Size")));
  std::uint64_t style = font.set("Style").bits;
  qfont.setBold(style & fsBold);
  qfont.setItalic(style & fsItalic);
  qfont.setUnderline(style & fsUnderline);
  qfont.setStrikeOut(style & fsStrikeOut);
  return qfont;
}

}  // namespace

PropertyInspector::PropertyInspector(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("Properties"));
  setColumnCount(2);
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setIndentation(12);
  setUniformRowHeights(true);
  setAlternatingRowColors(false);
  // CurrentChanged opens the editor as soon as the user moves onto a cell.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
  header()->setStretchLastSection(true);
  setColumnWidth(0, 100);
  // Only the value column gets the delegate's editors. Set element checkboxes report their changes
  // through itemChanged instead.
  setItemDelegateForColumn(1, new PropertyEditorDelegate(*this, this));
  connect(this, &QTreeWidget::itemChanged, this, &PropertyInspector::onItemChanged);
}

// Unregisters from every watched component before the inspector goes away.
PropertyInspector::~PropertyInspector() { watch(false); }

void PropertyInspector::watch(bool on) {
  for (TComponent* c : components_) on ? c->addObserver(*this) : c->removeObserver(*this);
}

// Collapses a burst of notifications into one refresh after the current event. The flag is tested
// again because a refreshValues that runs earlier clears it, which makes this queued refresh a
// no-op.
void PropertyInspector::componentChanged(TComponent&, const std::string&) {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (refreshPending_) refreshValues();
  });
}

// Clearing the whole selection drops every row that still points into the dying component.
void PropertyInspector::componentDestroying(TComponent&) { assignObjects({}); }

void PropertyInspector::assignObjects(const std::vector<TComponent*>& components) {
  // Unwatches the old list before replacing it, so no old component keeps this observer.
  watch(false);
  components_ = components;
  watch(true);
  rows_.clear();
  // Setting data on new items emits itemChanged, which must not be treated as a user edit.
  refreshing_ = true;
  clear();
  std::vector<const TPersistent*> objects(components.begin(), components.end());
  std::vector<TPersistent*> holders(components.begin(), components.end());
  rows_.reserve(256);
  addRows(invisibleRootItem(), "", holders, commonProperties(objects, filter_));
  refreshing_ = false;
  refreshValues();
}

// Each common property becomes an item whose row path is prefix plus name. Sub-object properties
// get the dotted prefix, so a font's size has the path "Font.Size" while its holders are the
// sub-objects.
void PropertyInspector::addRows(QTreeWidgetItem* parent, const std::string& prefix,
                                const std::vector<TPersistent*>& holders, const std::vector<CommonProperty>& props) {
  for (const CommonProperty& common : props) {
    const PropInfo& first = *common.props.front();
    auto* item = new QTreeWidgetItem(parent, {fromCp1252(common.name)});
    item->setData(0, kRowRole, static_cast<int>(rows_.size()));
    rows_.push_back({prefix + common.name, holders, common.props, -1});
    if (first.kind == PropertyKind::Set) {
      addSetRows(item, rows_.back());
    } else if (first.kind == PropertyKind::Object) {
      if (isFontRow(first)) item->setFlags(item->flags() | Qt::ItemIsEditable);  // the font dialog
      std::vector<TPersistent*> subs;
      // common.props has one entry per holder, in the same order as holders.
      for (std::size_t i = 0; i < holders.size(); ++i) subs.push_back(holders[i]->object(*common.props[i]));
      // If any holder lacks the sub-object, the object row is left without children.
      if (std::find(subs.begin(), subs.end(), nullptr) != subs.end()) continue;
      std::vector<const TPersistent*> constSubs(subs.begin(), subs.end());
      // Sub-properties are listed without the inspector's filter.
      addRows(item, prefix + common.name + ".", subs, commonProperties(constSubs, nullptr));
    } else if (first.kind != PropertyKind::Collection) {
      // Collections get no editor; every other plain kind is editable.
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
  }
}

// setRow is taken by value because the caller passes rows_.back(), and the push_back below may
// reallocate rows_. Each ordinal gets a checkable, non-editable child whose element is that
// ordinal.
void PropertyInspector::addSetRows(QTreeWidgetItem* parent, Row setRow) {
  const EnumType* type = setRow.props.front()->enumType;
  if (!type) return;
  for (std::size_t ordinal = 0; ordinal < type->size(); ++ordinal) {
    auto* item = new QTreeWidgetItem(parent, {fromCp1252(type->nameOf(static_cast<int>(ordinal)))});
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setData(0, kRowRole, static_cast<int>(rows_.size()));
    Row element = setRow;
    element.element = static_cast<int>(ordinal);
    rows_.push_back(std::move(element));
  }
}

const PropertyInspector::Row* PropertyInspector::rowOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  QVariant index = item->data(0, kRowRole);
  if (!index.isValid()) return nullptr;
  int i = index.toInt();
  // Items without row data, and indexes out of range, give null. The pointer stays valid only
  // until rows_ changes.
  return i >= 0 && static_cast<std::size_t>(i) < rows_.size() ? &rows_[i] : nullptr;
}

// Walks every item. Set element rows share their set's path, so they are skipped. Dialogs use this
// to find their row again after running.
QTreeWidgetItem* PropertyInspector::itemOf(const std::string& path) const {
  for (QTreeWidgetItemIterator it(const_cast<PropertyInspector*>(this)); *it; ++it) {
    const Row* row = rowOf(*it);
    if (row && row->path == path && row->element < 0) return *it;
  }
  return nullptr;
}

std::string PropertyInspector::valueText(const Row& row) const {
  const PropertyValue& first = row.holders.front()->value(*row.props.front());
  for (std::size_t i = 1; i < row.holders.size(); ++i)
    if (row.holders[i]->value(*row.props[i]) != first) return {};
  return propertyValueText(*row.props.front(), first);
}

void PropertyInspector::refreshValues() {
  // Clears the flag so that a refresh queued by componentChanged does nothing.
  refreshPending_ = false;
  refreshing_ = true;
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    const Row* row = rowOf(*it);
    if (!row) continue;
    if (row->element < 0) {
      (*it)->setText(1, fromCp1252(valueText(*row)));
      continue;
    }
    bool all = true, none = true;
    for (std::size_t i = 0; i < row->holders.size(); ++i) {
      // A holder whose value is not a SetValue counts as not containing the element.
      const auto* set = std::get_if<SetValue>(&row->holders[i]->value(*row->props[i]));
      bool in = set && set->contains(row->element);
      all = all && in;
      none = none && !in;
    }
    (*it)->setCheckState(1, all ? Qt::Checked : none ? Qt::Unchecked : Qt::PartiallyChecked);
    (*it)->setText(1, all ? QStringLiteral("True") : none ? QStringLiteral("False") : QString());
  }
  refreshing_ = false;
}

void PropertyInspector::onItemChanged(QTreeWidgetItem* item, int column) {
  const Row* row = rowOf(item);
  // Only real check changes on set element rows pass; refreshValues' own writes are filtered out
  // by refreshing_.
  if (refreshing_ || column != 1 || !row || row->element < 0) return;
  bool on = item->checkState(1) == Qt::Checked;
  std::vector<PropertyCommand::Change> changes;
  for (std::size_t i = 0; i < row->holders.size(); ++i) {
    PropertyValue before = row->holders[i]->value(*row->props[i]);
    SetValue after = std::get<SetValue>(before);
    // Element 3 gives bit 8. Any check state other than Checked clears the bit.
    std::uint64_t bit = std::uint64_t{1} << row->element;
    after.bits = on ? after.bits | bit : after.bits & ~bit;
    // Only holders whose bits actually change produce a change, addressed to the component at the
    // same index.
    if (PropertyValue(after) != before) changes.push_back({components_[i], row->path, before, after});
  }
  commit(std::move(changes));
}

std::string PropertyInspector::refusal(const Row& row, const PropertyValue& value) const {
  // Only the Name row can be refused here; every other text has already passed parsing.
  if (!isNameRow(row)) return {};
  const std::string& name = std::get<std::string>(value);
  // A component without a name could not be written nor keep its bindings.
  if (name.empty() || !TComponent::isValidName(name)) return "''" + name + "'' ist kein g\xFCltiger Komponentenname";
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The form and the components it owns share one set of names.
    const TComponent* form = components_[i]->Owner() ? components_[i]->Owner() : components_[i];
    const TComponent* other = form->FindComponent(name);
    if (!other && form != components_[i] && sameText(form->Name(), name)) other = form;
    // The i > 0 test refuses any name when more than one component is selected, because they would
    // share it.
    if ((other && other != components_[i]) || i > 0)
      return "Komponente mit der Bezeichnung " + name + " existiert bereits";
  }
  return {};
}

std::string PropertyInspector::refusalOf(const Row& row, const std::string& text) const {
  ParsedValue parsed = parsePropertyText(*row.props.front(), text);
  // Parse errors come first; only a parsed value reaches the name checks.
  return parsed.ok() ? refusal(row, parsed.value()) : parsed.message();
}

bool PropertyInspector::applyText(const Row& row, const std::string& text) {
  if (std::string message = refusalOf(row, text); !message.empty()) {
    // Puts the cells back to the current values before the modal message box shows.
    refreshValues();
    QMessageBox::warning(this, QString(), fromCp1252(message));
    return false;
  }
  ParsedValue parsed = parsePropertyText(*row.props.front(), text);
  if (isTabOrderRow(row)) {
    moveInTabOrder(std::get<std::int64_t>(parsed.value()));
  } else if (isNameRow(row)) {
    rename(std::get<std::string>(parsed.value()));
  } else {
    apply(row, parsed.value());
  }
  return true;
}

void PropertyInspector::rename(const std::string& name) {
  // Only one component at a time gets a name: several would share it.
  TComponent& component = *components_.front();
  const std::string old = component.Name();
  // An unchanged name only restores the cell's text.
  if (old == name) return refreshValues();
  std::vector<PropertyCommand::Change> changes{{&component, "Name", old, name}};
  TComponent& form = component.Owner() ? *component.Owner() : component;
  // Every reference to the old name is renamed in the same command, so one undo restores the name
  // and its references together.
  if (!old.empty())
    for (const ComponentReference& ref : referencesTo(form, old))
      changes.push_back({ref.holder, ref.path, ref.named, name});
  commit(std::move(changes));
}

void PropertyInspector::moveInTabOrder(std::int64_t place) {
  std::vector<TControl*> controls;
  for (TComponent* c : components_)
    if (auto* control = dynamic_cast<TControl*>(c)) controls.push_back(control);
  std::vector<PropertyCommand::Change> changes;
  for (const TabOrderChange& c : vn::moveInTabOrder(controls, place))
    changes.push_back({c.control, "TabOrder", c.before, c.after});
  commit(std::move(changes));
}

std::vector<std::string> PropertyInspector::componentChoices(const Row& row) const {
  std::vector<std::string> names;
  if (components_.empty()) return names;
  // Candidates are the components of the first component's owner, or its own components when it
  // has no owner, that inherit from the property's type and have a name. They are sorted by
  // foldedText.
  const TComponent* form = components_.front()->Owner() ? components_.front()->Owner() : components_.front();
  const std::string& wanted = row.props.front()->typeName;
  for (const auto& component : form->Components())
    if (component->classInfo().inheritsFrom(wanted) && !component->Name().empty()) names.push_back(component->Name());
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return foldedText(a) < foldedText(b); });
  return names;
}

void PropertyInspector::editStrings(const Row& row) {
  // When the lists differ, valueText is empty and the dialog starts with no lines.
  StringList start;  // empty when the components' lists differ
  if (!valueText(row).empty())
    if (const auto* lines = std::get_if<StringList>(&row.holders.front()->value(*row.props.front()))) start = *lines;
  std::string path = row.path;  // the rows may be rebuilt while the dialog runs
  auto* dialog = new StringListDialog(start, this);
  // exec runs an event loop in which rows_ may be rebuilt, so the row is looked up again by path
  // afterwards.
  bool accepted = dialog->exec() == QDialog::Accepted;
  StringList result = dialog->lines();
  dialog->deleteLater();
  const Row* now = accepted ? rowOf(itemOf(path)) : nullptr;
  if (now) apply(*now, result);
}

void PropertyInspector::editColor(const Row& row) {
  // A colour value is 0x00BBGGRR; system colours have no RGB of their own here.
  QColor start = Qt::white;
  // A negative value is a system colour, and the dialog then starts from white.
  if (const auto* value = std::get_if<std::int64_t>(&row.holders.front()->value(*row.props.front()));
      value && !valueText(row).empty() && *value >= 0)
    start = QColor(*value & 0xFF, (*value >> 8) & 0xFF, (*value >> 16) & 0xFF);
  std::string path = row.path;
  auto* dialog = new QColorDialog(start, this);
  bool accepted = dialog->exec() == QDialog::Accepted;
  QColor chosen = dialog->selectedColor();
  dialog->deleteLater();
  if (!accepted) return;
  // Packs the choice back the same way, so red 0, green 128 and blue 255 give 0xFF8000.
  std::int64_t value = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
  if (const Row* now = rowOf(itemOf(path))) apply(*now, value);
}

bool isFontRow(const PropInfo& prop) { return prop.kind == PropertyKind::Object && prop.typeName == "TFont"; }

void PropertyInspector::editFont(const Row& row) {
  std::vector<TPersistent*> fonts;
  for (std::size_t i = 0; i < row.holders.size(); ++i) fonts.push_back(row.holders[i]->object(*row.props[i]));
  // Every holder must have its font; the dialog starts from the first one.
  if (fonts.empty() || std::find(fonts.begin(), fonts.end(), nullptr) != fonts.end()) return;
  auto* dialog = new QFontDialog(fontOf(*fonts.front()), this);
  bool accepted = dialog->exec() == QDialog::Accepted;
  QFont chosen = dialog->selectedFont();
  dialog->deleteLater();
  if (!accepted) return;
  SetValue style{(chosen.bold() ? fsBold : 0u) | (chosen.italic() ? fsItalic : 0u) |
                 (chosen.underline() ? fsUnderline : 0u) | (chosen.strikeOut() ? fsStrikeOut : 0u)};
  const std::pair<const char*, PropertyValue> values[] = {
      {"Name", toCp1252(chosen.family())}, {"Size", std::int64_t{chosen.pointSize()}}, {"Style", style}};
  std::vector<PropertyCommand::Change> changes;
  // Each font gets a change for Name, Size and Style only where it differs, under paths such as
  // "Font.Size".
  for (std::size_t i = 0; i < fonts.size(); ++i)
    for (const auto& [name, after] : values) {
      const PropertyValue& before = fonts[i]->value(fonts[i]->property(name));
      if (before != after) changes.push_back({components_[i], row.path + "." + name, before, after});
    }
  commit(std::move(changes));
}

void PropertyInspector::loadPicture(const Row& row) {
  // Without a picture source nothing is loaded. A source result of nullopt leaves the value as it
  // is.
  if (!pictureSource_) return;
  std::string path = row.path;  // the source may run a dialog, during which the rows may be rebuilt
  std::optional<PropertyValue> picture = pictureSource_();
  if (!picture) return;
  if (const Row* now = rowOf(itemOf(path))) apply(*now, *picture);
}

// Writes a default-constructed PropertyValue to every holder.
void PropertyInspector::clearPicture(const Row& row) { apply(row, PropertyValue{}); }

void PropertyInspector::apply(const Row& row, const PropertyValue& value) {
  std::vector<PropertyCommand::Change> changes;
  for (std::size_t i = 0; i < row.holders.size(); ++i) {
    const PropertyValue& before = row.holders[i]->value(*row.props[i]);
    // Only holders whose value differs get a change.
    if (before != value) changes.push_back({components_[i], row.path, before, value});
  }
  commit(std::move(changes));
}

void PropertyInspector::commit(std::vector<PropertyCommand::Change> changes) {
  // When there is nothing to change, the cells still get back the current values, for example
  // after an editor is left unchanged.
  if (changes.empty()) return refreshValues();
  if (history_) {
    history_->push(std::make_unique<PropertyCommand>(std::move(changes)));
  } else {
    // Without an undo history the change is carried out at once and cannot be undone.
    PropertyCommand(std::move(changes)).redo();
  }
  emit modified();
}

}  // namespace vn
