/*
 * Starts the debugger: a Qt application with German translations, the program directory and debug
 * flags set, then the main window built around a Qt prompter and the event loop.
 */
#include "debugger/QtPrompter.h"
#include "debugger/TVND_Main.h"
#include "debugger/UnConfigInfo.h"
#include "platform/qttext/QtGermanTranslations.h"
#include "shared/about/ProgramIcons.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vn::installGermanQtTranslations(app);
  // The directory ends in a native separator and is stored in the local 8-bit encoding.
  vn::ProgramPath =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/')).toLocal8Bit().toStdString();
  vn::DebugWhat = vn::dwAll;
  QApplication::setApplicationName(QStringLiteral("VNDebug"));
  QApplication::setApplicationDisplayName(QStringLiteral("Varnel Debugger"));
  vn::setProgramIcon(vn::ProgramIcon::Debugger);
  vn::QtPrompter prompter;
  // The prompter is declared first, so it is destroyed after the window built with it.
  vn::TVND_Main VND_Main(prompter);
  VND_Main.show();
  return app.exec();
}
