#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vn {

// The numeric edit's text rules, for one decimal separator. Texts are cp1252.
struct NumEditFormat {
  int precision = 2;  // digits after the separator; -1: general format, 4 significant digits
  std::string unit;   // shown after the number and a blank
  char decimalSeparator = ',';
};

// The general number format with at most digits significant digits: trailing
// zeros dropped, scientific ("1,235E8", "1E-7") when the integer part needs more
// than digits places or the value is below 0.00001.
std::string formatGeneral(double value, int digits, char decimalSeparator);

std::string FormatValue(double value, const NumEditFormat& format);
// The number part of a text that may end in the unit.
std::string StripUnit(std::string_view text, std::string_view unit);
// The value of a typed text: '.' and ',' (and any other stray character) count
// as the separator; nothing when the text is still not a number.
std::optional<double> TextToValue(std::string_view text, const NumEditFormat& format);

struct NumEditLimits {
  bool checkMin = false, checkMax = false;
  double min = 0, max = 0;
};
double ClampValue(double value, const NumEditLimits& limits);

// The value rounded to a multiple of step; step 0 (or below) leaves it alone.
double roundToIncrement(double value, double step);

}  // namespace vn
