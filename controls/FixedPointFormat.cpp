/*
 * Formats a double in fixed or scientific notation by writing out its exact decimal expansion and
 * rounding that digit string by hand. exactDigits gives the digits and a power of ten,
 * roundToDigits cuts them at the last place the output shows, and digitAt supplies zeros beyond
 * the stored digits, so the layout loops never index out of range.
 */
#include "controls/FixedPointFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vn {
namespace {

// value = 0.digits * 10^exponent; no leading or trailing zeros in digits, empty digits is zero.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// Zero gives empty digits.
DecimalDigits exactDigits(double magnitude) {
  if (magnitude == 0) return {};
  // 767 significant digits hold every double exactly, so rounding below sees the true value.
  char buffer[800];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 780);
  // The text reads d.ddd…e±XX with a non-zero first digit, so that digit and the digits after the
  // point form the digit string.
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  DecimalDigits result;
  result.digits += text[0];
  result.digits += text.substr(2, e - 2);
  int exponent10 = 0;
  // from_chars does not accept a leading '+', hence the skip.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent10);
  // Plus one for the 0.ddd form: 1.5 prints as 1.5e+00 and becomes digits "15", exponent 1.
  result.exponent = exponent10 + 1;
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

// Keeps the first keep digits, rounding half away from zero.
void roundToDigits(DecimalDigits& number, int keep) {
  if (keep >= static_cast<int>(number.digits.size())) return;
  // A negative keep means even the first digit lies beyond the last kept place, so the value
  // rounds to zero: 0.0004 with 2 decimals has exponent -3, keep -1.
  if (keep < 0) {
    number = {};
    return;
  }
  const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    // Carry: trailing nines become zeros; if all were nines a leading 1 is added and the exponent
    // grows, so 99.5 with 0 decimals ("995", exponent 2, keep 2) becomes "1", exponent 3, that is
    // 100.
    while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9')
      number.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++number.digits[static_cast<std::size_t>(i)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.exponent;
    }
  }
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
  // Empty digits is zero, whose exponent is reset to 0.
  if (number.digits.empty()) number.exponent = 0;
}

char digitAt(const DecimalDigits& number, int index) {
  return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(index)]
                                                                      : '0';
}

}  // namespace

std::string formatFixedPoint(double value, int precision, int decimals, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, 1, 18);
  decimals = std::clamp(decimals, 0, 18);

  DecimalDigits number = exactDigits(std::fabs(value));
  // Keeps the digits down to the last decimal place, but at most precision significant ones:
  // 1234.5678 with decimals 2 has exponent 4, keep 6, giving "123457" and 1234.57.
  roundToDigits(number, std::min(precision, number.exponent + decimals));

  std::string text;
  // The sign is added only when something is left after rounding, so -0.001 with 2 decimals gives
  // "0.00".
  if (value < 0 && !number.digits.empty()) text += '-';
  // Checked after rounding, because a carry can add an integer digit: 1.5e20 with precision 15 has
  // exponent 21 and gives "1,5E20".
  if (number.exponent > precision) {
    text += number.digits[0];
    if (number.digits.size() > 1) {
      text += decimalSeparator;
      text.append(number.digits, 1);
    }
    text += 'E';
    text += std::to_string(number.exponent - 1);
    return text;
  }
  if (number.exponent <= 0) text += '0';
  for (int i = 0; i < number.exponent; ++i) text += digitAt(number, i);
  if (decimals > 0) {
    text += decimalSeparator;
    // Indices below zero yield '0': 0.01 (digits "1", exponent -1) gives "0" then "01".
    for (int i = 0; i < decimals; ++i) text += digitAt(number, number.exponent + i);
  }
  return text;
}

}  // namespace vn
