#pragma once

#include "platform/editwidgets/KREditWidget.h"

class QToolButton;

namespace vn {

// TKRButtonEdit: a KREditWidget with one or two buttons inside its right edge,
// each one pixel narrower than the edit is high; the text stops before them.
class KRButtonEditWidget : public KREditWidget {
  Q_OBJECT
 public:
  explicit KRButtonEditWidget(QWidget* parent = nullptr);

  QToolButton* button1() const { return button1_; }
  QToolButton* button2() const { return button2_; }
  // TGlyphStyle ordinals; gsCustom keeps the picture the button has.
  void setGlyphStyle(int button, int glyphStyle);
  void setSecondButton(bool on);
  bool secondButton() const { return secondButton_; }
  void setEditStyle(TEditStyle style) override;
  // True while a click handler runs.
  bool buttonClicking() const { return clicking_; }

 signals:
  void button1Clicked(QToolButton* sender);
  void button2Clicked(QToolButton* sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buttonClick(QToolButton* button);
  void layoutButtons();

  QToolButton* button1_;
  QToolButton* button2_;
  bool secondButton_ = false;
  bool clicking_ = false;
};

}  // namespace vn
