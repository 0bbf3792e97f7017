/*
 * Registers the form file type with the user's desktop by writing three files below a data folder:
 * a MIME package, an SVG icon and a desktop entry. Each is written beside its target as ".new" and
 * then renamed over it. desktopExecCommand quotes the executable for the entry's Exec key. Once
 * every file is written, the desktop's cache tools run detached if they are found.
 */
#include "designer/ui/DesktopFileType.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "shared/about/ProgramIcons.h"

namespace vn {

namespace {

constexpr const char* mimeType = "application/x-varnel-form";

const char* mimePackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-varnel-form\">\n"
    "    <comment>Varnel Form</comment>\n"
    "    <glob pattern=\"*.vnf\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

// Replaces the file only once the new content is complete.
bool writeFile(const std::filesystem::path& path, const std::string& content) {
  std::error_code ec;
  // Errors here are ignored: a missing folder shows up as a failure to open the temporary file.
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    if (!out.flush()) return false;
  }
  // On failure the ".new" file stays behind and false is returned.
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

void runIfInstalled(const char* tool, const std::filesystem::path& folder) {
  QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  // startDetached does not wait, and its result is not checked.
  if (!program.isEmpty()) QProcess::startDetached(program, {QString::fromStdString(folder.string())});
}

}  // namespace

std::filesystem::path userDataHome() {
  // An empty XDG_DATA_HOME counts as unset. Without HOME the path is relative, "./.local/share".
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

std::string desktopExecCommand(const std::filesystem::path& executable) {
  std::string quoted = "\"";
  // Inside quotes '"', '`', '$' and '\\' take a backslash, and the key's string
  // syntax then doubles every backslash once more.
  for (char c : executable.string()) {
    // For /opt/a$b the entry reads "/opt/a\\$b" %f. A backslash becomes four, and '%' is doubled
    // so it is not read as a field code.
    if (c == '\\')
      quoted += "\\\\\\\\";
    else if (c == '"' || c == '`' || c == '$')
      quoted += std::string("\\\\") + c;
    else if (c == '%')
      quoted += "%%";
    else
      quoted += c;
  }
  // %f hands the program one file name.
  return quoted + "\" %f";
}

bool installDesktopFileType(const std::filesystem::path& dataHome, const std::filesystem::path& executable,
                            bool refreshCaches) {
  std::string entry = std::string("[Desktop Entry]\n") +
                      "Type=Application\n"
                      "Name=Varnel Form Designer\n"
                      "Comment=Lays out the dialogs of Varnel scripts\n"
                      "Exec=" +
                      desktopExecCommand(executable) +
                      "\n"
                      "MimeType=" +
                      mimeType +
                      ";\n"
                      "Icon=varnel-vnide\n"
                      "Terminal=false\n"
                      "Categories=Development;\n";
  bool ok = writeFile(dataHome / "mime" / "packages" / "varnel-vnf.xml", mimePackage);
  // Each write runs before `&& ok` is checked, so a failed file does not stop the later ones.
  ok = writeFile(dataHome / "icons" / "hicolor" / "scalable" / "apps" / "varnel-vnide.svg",
                 programIconSvg(ProgramIcon::Designer).toStdString()) &&
       ok;
  ok = writeFile(dataHome / "applications" / "varnel-vnide.desktop", entry) && ok;
  // The caches are refreshed only when all three files were written.
  if (ok && refreshCaches) {
    runIfInstalled("update-mime-database", dataHome / "mime");
    runIfInstalled("update-desktop-database", dataHome / "applications");
  }
  return ok;
}

}  // namespace vn
