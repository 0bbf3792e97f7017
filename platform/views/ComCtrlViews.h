#pragma once

#include "platform/views/ControlView.h"

class QProgressBar;
class QSlider;
class QTableWidget;

namespace vn {

// TTrackBar: range, position, orientation and ticks; moving the thumb writes
// Position back.
class TrackBarView : public ControlView {
 public:
  TrackBarView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QSlider* slider_;
};

class ProgressBarView : public ControlView {
 public:
  ProgressBarView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QProgressBar* bar_;
};

// TStringGrid: the cells with the fixed rows and columns in FixedColor. The
// grid's cell texts are not published, so what the user types in test mode
// stays in the widget.
class StringGridView : public ControlView {
 public:
  StringGridView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::Base; }

 private:
  QTableWidget* grid_;
  int shownFixedRows_ = 0;
  int shownFixedCols_ = 0;
};

}  // namespace vn
