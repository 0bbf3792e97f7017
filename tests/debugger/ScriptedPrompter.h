#pragma once

#include "debugger/Prompter.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace vn::test {

// Records what would have been shown and plays the user's part in dialogs
// from a queue of scripts; a dialog without a script is cancelled.
class ScriptedPrompter : public Prompter {
 public:
  using DialogScript = std::function<void(QDialog&)>;

  void showMessage(QWidget* parent, const QString& text) override;
  void showError(QWidget* parent, const QString& text) override;
  QStringList getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                               const QString& defaultSuffix) override;
  int runDialog(QDialog& dialog) override;

  QStringList messages;
  QStringList errors;
  QStringList dialogsRun;
  QString lastOpenFilter;
  QString lastDefaultSuffix;
  std::deque<QStringList> openFiles;
  std::deque<DialogScript> dialogScripts;
};

}  // namespace vn::test
