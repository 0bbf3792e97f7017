/*
 * Turns picker format strings into Qt date-time display formats in one left-to-right scan. Quoted
 * text and any other single character go through appendLiteral, while a run of a format letter is
 * cut at the longest run that letter allows and rewritten by displayField. TimeFormatWithoutZone
 * separately drops zone-letter runs outside quotes from a Qt time format, together with the blanks
 * that join them to the rest.
 */
#include "controls/PickerFormat.h"

#include <cctype>
#include <string_view>

namespace vn {

namespace {

// The picker's format letters and the longest run each takes.
int longestRun(char letter) {
  switch (letter) {
    case 'd':
    case 'M':
      return 4;
    case 'y':
      return 5;
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 't':
    case 'g':
      return 2;
    default:
      return 0;
  }
}

std::string displayField(char letter, int count) {
  switch (letter) {
    case 'y':
      // "y" becomes "yy"; "yyy" and the five-letter run become "yyyy".
      return count >= 3 ? "yyyy" : "yy";
    case 't':
      // Any run of 't' becomes Qt's full AM/PM marker.
      return "AP";
    case 'g':
      return "";
    default:
      return std::string(static_cast<std::size_t>(count), letter);
  }
}

// Literal text for Qt: a quote doubled, and text with letters inside single quotes.
void appendLiteral(std::string& out, std::string_view text) {
  std::string doubled;
  bool letters = false;
  for (char c : text) {
    doubled += c == '\'' ? "''" : std::string(1, c);
    letters = letters || std::isalpha(static_cast<unsigned char>(c));
  }
  // Quoting only when letters occur keeps separators bare: ":" stays ":", "at" becomes "'at'".
  out += letters ? "'" + doubled + "'" : doubled;
}

}  // namespace

std::string PickerFormatToDisplayFormat(const std::string& format) {
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // A doubled quote outside quoted text is one literal quote.
    if (c == '\'' && i + 1 < format.size() && format[i + 1] == '\'') {
      appendLiteral(out, "'");
      i += 2;
      continue;
    }
    if (c == '\'') {
      // Quoted text up to the next lone quote; '' is a quote.
      std::string text;
      ++i;
      while (i < format.size()) {
        if (format[i] == '\'') {
          if (i + 1 < format.size() && format[i + 1] == '\'') {
            text += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += format[i++];
      }
      appendLiteral(out, text);
      continue;
    }
    if (int longest = longestRun(c)) {
      int count = 0;
      // A longer run is split: "ddddd" becomes "dddd" followed by "d".
      while (i < format.size() && format[i] == c && count < longest) {
        ++count;
        ++i;
      }
      out += displayField(c, count);
      continue;
    }
    appendLiteral(out, std::string_view(&format[i], 1));
    ++i;
  }
  return out;
}

std::string TimeFormatWithoutZone(const std::string& format) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // The quote itself is copied, so the output keeps the same quoting.
    if (c == '\'') quoted = !quoted;
    // A run of 't' outside quotes is dropped together with the blanks before it, or the blanks
    // after it when it leads: "h:mm:ss t" gives "h:mm:ss", and "t h:mm" gives "h:mm".
    if (quoted || c != 't') {
      out += c;
      continue;
    }
    while (i + 1 < format.size() && format[i + 1] == 't') ++i;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // A zone in front takes the blanks after it.
    while (out.empty() && i + 1 < format.size() && format[i + 1] == ' ') ++i;
  }
  return out;
}

}  // namespace vn
