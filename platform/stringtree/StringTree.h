#pragma once

#include <functional>

#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>

namespace vn {

// A flat two-column list of texts in the look of the events tab: no header,
// rows 16 pixels high, grid lines in the button-shadow colour, the focused row
// not highlighted, column 0 in the button-text colour and column 1 in navy.
// Column 0 is read-only; a row that becomes current (or is clicked) opens column 1 at once in
// a drop-down edit offering `setChoices`' names for that row. Return or a
// click elsewhere ends the edit, Escape cancels it; a changed text is handed
// out through newText.
class StringTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit StringTree(QWidget* parent = nullptr);

  void setChoices(std::function<QStringList(int row)> choices) { choices_ = std::move(choices); }
  QStringList choicesFor(int row) const { return choices_ ? choices_(row) : QStringList(); }
  void setRows(const QList<QStringList>& rows);  // each: column 0, column 1
  QTreeWidgetItem* row(int index) const { return topLevelItem(index); }

  // The edit of column 1: an editable drop-down. The maker's combo edit takes
  // its place here once the edit library has it.
  static QComboBox* createCellCombo(QWidget* parent);

 signals:
  void newText(int row, const QString& text);

 private:
  std::function<QStringList(int row)> choices_;
};

}  // namespace vn
