#pragma once

namespace vn {

class ClassInfo;
class TControl;

// Places a new control of the class on the form: owned by the form, inside the
// container, its top-left corner at x/y, with the class's own default size and
// the default name (class name without the leading "T" and the lowest free
// number), which is also its first caption or text. Throws when the class cannot make a control there.
TControl& insertControl(TControl& form, TControl& container, const ClassInfo& cls, int x, int y);

}  // namespace vn
