/*
 * Builds values in the byte layout the system stores: strings cut at their first zero and ended by
 * one zero, double words as four little-endian bytes.
 */
#include "platform/os/RegValue.h"

namespace vn {

RegValue RegValue::string(std::string_view text) {
  std::string data(text.substr(0, text.find('\0')));
  data.push_back('\0');
  return {REG_SZ, std::move(data)};
}

RegValue RegValue::dword(std::uint32_t number) {
  std::string data(4, '\0');
  for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
  return {REG_DWORD, std::move(data)};
}

RegValue RegValue::binary(std::string bytes) { return {REG_BINARY, std::move(bytes)}; }

}  // namespace vn
