#pragma once

#include "debugger/Prompter.h"

#include <functional>

namespace vn {

// Forwards every prompt to another prompter and counts the prompts that are
// open. Each one runs a nested event loop in which any queued work may run;
// the owner asks open() before it destroys a window such a prompt may still
// be using, and is told when the last open prompt has closed.
class CountingPrompter : public Prompter {
 public:
  CountingPrompter(Prompter& inner, std::function<void()> lastClosed);

  bool open() const { return open_ > 0; }

  void showMessage(QWidget* parent, const QString& text) override;
  void showError(QWidget* parent, const QString& text) override;
  QStringList getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                               const QString& defaultSuffix) override;
  int runDialog(QDialog& dialog) override;

 private:
  class Scope;

  Prompter& inner_;
  std::function<void()> lastClosed_;
  int open_ = 0;
};

}  // namespace vn
