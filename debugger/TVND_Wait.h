#pragma once

#include "debugger/TBaseForm.h"

#include <string>

class QTabWidget;

namespace vn {

class SourceEdit;

// A script file opened from disk, with the checksum of its text as it was
// read, so an incoming session can be matched against it.
class TVND_Wait : public TBaseForm {
  Q_OBJECT

 public:
  explicit TVND_Wait(QWidget* parent = nullptr);

  // Adds a page for the file; throws std::runtime_error with the platform's
  // file message when it cannot be read (the page stays, empty).
  void OpenScriptFile(const QString& fileName);
  void SaveScript();
  bool SameChecksum(const std::string& checksum) const;

  std::string Checksum;
  QTabWidget* Pc;
  SourceEdit* Editor = nullptr;

 protected:
  // FormClose: the window closes and is freed.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

}  // namespace vn
