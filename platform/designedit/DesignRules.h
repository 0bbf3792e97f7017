#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vn {

class ClassInfo;
class TControl;

// Grid steps the surface accepts; a smaller value becomes 2, a larger one 32.
constexpr int kMinGridStep = 2;
constexpr int kMaxGridStep = 32;
int clampGridStep(int step);

// The nearest multiple of the step; an exact half goes to the even multiple
// (15 and 25 with step 10 both give 20).
std::int64_t alignToGrid(std::int64_t value, std::int64_t step);

// The base of a new control's default name: its class name without the leading "T".
std::string defaultNameBase(const ClassInfo& cls);

// The controls a copy takes: the selected ones that share the parent of the last
// selected control, in selection order; never the form.
std::vector<TControl*> copyableSelection(const std::vector<TControl*>& selection, const TControl& form);

// Where a paste goes: the nearest control that accepts child controls, starting
// with the last selected control itself; the form when nothing is selected.
TControl& pasteContainer(const std::vector<TControl*>& selection, TControl& form);

// The container a press on this control inserts into: the control itself when
// it accepts child controls, else its parent.
TControl& containerOf(TControl& control, TControl& form);

// Controls of the selection other than the form, with none lying inside another
// selected one (what a delete takes off; moving a container moves its contents).
std::vector<TControl*> outermostControls(const std::vector<TControl*>& selection, const TControl& form);

}  // namespace vn
