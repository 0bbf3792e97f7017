#pragma once

#include <string>
#include <string_view>

namespace vn {

// Identifiers of the language compare without regard to ASCII letter case.
bool sameText(std::string_view a, std::string_view b) noexcept;

// The key under which sameText considers texts equal: ASCII letters lowered.
std::string foldedText(std::string_view text);

// Hash and equality of identifiers for unordered containers: texts that
// sameText considers equal hash alike. Transparent, so a lookup by
// std::string_view folds nothing and allocates nothing.
struct SameTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept;
};
struct SameTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return sameText(a, b); }
};

}  // namespace vn
