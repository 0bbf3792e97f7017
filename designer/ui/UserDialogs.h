#pragma once

#include <optional>
#include <string>

namespace vn {

// The main window asks the user only through this seam, so that tests can answer
// in advance instead of blocking on a modal box. Texts are Windows-1252 bytes;
// file names are the system's own bytes.
class UserDialogs {
 public:
  enum class Answer { Yes, No, Cancel };
  enum class Beep { Question, Stop };

  // One file dialog: title, filter ("Varnel Form|*.vnf") and default extension.
  struct FileDialog {
    std::string title;
    std::string filter;
    std::string defaultExtension;
  };

  virtual ~UserDialogs() = default;

  virtual void beep(Beep kind) = 0;
  // Yes, No and Cancel; closing the box counts as Cancel.
  virtual Answer confirm(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
  // The chosen file, or nothing when the user cancelled.
  virtual std::optional<std::string> openFile(const FileDialog& dialog, const std::string& preset) = 0;
  virtual std::optional<std::string> saveFile(const FileDialog& dialog, const std::string& preset) = 0;
};

}  // namespace vn
