#pragma once

#include "platform/views/ControlView.h"

class QComboBox;
class QListWidget;

namespace vn {

// TListBox and TCheckListBox: the items; a check list box shows a box per item.
// What the user selects or ticks is no published property, so nothing is
// written back.
class ListBoxView : public ControlView {
 public:
  ListBoxView(TControl& model, QWidget* parent, bool checks);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  QListWidget* list_;
  bool checks_;
};

// TComboBox: the items, the chosen index and the text; a drop-down list style
// cannot be typed into. Choosing writes ItemIndex and Text back, typing Text.
class ComboBoxView : public ControlView {
 public:
  ComboBoxView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  QComboBox* combo_;
};

}  // namespace vn
