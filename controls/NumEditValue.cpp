/*
 * Converts between values and the edit's text. FormatValue writes fixed point at the set
 * precision, or the general four-digit format, then the unit after a blank. TextToValue strips the
 * unit, tolerates half-typed input by turning stray characters into the separator, and reads
 * through readFloat, giving nothing on failure. ClampValue and roundToIncrement are the limit and
 * step rules the edit and the gauge share.
 */
#include "controls/NumEditValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "controls/ConversionError.h"
#include "controls/FixedPointFormat.h"
#include "controls/NumberText.h"

namespace vn {

std::string formatGeneral(double value, int digits, char decimalSeparator) {
  if (!std::isfinite(value)) return formatFixedPoint(value, 15, 0, decimalSeparator);
  if (value == 0) return "0";
  char buffer[64];
  // %.*e rounds to exactly digits significant digits: 123456789 with 4 gives "1.235e+08", exponent
  // 8.
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
  std::string text(buffer);
  std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  // The mantissa digits without the point ("1235"); trailing zeros are dropped below, keeping at
  // least one digit.
  std::string mantissa = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
  mantissa.erase(std::max<std::size_t>(1, mantissa.find_last_not_of('0') + 1));
  std::string out = value < 0 ? "-" : "";
  // 123456789 gives "1,235E8"; 0.000001 (exponent -6) gives "1E-6".
  if (exponent >= digits || exponent < -5) {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += decimalSeparator + mantissa.substr(1);
    return out + "E" + std::to_string(exponent);
  }
  // 0.00123 gives mantissa "123" and exponent -3, so "0,00123".
  if (exponent < 0) {
    out += "0";
    out += decimalSeparator;
    return out + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  // 1200 gives mantissa "12" and exponent 3, padded to "1200".
  if (mantissa.size() < integerDigits) mantissa.append(integerDigits - mantissa.size(), '0');
  out += mantissa.substr(0, integerDigits);
  if (mantissa.size() > integerDigits) out += decimalSeparator + mantissa.substr(integerDigits);
  return out;
}

std::string FormatValue(double value, const NumEditFormat& format) {
  std::string text = format.precision < 0 ? formatGeneral(value, 4, format.decimalSeparator)
                                          : formatFixedPoint(value, 15, format.precision, format.decimalSeparator);
  if (!format.unit.empty()) text += " " + format.unit;
  return text;
}

namespace {
std::string_view trimBlanks(std::string_view s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::string StripUnit(std::string_view text, std::string_view unit) {
  if (unit.empty()) return std::string(text);
  // Positions count from 1, as the rules are stated.
  std::size_t at = text.find(unit);
  // The unit counts only from the third position on, e.g. "12 kg" with unit "kg" gives "12";
  // otherwise the text up to a blank from the second position on is taken.
  if (at != std::string_view::npos && at + 1 >= 3) return std::string(trimBlanks(text.substr(0, at)));
  std::size_t blank = text.find(' ');
  if (blank != std::string_view::npos && blank + 1 >= 2) return std::string(text.substr(0, blank));
  return std::string(text);
}

std::optional<double> TextToValue(std::string_view text, const NumEditFormat& format) {
  std::string s = StripUnit(text, format.unit);
  // An empty text or a lone minus reads as 0, so typing can start from it.
  if (s.empty() || s == "-") return 0.0;
  std::erase(s, ' ');
  if (s.empty()) return std::nullopt;
  const char sep = format.decimalSeparator;
  for (char& c : s)
    if (!(c >= '0' && c <= '9') && c != '-' && c != sep) c = sep;
  // ",5" becomes "0,5" and "5," becomes "5,0".
  if (s.front() == sep) s.insert(s.begin(), '0');
  if (s.back() == sep) s.push_back('0');
  try {
    return readFloat(s, sep);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

double ClampValue(double value, const NumEditLimits& limits) {
  if (limits.checkMin) value = std::max(value, limits.min);
  if (limits.checkMax) value = std::min(value, limits.max);
  return value;
}

double roundToIncrement(double value, double step) {
  if (!(step > 0)) return value;
  // Value 0.37 with step 0.25: round(1.48) = 1, giving 0.25.
  return std::round(value / step) * step;
}

}  // namespace vn
