#pragma once

#include <string>

namespace vn {

// The maker's own branch below HKEY_CURRENT_USER; a caller's subkey is appended
// to it as it is, without a separator of its own.
inline constexpr const char* companyKey = "Software\\Brindle\\";

void CreateCompanyKey(const std::string& subKey);
// The value's four bytes read as a little-endian integer, whatever its type.
// The default when the key or the value is missing or the value is longer than
// four bytes; a shorter value is read with its missing high bytes as zero.
int ReadCompanyInteger(const std::string& subKey, const std::string& valueName, int defaultValue);
// Writes a double word into an existing key; nothing happens when it is missing.
void WriteCompanyInteger(const std::string& subKey, const std::string& valueName, int value);

}  // namespace vn
