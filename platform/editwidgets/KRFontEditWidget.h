#pragma once

#include "controls/FontEditList.h"
#include "platform/editwidgets/KRComboEditWidget.h"

class QLabel;

namespace vn {

// TKRFontEdit: a combo box of the installed fonts (fontconfig through Qt) with
// the recently chosen ones at the top under a double line, and the preview
// form TPForm that floats beside the open list without taking the focus.
// A list-only combo edit with the decoration.
class KRFontEditWidget : public KRComboEditWidget {
  Q_OBJECT
 public:
  explicit KRFontEditWidget(QWidget* parent = nullptr);
  ~KRFontEditWidget() override;

  FontEditList& list() { return list_; }
  QWidget* preview() const { return preview_; }
  QLabel* previewPanel() const { return panel_; }
  QString fontName() const { return fontName_; }
  // The list's fonts; the installed ones unless set here.
  void setFontNames(std::vector<std::string> names);
  void setFontName(const QString& name);
  void setPreviewText(const QString& text);
  void setPopUpSize(int width, int height);

  void showPopup() override;
  void hidePopup() override;

 signals:
  void fontChosen(const QString& name);

 private:
  void fill();
  void previewFont(int index);
  void closeUp(int chosen);

  FontEditList list_;
  QWidget* preview_;
  QLabel* panel_;
  QString fontName_;
  QString previewText_;
  bool filling_ = false;
};

}  // namespace vn
