#pragma once

#include "platform/views/ControlView.h"

class QLineEdit;
class QPlainTextEdit;

namespace vn {

// TEdit and TMaskEdit: one line of text, written back as the user types.
class LineEditView : public ControlView {
 public:
  LineEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  QLineEdit* edit_;
};

// TMemo: the lines, written back as the user types.
class MemoView : public ControlView {
 public:
  MemoView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  QPlainTextEdit* memo_;
};

}  // namespace vn
