#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace vn {

// Everything that would wait for the user in a modal loop goes through here,
// so the windows can be driven without anyone at the keyboard.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // A plain message box: application title as caption, one OK button.
  virtual void showMessage(QWidget* parent, const QString& text) = 0;
  // The application's display for errors raised while handling a command.
  virtual void showError(QWidget* parent, const QString& text) = 0;
  // filter as "Text|*.ext"; defaultSuffix is added to a typed name that has none.
  virtual QStringList getOpenFileNames(QWidget* parent, const QString& directory, const QString& filter,
                                       const QString& defaultSuffix) = 0;
  // Shows the dialog modally and returns its result.
  virtual int runDialog(QDialog& dialog) = 0;
};

}  // namespace vn
