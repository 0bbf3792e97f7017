#pragma once

#include <string>
#include <vector>

namespace vn {

class TControl;

// The lines of the selection memo: "name: class" per selected
// control, in selection order.
std::vector<std::string> selectionLines(const std::vector<TControl*>& selection);

}  // namespace vn
