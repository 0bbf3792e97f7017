#pragma once

#include <string>

namespace vn {

// The date-time edit's Format, written in the picker's own format letters
// (d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, t tt, g gg,
// text in single quotes, '' for a quote, anything else as it is), turned into
// the display format of Qt's date-time edit. One-digit years become two
// digits, the one-letter AM/PM marker the full one and the era is left out;
// letters that Qt would read as format letters are quoted.
std::string PickerFormatToDisplayFormat(const std::string& format);

// The time of the time kind: a locale's long time format in Qt's letters with
// its time-zone field (t, tt, ...) and the blanks between it and the rest left out, so the
// field shows hours, minutes and seconds as the picker's time does.
std::string TimeFormatWithoutZone(const std::string& format);

}  // namespace vn
