#pragma once

#include "platform/views/ControlView.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace vn {

class ButtonView : public ControlView {
 public:
  ButtonView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QPushButton* button_;
};

// Checked and State follow each other in the model; the box writes State back.
class CheckBoxView : public ControlView {
 public:
  CheckBoxView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QCheckBox* box_;
};

// Radio buttons in one container exclude each other; each one writes its own
// Checked back, so the one the user left is cleared in the model too.
class RadioButtonView : public ControlView {
 public:
  RadioButtonView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QRadioButton* radio_;
};

}  // namespace vn
