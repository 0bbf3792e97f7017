/*
 * Shows a string list as the lines of one unwrapped plain-text editor and reads the edited text
 * back as a list. The constructor converts each string from Cp1252 and joins them with newlines.
 * lines() splits the editor's text at newlines and converts each piece back. OK and Abbrechen only
 * accept or reject the dialog; the caller reads lines() afterwards.
 */
#include "platform/inspector/StringListDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qttext/QtCp1252.h"

namespace vn {

StringListDialog::StringListDialog(const StringList& lines, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StringListDialog"));
  setWindowTitle(fromCp1252("String-Listen-Editor"));
  edit_ = new QPlainTextEdit(this);
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList texts;
  for (const std::string& line : lines) texts << fromCp1252(line);
  edit_->setPlainText(texts.join('\n'));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  resize(400, 280);
}

StringList StringListDialog::lines() const {
  StringList result;
  QString text = edit_->toPlainText();
  // An empty editor is an empty list, not one empty line, so a list holding only one empty string
  // comes back empty; a trailing newline gives a last empty string.
  if (text.isEmpty()) return result;
  for (const QString& line : text.split('\n')) result.push_back(toCp1252(line));
  return result;
}

}  // namespace vn
