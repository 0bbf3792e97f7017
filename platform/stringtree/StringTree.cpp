/*
 * Implements the string tree, a QTreeWidget with a delegate for its look plus an edit-link
 * protocol. EditNode stores one link together with the cell it edits. The scroll and geometry
 * overrides move that link's editor along with the cell, and reset and row removal cancel the
 * edit. Every way out of an edit goes through releaseLink, which clears the link and the edited
 * cell together.
 */
#include "platform/stringtree/StringTree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vn {

namespace {

constexpr int kRowHeight = 16;
const QColor kNavy(0, 0, 128);

class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    // Selection and focus states are dropped before painting, so the current row looks like any
    // other row.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, index.column() == 0 ? option.palette.color(QPalette::ButtonText) : kNavy);
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Dark));
    // Each cell gets a line in the Dark colour along its bottom and right edges; together these
    // lines form the grid.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
  }
};

}  // namespace

StringTree::StringTree(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setDragEnabled(false);
  header()->setStretchLastSection(true);
  header()->setSectionResizeMode(QHeaderView::Interactive);
  setColumnWidth(0, 104);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  setPalette(pal);
  setItemDelegate(new CellDelegate(this));
  // No click or key opens an editor on its own; editing starts only through EditNode.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The link puts its control back on its own parent before the viewport goes.
StringTree::~StringTree() { releaseLink(); }

void StringTree::setRows(const QList<QStringList>& rows) {
  clear();
  // Each item is created with the tree as its parent, so it becomes a top-level row owned by the
  // tree; clear deletes the previous rows first.
  for (const QStringList& texts : rows) new QTreeWidgetItem(this, texts);
}

bool StringTree::EditNode(QTreeWidgetItem* node, int column) {
  if (!node) return false;
  // An open edit is ended first, or cancelled if the link refuses to end. If the cancel is refused
  // as well, the old edit stays open and the new one is not started.
  if (IsEditing() && !EndEditNode()) CancelEditNode();
  if (IsEditing()) return false;
  if (editing_ && !editing_(node, column)) return false;
  std::unique_ptr<IVTEditLink> link;
  if (createEditor_) createEditor_(node, column, link);
  if (!link || !link->PrepareEdit(this, node, column)) return false;
  // The link and its cell are stored before scrolling, so the placeEditor call made by the scroll
  // already moves this link, and the link sees IsEditing true during BeginEdit.
  link_ = std::move(link);
  editedNode_ = node;
  editedColumn_ = column;
  scrollToItem(node);
  link_->SetBounds(cellRect(node, column));
  if (!link_->BeginEdit()) {
    releaseLink();
    return false;
  }
  return true;
}

// A link ends by calling back into the tree while it stops; the tree's own
// call then finds the link stopping and leaves the release to the outer call.
bool StringTree::EndEditNode() {
  // A refusal returns false and keeps the link and its cell, so the edit stays open.
  if (!link_ || !link_->EndEdit()) return false;
  releaseLink();
  return true;
}

bool StringTree::CancelEditNode() {
  if (!link_ || !link_->CancelEdit()) return false;
  releaseLink();
  return true;
}

void StringTree::releaseLink() {
  // link_ is emptied before the link is destroyed, so any call the link makes into the tree while
  // it is destroyed finds no edit in progress.
  std::unique_ptr<IVTEditLink> link = std::move(link_);
  editedNode_ = nullptr;
  editedColumn_ = -1;
  link.reset();
}

void StringTree::SetText(QTreeWidgetItem* node, int column, const QString& text) {
  if (!node) return;
  node->setText(column, text);
  emit newText(node, column, text);
}

QRect StringTree::cellRect(QTreeWidgetItem* node, int column) const {
  QRect r = visualItemRect(node);
  if (column < 0) return r;
  r.setLeft(columnViewportPosition(column));
  r.setWidth(columnWidth(column));
  return r;
}

void StringTree::SetFocusedNode(QTreeWidgetItem* node) {
  if (node)
    setCurrentItem(node);
  else
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void StringTree::placeEditor() {
  if (link_ && editedNode_) link_->SetBounds(cellRect(editedNode_, editedColumn_));
}

// Keys the cell's editor leaves go past the tree, as they would from a
// control of its own: they do not move the tree's focus under the edit.
void StringTree::keyPressEvent(QKeyEvent* event) {
  if (IsEditing()) {
    event->ignore();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

// Rows that go take an open edit with them, unwritten.
void StringTree::reset() {
  CancelEditNode();
  QTreeWidget::reset();
}

void StringTree::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  if (editedNode_) {
    int row = indexOfTopLevelItem(editedNode_);
    // The tree holds only top-level rows, so only a removal under an invalid parent can take the
    // edited row.
    if (!parent.isValid() && row >= start && row <= end) CancelEditNode();
  }
  QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void StringTree::scrollContentsBy(int dx, int dy) {
  QTreeWidget::scrollContentsBy(dx, dy);
  placeEditor();
}

void StringTree::updateGeometries() {
  QTreeWidget::updateGeometries();
  placeEditor();
}

}  // namespace vn
