#pragma once

#include <QDialog>

namespace vn {

// Common settings of the debugger's child windows and dialogs.
class TBaseForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBaseForm(QWidget* parent = nullptr);

  // The font all the debugger's forms share.
  static QFont formFont();
};

}  // namespace vn
