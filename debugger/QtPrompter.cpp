#include "debugger/QtPrompter.h"

#include "platform/qttext/QtFileFilter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace vn {

void QtPrompter::showMessage(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

void QtPrompter::showError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

QStringList QtPrompter::getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                                         const QString& defaultSuffix) {
  QFileDialog dialog(parent, QString(), directory, qtFileFilter(filter));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  dialog.setDefaultSuffix(defaultSuffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

int QtPrompter::runDialog(QDialog& dialog) { return dialog.exec(); }

}  // namespace vn
