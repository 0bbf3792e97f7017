/*
 * Implements Prompter with real modal Qt dialogs: message boxes captioned with the application
 * display name, a non-native read-only open-file dialog, and plain exec().
 */
#pragma once

#include "debugger/Prompter.h"

namespace vn {

class QtPrompter : public Prompter {
 public:
  void showMessage(QWidget* parent, const QString& text) override;
  void showError(QWidget* parent, const QString& text) override;
  QStringList getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                               const QString& defaultSuffix) override;
  int runDialog(QDialog& dialog) override;
};

}  // namespace vn
