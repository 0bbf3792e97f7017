#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vn {

// The largest file a document or picture is read from.
inline constexpr std::size_t kMaxFileImageBytes = 256u * 1024 * 1024;

// The whole content of a regular file, or nothing when it cannot be read or is
// larger than the limit.
std::optional<std::string> readFileImage(const std::string& path, std::size_t maxBytes = kMaxFileImageBytes);

}  // namespace vn
