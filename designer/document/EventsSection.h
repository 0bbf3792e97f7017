#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// One line of the events section that follows the object text of a form file:
//   "  Button1.OnClick = 'Button1Click' (TNotifyEvent)"
struct EventBindingLine {
  std::string componentName;
  std::string eventName;
  std::string handler;
  std::string eventType;
  bool operator==(const EventBindingLine&) const = default;
};

// The section "{ EVENTS", one line per binding, "}", every line ended by CR LF,
// appended to the image. Appends nothing for no bindings.
void appendEventsSection(std::string& image, const std::vector<EventBindingLine>& bindings);

// Lines as the section reader sees them: a line ends at CR LF, a lone CR or a
// lone LF; a final line break starts no empty line; a character 0 ends the text.
std::vector<std::string_view> splitSectionLines(std::string_view text);

// The parts of one binding line, or nothing when the line is malformed.
std::optional<EventBindingLine> parseBindingLine(std::string_view line);

// The bindings of the text that follows the object text, in line order. A text
// that is not a whole section (more than two lines, the first exactly "{ EVENTS",
// the last exactly "}") yields none; malformed lines are skipped.
std::vector<EventBindingLine> parseEventsSection(std::string_view text);

// A line of the section that gave no binding, or the line that made the reader
// ignore the whole section; lineIndex counts the lines of splitSectionLines.
struct SkippedSectionLine {
  std::size_t lineIndex = 0;
  std::string reason;
  bool operator==(const SkippedSectionLine&) const = default;
};

struct LocatedBinding {
  std::size_t lineIndex = 0;
  EventBindingLine binding;
  bool operator==(const LocatedBinding&) const = default;
};

// What parseEventsSection reads, with the line of each binding and why each
// other line was dropped, so a tool can tell the author what the designer
// will silently lose.
struct EventsSectionReport {
  std::vector<LocatedBinding> bindings;
  std::vector<SkippedSectionLine> skippedLines;
  // Set when the text is not a whole section and none of it is read.
  std::optional<SkippedSectionLine> ignoredSection;
};

EventsSectionReport parseEventsSectionReport(std::string_view text);

}  // namespace vn
