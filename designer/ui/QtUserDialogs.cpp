/*
 * Implements the user dialogs with Qt message boxes and file dialogs, each modal over parent_.
 * Message text arrives as CP1252 and is converted for display. File names pass through QFile's
 * local encoding both ways. Opening and saving share one dialog routine that differs only in
 * accept and file mode.
 */
#include "designer/ui/QtUserDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/qttext/QtCp1252.h"
#include "platform/qttext/QtFileFilter.h"

namespace vn {

namespace {

std::optional<std::string> runFileDialog(QWidget* parent, const UserDialogs::FileDialog& settings,
                                         const std::string& preset, bool saving) {
  QFileDialog dialog(parent, fromCp1252(settings.title), QFile::decodeName(preset.c_str()),
                     qtFileFilter(fromCp1252(settings.filter)));
  dialog.setDefaultSuffix(fromCp1252(settings.defaultExtension));
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The preset serves both as the starting location and as the preselected file.
  if (!preset.empty()) dialog.selectFile(QFile::decodeName(preset.c_str()));
  // A cancel or an empty selection gives nullopt; only the first selected file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace

// The kind of beep is ignored; every kind sounds the system beep.
void QtUserDialogs::beep(Beep) { QApplication::beep(); }

UserDialogs::Answer QtUserDialogs::confirm(const std::string& text) {
  auto button = QMessageBox::question(parent_, QApplication::applicationName(), fromCp1252(text),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (button == QMessageBox::Yes) return Answer::Yes;
  if (button == QMessageBox::No) return Answer::No;
  return Answer::Cancel;
}

void QtUserDialogs::error(const std::string& text) {
  QMessageBox::critical(parent_, QApplication::applicationName(), fromCp1252(text), QMessageBox::Ok);
}

std::optional<std::string> QtUserDialogs::openFile(const FileDialog& dialog, const std::string& preset) {
  return runFileDialog(parent_, dialog, preset, false);
}

std::optional<std::string> QtUserDialogs::saveFile(const FileDialog& dialog, const std::string& preset) {
  return runFileDialog(parent_, dialog, preset, true);
}

}  // namespace vn
