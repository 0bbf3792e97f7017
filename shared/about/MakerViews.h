#pragma once

#include "platform/views/ControlView.h"

namespace vn {

class TGradientFill;
class TLabel3D;

// TLabel3D and TGradientFill models shown by the maker's widgets.
class Label3DView : public ControlView {
 public:
  Label3DView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  TLabel3D* label_;
};

class GradientFillView : public ControlView {
 public:
  GradientFillView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  TGradientFill* fill_;
};

// Lets makeControlView build the views of the maker's two controls.
void registerMakerViews();

}  // namespace vn
