#pragma once

class QCoreApplication;

namespace vn {

// Both programs speak German whatever the system's language: Qt's own texts
// (message box buttons, file dialogs, context menus of edits) come from Qt's
// German translations, as installed with the system's Qt. False when they are
// not installed; Qt's texts then stay English.
bool installGermanQtTranslations(QCoreApplication& application);

}  // namespace vn
