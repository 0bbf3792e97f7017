/*
 * Gives every debugger form the title BaseForm, a default size of 544 by 375 and the shared
 * 11-pixel sans-serif font from formFont().
 */
#include "debugger/TBaseForm.h"

namespace vn {

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("BaseForm"));
  resize(544, 375);
  setFont(formFont());
}

QFont TBaseForm::formFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace vn
