#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

class ClassRegistry;
class TControl;

// Controls on the clipboard: each control with everything inside it, one
// binary component stream or one object text block per control, one after
// the other.
std::string controlsToBinary(const std::vector<TControl*>& controls);
std::string controlsToText(const std::vector<TControl*>& controls);

// New controls read back, each owning the controls inside it, of the classes
// in the registry. Throws ObjectTextError (with line or offset) for anything
// that is not such data, including data that holds no control at all.
std::vector<std::unique_ptr<TControl>> controlsFromBinary(std::string_view data, const ClassRegistry& classes);
std::vector<std::unique_ptr<TControl>> controlsFromText(std::string_view text, const ClassRegistry& classes);

}  // namespace vn
