#include "platform/qttext/QtGermanTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vn {

bool installGermanQtTranslations(QCoreApplication& application) {
  // Owned by the application, which keeps it for as long as it runs.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace vn
