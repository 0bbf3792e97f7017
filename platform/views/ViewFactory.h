#pragma once

#include <memory>

class QWidget;

namespace vn {

class ControlView;
class TControl;

// The view for a control model, its widget placed in parent. A class without a
// view of its own (a later addition to the palette) shows as a plain frame.
std::unique_ptr<ControlView> makeControlView(TControl& model, QWidget* parent);

}  // namespace vn
