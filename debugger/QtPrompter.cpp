#include "debugger/QtPrompter.h"

#include "platform/qttext/QtFileFilter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace vn {

namespace {

// Where letter case counts, the default extension "VNS" would name other
// files than the filter's "*.vns" does; it takes the case of a filter
// pattern that names it, as where case is ignored.
QString suffixAsInFilter(const QString& filter, const QString& suffix) {
  const QRegularExpression pattern(QStringLiteral("\\*\\.(%1)(?=[;|]|$)").arg(QRegularExpression::escape(suffix)),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : suffix;
}

}  // namespace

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
  dialog.setDefaultSuffix(suffixAsInFilter(filter, defaultSuffix));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

int QtPrompter::runDialog(QDialog& dialog) { return dialog.exec(); }

}  // namespace vn
