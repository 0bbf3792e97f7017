/*
 * Turns the designer's selection into memo text: one "name: class" line per control, in selection
 * order.
 */
#include "designer/ui/SelectionText.h"

#include "platform/classes/TControl.h"

namespace vn {

std::vector<std::string> selectionLines(const std::vector<TControl*>& selection) {
  std::vector<std::string> lines;
  lines.reserve(selection.size());
  for (const TControl* control : selection) lines.push_back(control->Name() + ": " + control->ClassName());
  return lines;
}

}  // namespace vn
