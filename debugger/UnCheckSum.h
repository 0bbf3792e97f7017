#pragma once

#include <string>
#include <string_view>

namespace vn {

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string GetCheckSum(std::string_view Text);

}  // namespace vn
