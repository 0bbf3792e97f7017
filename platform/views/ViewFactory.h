#pragma once

#include <memory>
#include <string>

class QWidget;

namespace vn {

class ControlView;
class TControl;

// The view for a control model, its widget placed in parent. A class without a
// view of its own (a later addition to the palette) shows as a plain frame.
std::unique_ptr<ControlView> makeControlView(TControl& model, QWidget* parent);

// Views of classes from libraries above this one (the maker's edits) join the
// table here; a class and its descendants then get that view.
using ViewMaker = std::unique_ptr<ControlView> (*)(TControl& model, QWidget* parent);
void addViewMaker(const std::string& className, ViewMaker maker);

}  // namespace vn
