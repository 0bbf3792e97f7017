/*
 * Integer values under companyKey in the current user's registry; each path is companyKey with the
 * caller's subkey appended directly.
 */
#include "shared/Brindle.h"

#include "platform/os/Registry.h"

#include <cstdint>

namespace vn {

void CreateCompanyKey(const std::string& subKey) {
  Registry::forCurrentUser().createKey(HKEY_CURRENT_USER, companyKey + subKey);
}

int ReadCompanyInteger(const std::string& subKey, const std::string& valueName, int defaultValue) {
  auto value = Registry::forCurrentUser().readValue(HKEY_CURRENT_USER, companyKey + subKey, valueName);
  // A value longer than four bytes falls back to the default; an empty value reads as 0.
  if (!value || value->data.size() > 4) return defaultValue;
  std::uint32_t n = 0;
  // Walks the bytes from last to first so the first byte ends up lowest: the bytes 01 02 give
  // 0x0201 = 513.
  for (std::size_t i = value->data.size(); i-- > 0;) n = (n << 8) | static_cast<unsigned char>(value->data[i]);
  return static_cast<int>(n);
}

void WriteCompanyInteger(const std::string& subKey, const std::string& valueName, int value) {
  Registry::forCurrentUser().writeValue(HKEY_CURRENT_USER, companyKey + subKey, valueName,
                                        RegValue::dword(static_cast<std::uint32_t>(value)));
}

}  // namespace vn
