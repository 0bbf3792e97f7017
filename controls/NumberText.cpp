/*
 * Parses and formats 32-bit integers and floats: lenient decimal integers, strict hexadecimal, and
 * floats with a chosen decimal separator, plus hex and decimal output and half-even rounding. The
 * strict readers throw ConversionError with a message quoting the rejected text. The float reader
 * checks the grammar itself, then hands a separator-neutral rewrite to std::from_chars.
 */
#include "controls/NumberText.h"

#include "controls/ConversionError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vn {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

[[noreturn]] void throwNotFloat(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' ist kein g\xFCltiger Gleitkommawert");
}

[[noreturn]] void throwNotHexInteger(std::string_view text) {
  throw ConversionError("'$" + std::string(text) + "' ist kein g\xFCltiger Integerwert");
}

}  // namespace

std::int32_t readLenientInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  // The negative limit is 2147483648, so INT32_MIN stays reachable; the magnitude lives in 64
  // bits.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Saturating after each digit keeps a long digit run from overflowing the 64-bit magnitude.
    if (magnitude > limit) magnitude = limit;
  }
  // "-2147483649" caps at 2147483648 and returns INT32_MIN.
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t readHexInteger(std::string_view text) {
  if (text.empty()) throwNotHexInteger(text);
  std::uint32_t value = 0;
  int significant = 0;
  for (char c : text) {
    const int digit = hexDigitValue(c);
    if (digit < 0) throwNotHexInteger(text);
    // Leading zeros do not count: "000000001F" has two significant digits and passes, while
    // "123456789" has nine and throws.
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) throwNotHexInteger(text);
    // With at most eight significant digits no set bit is shifted out; "FFFFFFFF" becomes
    // 0xFFFFFFFF, i.e. -1.
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);
}

double readFloat(std::string_view text, char decimalSeparator) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t integerStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  const std::string_view integerPart = text.substr(integerStart, i - integerStart);
  std::string_view fractionPart;
  if (i < text.size() && text[i] == decimalSeparator) {
    const std::size_t fractionStart = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    fractionPart = text.substr(fractionStart, i - fractionStart);
  }
  // A sign or separator alone throws; ",5" and "5," are accepted.
  if (integerPart.empty() && fractionPart.empty()) throwNotFloat(text);
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t exponentStart = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    if (i == exponentStart) throwNotFloat(text);
    if (negativeExponent) exponent = -exponent;
  }
  // Any character left over after the grammar throws.
  if (i != text.size()) throwNotFloat(text);

  // Rewritten into the separator-neutral form that std::from_chars reads.
  std::string plain;
  // Only '-' is written, since from_chars rejects a leading '+'; a '+' was skipped above.
  if (negative) plain += '-';
  plain += integerPart.empty() ? std::string_view("0") : integerPart;
  plain += '.';
  plain += fractionPart;
  plain += 'e';
  plain += std::to_string(exponent);

  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // from_chars does not say on which side it left the range: find the decimal position of the
    // first significant digit.
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    // The power of ten of the first significant digit: "123e400" gives 3 - 1 + 400 = 402 and
    // throws; ",0001e-400" gives -3 - 1 - 400 = -404 and reads as 0.
    const std::int64_t position = firstInteger != std::string_view::npos
                                      ? static_cast<std::int64_t>(integerPart.size() - firstInteger) - 1 + exponent
                                      : -static_cast<std::int64_t>(fractionPart.find_first_not_of('0')) - 1 + exponent;
    if (position > 0) throwNotFloat(text);
    return 0.0;
  }
  // Also rejects a text only partly read and any non-finite result.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) throwNotFloat(text);
  return value;
}

std::string formatHex(std::int32_t value, int digits) {
  char buffer[16];
  // to_chars writes lowercase hex, upper-cased below.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint32_t>(value), 16);
  std::string text(buffer, end);
  for (char& c : text)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  // Padded or cut from the front: formatHex(-1, 4) turns "FFFFFFFF" into "FFFF"; digits of 0 or
  // less give an empty text.
  if (static_cast<int>(text.size()) < digits)
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  else if (static_cast<int>(text.size()) > digits)
    text.erase(0, text.size() - static_cast<std::size_t>(std::max(digits, 0)));
  return text;
}

std::string formatDecimal(std::int32_t value) {
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::int32_t roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  // 2.5 gives 2, 3.5 gives 4; -2.5 floors to -3 with fraction 0.5 and odd -3, so it gives -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  // The bounds are checked on the double before the cast, which would be undefined outside the int
  // range.
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

}  // namespace vn
