/*
 * Maps the two enums to and from their form-file names by position in fixed name tables. Each name
 * is the table entry at the enum's ordinal. The reverse lookup walks a table comparing names
 * without regard to ASCII case, and gives the matching index cast to the enum, or nothing when no
 * entry matches.
 */
#include "controls/MultiEditTypes.h"

#include <array>
#include <cstddef>

namespace vn {
namespace {

// Each table is indexed by ordinal, so entry i must name enumerator i, in the same order as the
// enum.
constexpr std::array<std::string_view, 5> editTypeNames{"etBinary", "etFloat", "etHex", "etInteger", "etString"};
constexpr std::array<std::string_view, 5> stringCharSetNames{"scFull", "scAlpha", "scDigit", "scTime", "scDate"};

// Only 'A'..'Z' are folded; every other byte, including non-ASCII ones, compares as it is.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

template <typename Enum, std::size_t N>
std::optional<Enum> findByName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (sameIgnoringCase(names[i], name)) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

// at() throws std::out_of_range for a value cast beyond the five enumerators.
std::string_view EditTypeName(TEditType value) { return editTypeNames.at(static_cast<std::size_t>(value)); }

std::string_view StringCharSetName(TStringCharSet value) {
  return stringCharSetNames.at(static_cast<std::size_t>(value));
}

std::optional<TEditType> EditTypeFromName(std::string_view name) { return findByName<TEditType>(editTypeNames, name); }

std::optional<TStringCharSet> StringCharSetFromName(std::string_view name) {
  return findByName<TStringCharSet>(stringCharSetNames, name);
}

}  // namespace vn
