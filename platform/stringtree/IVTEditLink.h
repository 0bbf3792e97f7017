#pragma once

#include <QRect>

class QEvent;
class QTreeWidgetItem;
class QWidget;

namespace vn {

// The edit-link interface of the string tree: the object that puts an editor
// over one cell. The tree holds the only reference to a link and destroys it
// when the edit is over; the operations are listed in the order the tree's
// protocol knows them.
class IVTEditLink {
 public:
  virtual ~IVTEditLink() = default;
  virtual bool BeginEdit() = 0;
  virtual bool CancelEdit() = 0;
  virtual bool EndEdit() = 0;
  // tree: the view that asks; a link serves only a StringTree.
  virtual bool PrepareEdit(QWidget* tree, QTreeWidgetItem* node, int column) = 0;
  virtual QRect GetBounds() const = 0;
  virtual void ProcessMessage(QEvent* event) = 0;
  virtual void SetBounds(QRect r) = 0;
};

}  // namespace vn
