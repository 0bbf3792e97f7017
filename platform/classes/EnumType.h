#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// An enumeration type: its name and its value names in ordinal order. Sets are
// declared over an enumeration type (at most 64 elements).
class EnumType {
 public:
  EnumType(std::string name, std::vector<std::string> valueNames);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& valueNames() const { return valueNames_; }
  std::size_t size() const { return valueNames_.size(); }

  // Names compare without regard to letter case, as identifiers do in the language.
  std::optional<int> ordinalOf(std::string_view valueName) const;
  const std::string& nameOf(int ordinal) const;  // empty text for an ordinal out of range

 private:
  std::string name_;
  std::vector<std::string> valueNames_;
};

}  // namespace vn
