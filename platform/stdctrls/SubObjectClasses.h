#pragma once

namespace vn {

class ClassInfo;

// The plain sub-objects of the standard controls (TFont has its own header).
const ClassInfo& TSizeConstraintsClass();   // Constraints
const ClassInfo& TControlScrollBarClass();  // a form's HorzScrollBar and VertScrollBar

}  // namespace vn
