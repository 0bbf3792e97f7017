#pragma once

#include <QDialog>

#include "platform/classes/PropertyValue.h"

class QPlainTextEdit;

namespace vn {

// The multi-line editor of a string list property (Items, Lines): one line
// per string, "OK" takes the lines, "Abbrechen" leaves the list as it was.
class StringListDialog : public QDialog {
  Q_OBJECT
 public:
  StringListDialog(const StringList& lines, QWidget* parent);
  StringList lines() const;
  QPlainTextEdit* editor() const { return edit_; }

 private:
  QPlainTextEdit* edit_;
};

}  // namespace vn
