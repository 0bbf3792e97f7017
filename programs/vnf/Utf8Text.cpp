/*
 * Converts Windows-1252 bytes to UTF-8 through iconv, filling a 4096-byte output buffer per pass.
 */
#include "programs/vnf/Utf8Text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vn {

std::string utf8FromCp1252(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no Windows-1252 converter");
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* o = buffer;
    std::size_t oLeft = sizeof buffer;
    std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    // E2BIG only means the buffer filled up; any other error replaces the offending input byte
    // with U+FFFD and skips that byte.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace vn
