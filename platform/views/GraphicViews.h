#pragma once

#include "platform/views/ControlView.h"

class QLabel;

namespace vn {

class ImageCanvas;
class TimerGlyph;

class LabelView : public ControlView {
 public:
  LabelView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  QLabel* label_;
};

// TImage: the picture, drawn as Stretch, Proportional and Center say.
class ImageView : public ControlView {
 public:
  ImageView(TControl& model, QWidget* parent);
  bool hasPicture() const;
  void setDesigning(bool on) override;

 protected:
  void apply(const std::string& path) override;

 private:
  ImageCanvas* canvas_;
};

// The timer placeholder: its 28 x 28 icon, drawn only while designing.
class TimerView : public ControlView {
 public:
  TimerView(TControl& model, QWidget* parent);
  void setDesigning(bool on) override;
};

}  // namespace vn
