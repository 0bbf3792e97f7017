#pragma once

#include <vector>

#include "platform/views/ControlView.h"

class QGroupBox;
class QRadioButton;

namespace vn {

class PanelFrame;

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QGroupBox* box_;
};

// TRadioGroup: one radio button per item, in Columns columns; the button the
// user picks is written back as ItemIndex.
class RadioGroupView : public ControlView {
 public:
  RadioGroupView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  void rebuild(bool relayout);
  QGroupBox* box_;
  std::vector<QRadioButton*> buttons_;
};

// TPanel: a raised or lowered frame with its caption in the middle.
class PanelView : public ControlView {
 public:
  PanelView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  PanelFrame* frame_;
};

}  // namespace vn
