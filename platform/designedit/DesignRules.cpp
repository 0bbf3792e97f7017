/*
 * Pure rules of the design surface, over controls and numbers: grid clamping and snapping, default
 * names, and which controls a copy, paste, press or delete acts on. None of them changes a
 * control. Each works from the Parent chain and from the selection order, where the last selected
 * control decides.
 */
#include "platform/designedit/DesignRules.h"

#include <algorithm>
#include <unordered_set>

#include "platform/classes/ClassInfo.h"
#include "platform/classes/TControl.h"

namespace vn {

int clampGridStep(int step) { return std::clamp(step, kMinGridStep, kMaxGridStep); }

std::int64_t alignToGrid(std::int64_t value, std::int64_t step) {
  if (step <= 0) return value;
  std::int64_t q = value / step;
  std::int64_t r = value % step;
  // C++ division truncates toward zero, so -15 / 10 gives q = -1 and r = -5; the shift makes that
  // q = -2 and r = 5, so r always lies in [0, step).
  if (r < 0) {  // floor division for positions left of or above the container
    r += step;
    --q;
  }
  // Past the half it rounds up; at exactly half only an odd q rounds up: 15 gives q = 1, so 20; 25
  // keeps q = 2, so 20; -15 keeps q = -2, so -20.
  if (2 * r > step || (2 * r == step && (q % 2 != 0))) ++q;
  return q * step;
}

std::string defaultNameBase(const ClassInfo& cls) {
  std::string base = cls.name();
  // The size check leaves a class named just "T" as it is.
  if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.erase(0, 1);
  return base;
}

std::vector<TControl*> copyableSelection(const std::vector<TControl*>& selection, const TControl& form) {
  std::vector<TControl*> result;
  if (selection.empty() || selection.back() == &form) {
    // The form as last selected: its children are the controls of its parent
    // level, which is none; nothing is copied.
    return result;
  }
  const TControl* parent = selection.back()->Parent();
  for (TControl* c : selection)
    if (c != &form && c->Parent() == parent) result.push_back(c);
  return result;
}

TControl& pasteContainer(const std::vector<TControl*>& selection, TControl& form) {
  if (selection.empty()) return form;
  for (TControl* c = selection.back(); c; c = c->Parent())
    if (c->acceptsControls()) return *c;
  return form;
}

TControl& containerOf(TControl& control, TControl& form) {
  for (TControl* c = &control; c; c = c->Parent())
    if (c->acceptsControls()) return *c;
  return form;
}

std::vector<TControl*> outermostControls(const std::vector<TControl*>& selection, const TControl& form) {
  std::unordered_set<const TControl*> chosen(selection.begin(), selection.end());
  std::unordered_set<const TControl*> taken;
  std::vector<TControl*> result;
  for (TControl* c : selection) {
    if (c == &form) continue;
    bool inside = false;
    // Walks up the ancestors and stops below the form, since the form is never a result; the taken
    // set drops a control listed twice.
    for (const TControl* p = c->Parent(); p && p != &form && !inside; p = p->Parent()) inside = chosen.count(p) > 0;
    if (!inside && taken.insert(c).second) result.push_back(c);
  }
  return result;
}

}  // namespace vn
