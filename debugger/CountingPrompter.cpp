/*
 * Each prompt is wrapped in a Scope that raises the open count before forwarding to the inner
 * prompter and lowers it on leaving, also when the inner call throws. The callback runs when the
 * count returns to zero, so nested prompts report only once the outermost one closes.
 */
#include "debugger/CountingPrompter.h"

namespace vn {

class CountingPrompter::Scope {
 public:
  explicit Scope(CountingPrompter& owner) : owner_(owner) { ++owner_.open_; }
  ~Scope() {
    // Runs only when a callback was given.
    if (--owner_.open_ == 0 && owner_.lastClosed_) owner_.lastClosed_();
  }
  // Copying is deleted so one prompt can never lower the count twice.
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  CountingPrompter& owner_;
};

CountingPrompter::CountingPrompter(Prompter& inner, std::function<void()> lastClosed)
    : inner_(inner), lastClosed_(std::move(lastClosed)) {}

void CountingPrompter::showMessage(QWidget* parent, const QString& text) {
  Scope scope(*this);
  inner_.showMessage(parent, text);
}

void CountingPrompter::showError(QWidget* parent, const QString& text) {
  Scope scope(*this);
  inner_.showError(parent, text);
}

QStringList CountingPrompter::getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                                               const QString& defaultSuffix) {
  Scope scope(*this);
  return inner_.getOpenFileNames(parent, directory, filter, defaultSuffix);
}

int CountingPrompter::runDialog(QDialog& dialog) {
  Scope scope(*this);
  return inner_.runDialog(dialog);
}

}  // namespace vn
