#pragma once

#include <QStyledItemDelegate>

namespace vn {

class PropertyInspector;

// The value cell's editors: a drop-down for Booleans, enumerations, colours,
// cursors, character sets and component references (editable where a name or
// number may be typed), a line edit for everything else typed. What the user
// leaves in the editor goes to the inspector, which may refuse it.
class PropertyEditorDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  PropertyEditorDelegate(PropertyInspector& inspector, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  PropertyInspector& inspector_;
};

}  // namespace vn
