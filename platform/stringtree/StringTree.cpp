#include "platform/stringtree/StringTree.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vn {

namespace {

constexpr int kRowHeight = 16;
const QColor kNavy(0, 0, 128);

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(StringTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, index.column() == 0 ? option.palette.color(QPalette::ButtonText) : kNavy);
    QStyledItemDelegate::paint(painter, plain, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Dark));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    if (index.column() != 1) return nullptr;
    QComboBox* combo = StringTree::createCellCombo(parent);
    combo->addItems(tree_.choicesFor(index.row()));
    return combo;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    combo->setEditText(index.data().toString());
    combo->lineEdit()->selectAll();
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (!index.isValid()) return;  // the row went while the edit was open
    QString text = static_cast<QComboBox*>(editor)->currentText();
    if (text == index.data().toString()) return;  // nothing typed: nothing written
    model->setData(index, text);
    emit tree_.newText(index.row(), text);
  }

 private:
  StringTree& tree_;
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
  setItemDelegate(new CellDelegate(*this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (current) editItem(current, 1);
  });
  // A click on the row that is current already opens its edit again.
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (state() != EditingState) editItem(item, 1);
  });
}

void StringTree::setRows(const QList<QStringList>& rows) {
  clear();
  for (const QStringList& texts : rows) {
    auto* item = new QTreeWidgetItem(this, texts);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
}

QComboBox* StringTree::createCellCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setPalette(QApplication::palette(combo));  // not the tree's button-face ground
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setFrame(false);
  return combo;
}

}  // namespace vn
