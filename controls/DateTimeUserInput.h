#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// The event a date-time edit that parses input raises for the text the user
// typed: the text (cp1252), the date and time the edit is to take (days since
// 30 December 1899, the fraction the time), and whether it takes it at all.
// DateAndTime comes in as the edit's own date and time, AllowChange as true.
using TDTParseInputEvent = std::function<void(const std::string& userString, double& dateAndTime, bool& allowChange)>;

// How the user's locale writes a date: its short date format in Qt's letters
// (only the order of d, M and y counts) and the year it is now, for a year
// left out or typed with two digits.
struct TypedDateLocale {
  std::string shortDateFormat;
  int currentYear;
};

// A typed date and time read leniently: a date of two or three numbers in the
// locale's order with any separators (a missing year is this year, a two-digit
// year the one within 50 years of it), a time h:mm or h:mm:ss with an optional
// AM or PM, or both, date first. The parts typed replace those of `current`;
// nothing when the text is neither.
std::optional<double> ReadTypedDateTime(std::string_view text, const TypedDateLocale& locale, double current);

// What the typed text makes of the edit's date and time `current`: with an
// OnUserInput handler the handler decides; without one the text is read as
// above, and text that is no date (timeKind: no time) raises ConversionError
// with the runtime's message. Nothing when the edit keeps its date and time.
std::optional<double> UserInputDateTime(const std::string& userString, double current, bool timeKind,
                                        const TypedDateLocale& locale, const TDTParseInputEvent& onUserInput);

}  // namespace vn
