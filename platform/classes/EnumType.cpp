/*
 * Looks up enumeration values by name or by ordinal, where the ordinal is the position in the name
 * list.
 */
#include "platform/classes/EnumType.h"

#include "platform/classes/TextCompare.h"

namespace vn {

EnumType::EnumType(std::string name, std::vector<std::string> valueNames)
    : name_(std::move(name)), valueNames_(std::move(valueNames)) {}

std::optional<int> EnumType::ordinalOf(std::string_view valueName) const {
  for (std::size_t i = 0; i < valueNames_.size(); ++i)
    if (sameText(valueNames_[i], valueName)) return static_cast<int>(i);
  return std::nullopt;
}

const std::string& EnumType::nameOf(int ordinal) const {
  // A function-local static, so the returned reference stays valid for any bad ordinal.
  static const std::string none;
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= valueNames_.size()) return none;
  return valueNames_[static_cast<std::size_t>(ordinal)];
}

}  // namespace vn
