#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vn {

// Ordinals are part of the form-file contract, so the order must not change.
enum class TEditType : std::uint8_t { etBinary, etFloat, etHex, etInteger, etString };

enum class TStringCharSet : std::uint8_t { scFull, scAlpha, scDigit, scTime, scDate };

// Form files store enumerated values by name ("etFloat", "scDate").
std::string_view EditTypeName(TEditType value);
std::string_view StringCharSetName(TStringCharSet value);

// Names are matched without regard to ASCII case, as the form reader does for identifiers.
std::optional<TEditType> EditTypeFromName(std::string_view name);
std::optional<TStringCharSet> StringCharSetFromName(std::string_view name);

}  // namespace vn
