#pragma once

#include <optional>
#include <string>
#include <utility>

#include <QStyledItemDelegate>

#include "platform/inspector/PropertyInspector.h"

class QPushButton;

namespace vn {

// The value cell's editors: a drop-down for Booleans, enumerations, colours
// (with the colour dialog beside it), cursors and character sets (editable
// where a name or number may be typed), the dialog button of a string list,
// a picture's load and clear buttons, a line edit for everything else typed. What the user
// leaves in the editor goes to the inspector, which may refuse it.
class PropertyEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  PropertyEditorDelegate(PropertyInspector& inspector, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  // A "..." button that opens the row's dialog.
  QPushButton* dialogButton(QWidget* parent, const std::string& path,
                            void (PropertyInspector::*open)(const PropertyInspector::Row&)) const;
  // The value's text with a load button ("...") and a clear button ("X").
  QWidget* pictureCell(QWidget* parent, const std::string& path) const;

  PropertyInspector& inspector_;
  // The text committed for a row and not yet applied.
  mutable std::optional<std::pair<QPersistentModelIndex, std::string>> pending_;
};

}  // namespace vn
