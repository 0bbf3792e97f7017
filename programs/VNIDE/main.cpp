/*
 * Starts the form designer. It registers extra control views, gathers the command-line arguments
 * and builds the main window with its dialogs. It then registers the file type and shows the
 * window.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "designer/ui/DesktopFileType.h"
#include "designer/ui/QtUserDialogs.h"
#include "designer/ui/RegisterFileType.h"
#include "designer/ui/TfrmMain.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/views/FormView.h"
#include "platform/qttext/QtGermanTranslations.h"
#include "shared/about/MakerViews.h"
#include "shared/about/ProgramIcons.h"

int main(int argc, char** argv) {
  vn::preferRepaintingMovedControls();
  QApplication app(argc, argv);
  vn::installGermanQtTranslations(app);
  QApplication::setApplicationName(QStringLiteral("Varnel Form Designer"));
  vn::setProgramIcon(vn::ProgramIcon::Designer);
  vn::registerMakerViews();  // forms may hold the maker's 3D labels and gradient fills
  vn::registerEditViews();   // and the maker's edits

  std::vector<std::string> arguments;
  // The program name is skipped. Each argument is turned into bytes in the file-system encoding
  // with QFile::encodeName.
  for (const QString& argument : QApplication::arguments().mid(1))
    arguments.push_back(QFile::encodeName(argument).toStdString());

  vn::QtUserDialogs dialogs(nullptr);
  vn::TfrmMain frmMain(dialogs, arguments);
  // The dialogs start without a parent because the main window does not exist yet. Once it does,
  // the same object is reassigned with the window as parent.
  dialogs = vn::QtUserDialogs(&frmMain);

  std::filesystem::path executable = QFile::encodeName(QApplication::applicationFilePath()).toStdString();
  // Passes the executable's directory with a trailing slash.
  vn::RegisterFileType(executable.parent_path().string() + "/");
  vn::installDesktopFileType(vn::userDataHome(), executable, true);

  frmMain.show();
  // Window systems without activation (and the first show under some) still get the first document.
  QTimer::singleShot(0, &frmMain, &vn::TfrmMain::FormActivate);
  return QApplication::exec();
}
