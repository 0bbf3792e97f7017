#include "ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace vn::test {

void ScriptedPrompter::showMessage(QWidget*, const QString& text) { messages.append(text); }

void ScriptedPrompter::showError(QWidget*, const QString& text) { errors.append(text); }

QStringList ScriptedPrompter::getOpenFileNames(QWidget*, const QString&, const QString& filter,
                                               const QString& defaultSuffix) {
  lastOpenFilter = filter;
  lastDefaultSuffix = defaultSuffix;
  if (openFiles.empty()) return {};
  QStringList files = openFiles.front();
  openFiles.pop_front();
  return files;
}

int ScriptedPrompter::runDialog(QDialog& dialog) {
  dialogsRun.append(dialog.objectName());
  dialog.setResult(QDialog::Rejected);
  if (dialogScripts.empty()) return QDialog::Rejected;
  DialogScript script = std::move(dialogScripts.front());
  dialogScripts.pop_front();
  dialog.show();
  script(dialog);
  dialog.hide();
  // Give the activation back as the end of a modal loop would.
  if (QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr) {
    owner->activateWindow();
    QApplication::setActiveWindow(owner);
    // Checked again by the test before it sends the next key.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(owner);
  }
  return dialog.result();
}

}  // namespace vn::test
