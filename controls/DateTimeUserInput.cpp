/*
 * Turns typed date and time text into days since 30 December 1899, with the time of day as the
 * fraction. ReadTypedDateTime splits the trimmed text at the blank before the first colon. It
 * reads the date part with numbers and readDate, in the order the locale's short format gives, and
 * the time part with readTime. A part that is absent keeps its share of the current value.
 * UserInputDateTime lets a handler take over the reading entirely; otherwise it throws
 * ConversionError when the text does not parse.
 */
#include "controls/DateTimeUserInput.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <vector>

#include "controls/ConversionError.h"

namespace vn {

namespace {

// Day zero of the value scale: 1.0 is 31 December 1899.
constexpr std::chrono::sys_days kDayZero = std::chrono::year{1899} / 12 / 30;
constexpr double kMsPerDay = 86400000.0;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The runs of digits of a text, with the number of digits of each.
struct Number {
  int value;
  std::size_t digits;
};

std::optional<std::vector<Number>> numbers(std::string_view text) {
  std::vector<Number> found;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    int value = 0;
    while (i < text.size() && isDigit(text[i])) {
      // A fifth digit in one run rejects the whole text, so "12345" gives nullopt.
      if (i - start >= 4) return std::nullopt;  // no field has more than 4 digits
      value = value * 10 + (text[i++] - '0');
    }
    found.push_back({value, i - start});
  }
  return found;
}

// The time of day in milliseconds: h:mm or h:mm:ss, then AM or PM if any.
std::optional<double> readTime(std::string_view text) {
  std::string rest;
  for (char c : text) rest += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int half = 0;  // 1 AM, 2 PM
  for (std::string_view marker : {"AM", "PM"}) {
    if (rest.size() >= 2 && rest.ends_with(marker)) {
      half = marker == "AM" ? 1 : 2;
      rest.resize(rest.size() - 2);
    }
  }
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  std::vector<int> parts;
  std::size_t i = 0;
  while (true) {
    std::size_t start = i;
    int value = 0;
    while (i < rest.size() && isDigit(rest[i]) && i - start < 2) value = value * 10 + (rest[i++] - '0');
    if (i == start) return std::nullopt;
    parts.push_back(value);
    if (i == rest.size()) break;
    // A fourth field, or any character other than ':' between fields, rejects the time.
    if (rest[i] != ':' || parts.size() == 3) return std::nullopt;
    ++i;
  }
  if (parts.size() < 2) return std::nullopt;
  int hour = parts[0], minute = parts[1], second = parts.size() == 3 ? parts[2] : 0;
  if (half && (hour < 1 || hour > 12)) return std::nullopt;
  // 12 AM becomes 0 and 12 PM stays 12 (12 % 12 + 12); 3 PM gives 15.
  if (half) hour = hour % 12 + (half == 2 ? 12 : 0);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return ((hour * 60.0 + minute) * 60.0 + second) * 1000.0;
}

// The day in days since 30 December 1899.
std::optional<double> readDate(std::string_view text, const TypedDateLocale& locale) {
  std::optional<std::vector<Number>> found = numbers(text);
  if (!found || found->size() < 2 || found->size() > 3) return std::nullopt;
  // The order of day, month and year as the short format has them.
  std::string order;
  for (char c : locale.shortDateFormat)
    if ((c == 'd' || c == 'M' || c == 'y') && order.find(c) == std::string::npos) order += c;
  if (order.size() != 3) order = "dMy";
  // With two numbers the year leaves the order, and locale.currentYear stays as the year.
  if (found->size() == 2) order.erase(order.find('y'), 1);
  int day = 0, month = 0, year = locale.currentYear;
  for (std::size_t i = 0; i < order.size(); ++i) {
    Number n = (*found)[i];
    if (order[i] == 'd') day = n.value;
    if (order[i] == 'M') month = n.value;
    if (order[i] != 'y') continue;
    year = n.value;
    // Two-digit years land within 50 years back and 49 ahead of the current year: with currentYear
    // 2030, "85" gives 2085, over 2079, so 1985.
    if (n.digits <= 2) {
      year += locale.currentYear / 100 * 100;
      if (year > locale.currentYear + 49) year -= 100;
      if (year < locale.currentYear - 50) year += 100;
    }
  }
  std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                                   std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects dates such as 31/4 or a month of 0; years below 1 are refused too.
  if (!date.ok() || year < 1) return std::nullopt;
  return static_cast<double>((std::chrono::sys_days(date) - kDayZero).count());
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> ReadTypedDateTime(std::string_view text, const TypedDateLocale& locale, double current) {
  text = trimmed(text);
  double day = std::floor(current);
  // Rounding to whole milliseconds keeps floating error out of the time of day that is carried
  // over.
  double ms = std::round((current - day) * kMsPerDay);
  // The time is what follows the last blank before the first colon.
  std::size_t colon = text.find(':');
  std::string_view datePart = text, timePart;
  if (colon != std::string_view::npos) {
    // "5.3.24 10:30" splits into "5.3.24" and "10:30"; a colon with no blank before it makes the
    // whole text the time.
    std::size_t blank = text.rfind(' ', colon);
    datePart = blank == std::string_view::npos ? std::string_view() : trimmed(text.substr(0, blank));
    timePart = blank == std::string_view::npos ? text : text.substr(blank + 1);
  }
  if (datePart.empty() && timePart.empty()) return std::nullopt;
  if (!datePart.empty()) {
    std::optional<double> date = readDate(datePart, locale);
    if (!date) return std::nullopt;
    day = *date;
  }
  if (!timePart.empty()) {
    std::optional<double> time = readTime(timePart);
    if (!time) return std::nullopt;
    ms = *time;
  }
  // Day 2 with 12:00 gives 2.5.
  return day + ms / kMsPerDay;
}

std::optional<double> UserInputDateTime(const std::string& userString, double current, bool timeKind,
                                        const TypedDateLocale& locale, const TDTParseInputEvent& onUserInput) {
  if (onUserInput) {
    double dateAndTime = current;
    bool allowChange = true;
    // The handler may change dateAndTime or veto the change with allowChange; a veto yields
    // nullopt, not an exception.
    onUserInput(userString, dateAndTime, allowChange);
    if (!allowChange) return std::nullopt;
    return dateAndTime;
  }
  if (std::optional<double> read = ReadTypedDateTime(userString, locale, current)) return read;
  // timeKind only chooses the wording of the message.
  throw ConversionError("'" + userString + (timeKind ? "' ist keine g\xFCltige Zeit" : "' ist kein g\xFCltiges Datum"));
}

}  // namespace vn
