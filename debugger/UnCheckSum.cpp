/*
 * Hashes text with MD5 through OpenSSL's EVP interface and writes the digest as lower-case
 * hexadecimal; any failing OpenSSL step throws std::runtime_error.
 */
#include "debugger/UnCheckSum.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vn {

std::string GetCheckSum(std::string_view Text) {
  // The context is freed on every path, the throw included.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), Text.data(), Text.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &size) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // High nibble first, so the byte 0xA5 becomes "a5".
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace vn
