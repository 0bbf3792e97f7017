#pragma once

#include "designer/ui/UserDialogs.h"

class QWidget;

namespace vn {

// The real message boxes and file dialogs, modal over the given window.
class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

  void beep(Beep kind) override;
  Answer confirm(const std::string& text) override;
  void error(const std::string& text) override;
  std::optional<std::string> openFile(const FileDialog& dialog, const std::string& preset) override;
  std::optional<std::string> saveFile(const FileDialog& dialog, const std::string& preset) override;

 private:
  QWidget* parent_;
};

}  // namespace vn
