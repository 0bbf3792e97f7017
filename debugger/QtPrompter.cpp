#include "debugger/QtPrompter.h"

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

QStringList QtPrompter::getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter) {
  return QFileDialog::getOpenFileNames(parent, QString(), directory, filter, nullptr,
                                       QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
}

int QtPrompter::runDialog(QDialog& dialog) { return dialog.exec(); }

}  // namespace vn
