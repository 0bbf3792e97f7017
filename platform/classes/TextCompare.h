#pragma once

#include <string>
#include <string_view>

namespace vn {

// An ASCII letter lowered; any other byte as it is.
inline char foldedChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Identifiers of the language compare without regard to ASCII letter case.
// Inline: most calls compare texts of different lengths and end at once.
inline bool sameText(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  // Mostly the same spelling: compare the bytes first, fold only on a difference.
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldedChar(a[i]) != foldedChar(b[i])) return false;
  return true;
}

// The key under which sameText considers texts equal: ASCII letters lowered.
std::string foldedText(std::string_view text);

// Hash and equality of identifiers for unordered containers: texts that
// sameText considers equal hash alike. Transparent, so a lookup by
// std::string_view folds nothing and allocates nothing.
// Not noexcept on purpose: the standard library then keeps each key's hash in
// its node, and a lookup neither hashes the keys it passes nor compares texts
// whose hashes differ.
struct SameTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const;
};
struct SameTextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return sameText(a, b); }
};

}  // namespace vn
