#pragma once

#include <functional>
#include <memory>

#include <QStringList>
#include <QTreeWidget>

#include "platform/stringtree/IVTEditLink.h"

namespace vn {

// A flat two-column list of texts in the look of the events tab: no header,
// rows 16 pixels high, grid lines in the button-shadow colour, the focused row
// not highlighted, column 0 in the button-text colour and column 1 in navy.
//
// Cells are edited through edit links: EditNode asks the owner whether the
// cell may be edited and for a link, prepares it, gives it the cell's bounds
// and begins; EndEditNode and CancelEditNode call back into the link and then
// release (destroy) it. A link writes its text through SetText, which hands it
// out through newText.
class StringTree : public QTreeWidget {
  Q_OBJECT
 public:
  using EditingHandler = std::function<bool(QTreeWidgetItem* node, int column)>;
  using CreateEditorHandler =
      std::function<void(QTreeWidgetItem* node, int column, std::unique_ptr<IVTEditLink>& editLink)>;

  explicit StringTree(QWidget* parent = nullptr);
  ~StringTree() override;

  void setEditingHandler(EditingHandler handler) { editing_ = std::move(handler); }
  void setCreateEditorHandler(CreateEditorHandler handler) { createEditor_ = std::move(handler); }
  void setRows(const QList<QStringList>& rows);  // each: column 0, column 1
  QTreeWidgetItem* row(int index) const { return topLevelItem(index); }

  bool EditNode(QTreeWidgetItem* node, int column);
  bool EndEditNode();
  bool CancelEditNode();
  bool IsEditing() const { return link_ != nullptr; }
  IVTEditLink* editLink() const { return link_.get(); }

  // The cell's text, stored and handed out through newText.
  void SetText(QTreeWidgetItem* node, int column, const QString& text);
  // With grid extensions an editor covers its whole column.
  bool gridExtensions() const { return gridExtensions_; }
  void setGridExtensions(bool on) { gridExtensions_ = on; }
  // A cell in viewport coordinates; column -1 the whole row.
  QRect cellRect(QTreeWidgetItem* node, int column) const;
  QTreeWidgetItem* FocusedNode() const { return currentItem(); }
  // Setting the focused node raises currentItemChanged; nullptr leaves none.
  void SetFocusedNode(QTreeWidgetItem* node);
  QTreeWidgetItem* GetNextVisible(QTreeWidgetItem* node) const { return itemBelow(node); }
  QTreeWidgetItem* GetPreviousVisible(QTreeWidgetItem* node) const { return itemAbove(node); }
  int NodeHeight(QTreeWidgetItem* node) const { return visualItemRect(node).height(); }

 signals:
  void newText(QTreeWidgetItem* node, int column, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reset() override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;

 private:
  void releaseLink();
  void placeEditor();

  EditingHandler editing_;
  CreateEditorHandler createEditor_;
  std::unique_ptr<IVTEditLink> link_;
  QTreeWidgetItem* editedNode_ = nullptr;
  int editedColumn_ = -1;
  bool gridExtensions_ = false;
};

}  // namespace vn
