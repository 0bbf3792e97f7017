/*
 * Spells doubles as decimal text. toDecimal rounds with std::to_chars in scientific form and
 * parses the result into a Decimal: the sign, the significant digits, and the exponent of the
 * first digit. fixedFloatText and generalFloatText then lay those digits out around the point or
 * in exponent form.
 */
#include "designer/objecttext/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "designer/objecttext/ObjectTextError.h"

namespace vn {

namespace {

struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, the first is not 0
  int exponent = 0;    // of the first digit
};

// The value rounded to `significant` digits.
Decimal toDecimal(double value, int significant) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  std::string_view s(buf, r.ptr - buf);
  Decimal d;
  if (s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  std::size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  return d;
}

void checkFinite(double value) {
  if (!std::isfinite(value)) throw ObjectTextError(0, "a floating-point value is not a number or infinite");
}

std::string exponentText(const Decimal& d, std::size_t minDigits, bool plusSign) {
  std::string out = d.negative ? "-" : "";
  out += d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += 'E';
  if (d.exponent < 0)
    out += '-';
  else if (plusSign)
    out += '+';
  std::string e = std::to_string(std::abs(d.exponent));
  if (e.size() < minDigits) e.insert(0, minDigits - e.size(), '0');
  return out + e;
}

}  // namespace

std::string fixedFloatText(double value) {
  checkFinite(value);
  constexpr int kDecimals = 18;
  constexpr int kPrecision = 16;
  if (value == 0) return "0.000000000000000000";
  Decimal d = toDecimal(value, kPrecision);
  // From 1E16 on, the fixed form switches to exponent text with a sign and 4 exponent digits. For
  // example, 1e16 gives 1.000000000000000E+0016.
  if (d.exponent >= kPrecision) return exponentText(d, 4, true);
  // Only the digits that fall within the 18 decimals count.
  int significant = std::min(kPrecision, kDecimals + 1 + d.exponent);
  if (significant <= 0) {
    bool roundsUp = significant == 0 && d.digits[0] >= '5';
    return std::string(roundsUp && d.negative ? "-" : "") +
           (roundsUp ? "0.000000000000000001" : "0.000000000000000000");
  }
  // Rounds again at the shorter length, so no digit past the 18th decimal is kept. The exponent is
  // taken afresh in case the rounding carried into a new digit.
  if (significant < kPrecision) d = toDecimal(value, significant);
  std::string out = d.negative ? "-" : "";
  std::string intPart, fracPart;
  if (d.exponent >= 0) {
    intPart = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.exponent + 1));
    // The integer part is padded with zeros up to the exponent. For example, digits "15" with
    // exponent 2 give "150".
    intPart.append(d.exponent + 1 - intPart.size(), '0');
    if (d.digits.size() > static_cast<std::size_t>(d.exponent + 1)) fracPart = d.digits.substr(d.exponent + 1);
  } else {
    intPart = "0";
    // For example, 0.05 has exponent -2, so it gets one leading zero and the fraction "05".
    fracPart = std::string(-d.exponent - 1, '0') + d.digits;
  }
  fracPart.resize(kDecimals, '0');
  return out + intPart + "." + fracPart;
}

std::string generalFloatText(double value) {
  checkFinite(value);
  if (value == 0) return "0";
  Decimal d = toDecimal(value, 15);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // For example, 1.5e-6 has exponent -6, below -5, so it prints as 1.5E-6, while 0.00001 still
  // prints as plain decimals.
  if (d.exponent >= 15 || d.exponent < -5) return exponentText(d, 0, false);
  std::string out = d.negative ? "-" : "";
  if (d.exponent >= 0) {
    std::string intPart = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.exponent + 1));
    intPart.append(d.exponent + 1 - intPart.size(), '0');
    out += intPart;
    if (d.digits.size() > static_cast<std::size_t>(d.exponent + 1)) out += "." + d.digits.substr(d.exponent + 1);
  } else {
    out += "0." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  return out;
}

}  // namespace vn
