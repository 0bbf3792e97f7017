#pragma once

#include <memory>

#include "controls/MultiEditHost.h"
#include "platform/views/ControlView.h"

class QLineEdit;

namespace vn {

class MultiEditCore;
class MultiEditLine;

// TMultiEdit: a line edit whose input rules come from MultiEditCore. The view
// is the core's host; the line edit hands it keys, focus changes and paints.
class MultiEditView : public ControlView, public MultiEditHost {
 public:
  MultiEditView(TControl& model, QWidget* parent);
  ~MultiEditView() override;

  MultiEditCore& core() { return *core_; }

  std::string text() const override;
  void setText(const std::string& text) override;
  int selStart() const override;
  int selLength() const override;
  void selectAll() override;
  int maxLength() const override;
  void setColor(std::int32_t color) override;
  void repaintNow() override;

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  friend class MultiEditLine;
  // Runs a hook of the core; a conversion error goes to the error display.
  template <typename F>
  void guarded(F&& hook);

  MultiEditLine* edit_;
  std::unique_ptr<MultiEditCore> core_;
  int maxLength_ = 0;
};

}  // namespace vn
