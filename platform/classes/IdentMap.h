#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vn {

// Names for integer values (colours, cursors, character sets). Lookup by name
// ignores letter case; lookup by value yields the first name listed for it.
struct IdentEntry {
  std::string_view name;
  std::int64_t value;
};

class IdentMap {
 public:
  constexpr explicit IdentMap(std::span<const IdentEntry> entries) : entries_(entries) {}

  std::optional<std::int64_t> valueOf(std::string_view name) const;
  std::optional<std::string_view> nameOf(std::int64_t value) const;
  std::span<const IdentEntry> entries() const { return entries_; }

 private:
  std::span<const IdentEntry> entries_;
};

const IdentMap& colorIdents();
const IdentMap& cursorIdents();
const IdentMap& charsetIdents();

}  // namespace vn
