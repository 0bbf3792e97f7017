/*
 * Encoding of what is sent and decoding of what the host returns: lines end in CR LF, binary
 * integers are big-endian, flags are "V" or "F" lines, and decimal lines are parsed strictly.
 */
#include "remotedebug/WireFormat.h"

#include "remotedebug/RemoteError.h"

#include <charconv>

namespace vn {

void appendLine(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

void appendInteger(std::string& out, std::int32_t value) {
  // The value is cast to unsigned so the shifts are defined for negatives: -2 is written as FF FF
  // FF FE.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void appendFlag(std::string& out, bool value) { appendLine(out, value ? "V" : "F"); }

std::string frameLine(std::string_view text) {
  std::string out;
  appendLine(out, text);
  return out;
}

std::string frameInteger(std::int32_t value) {
  std::string out;
  appendInteger(out, value);
  return out;
}

std::int32_t decodeInteger(std::string_view fourBytes) {
  std::uint32_t bits = 0;
  // Expects at least four bytes, most significant first: 00 00 01 02 gives 258.
  for (int i = 0; i < 4; ++i) bits = (bits << 8) | static_cast<unsigned char>(fourBytes[i]);
  return static_cast<std::int32_t>(bits);
}

bool flagValue(std::string_view line) { return line == "V"; }

std::int32_t parseDecimal(std::string_view line) {
  std::string_view digits = line;
  // A leading '+' is removed before from_chars, which does not accept it; if a '-' follows it, the
  // whole text is restored so that "+-1" still fails.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') digits = line;  // "+-1" stays invalid
  }
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, 10);
  // Rejects an empty text, a lone sign and a second '+'; ptr != end rejects trailing bytes such as
  // "12x", and ec rejects values outside 32 bits.
  const bool signOnly = digits.empty() || digits.front() == '+' || (digits.front() == '-' && digits.size() == 1);
  if (signOnly || ec != std::errc() || ptr != end) {
    throw RemoteError("'" + std::string(line) + kNotAnIntegerSuffix);
  }
  return value;
}

}  // namespace vn
