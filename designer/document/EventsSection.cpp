/*
 * Writes and reads the events section that follows a form's object text. appendEventsSection
 * writes one line per binding as component.event = 'handler' (type); parseEventsSectionReport
 * splits the text with splitSectionLines, requires the first and last lines to be exactly the two
 * markers, and runs parseLine on each line between them, recording either a binding or the reason
 * it was dropped. parseBindingLine and parseEventsSection use the same reader without the reasons.
 */
#include "designer/document/EventsSection.h"

#include "designer/document/TextTrim.h"

namespace vn {

namespace {

constexpr std::string_view kSectionStart = "{ EVENTS";
constexpr std::string_view kSectionEnd = "}";

// A line break or a character 0 inside a field would end the line early or cut
// the whole section when read back, losing every binding after it; the reader
// trims blanks anyway, so these become blanks.
void appendField(std::string& image, std::string_view field) {
  for (char c : field) image += (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
}

// Splits "before<sep>after"; nothing when sep is missing.
std::optional<std::pair<std::string_view, std::string_view>> cutAt(std::string_view text, char sep) {
  std::size_t at = text.find(sep);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + 1)};
}

// One binding line's parts, or nothing with `reason` saying which step dropped it.
std::optional<EventBindingLine> parseLine(std::string_view line, std::string_view& reason) {
  // Only the whole line is trimmed here; the component name is the text before the first '.' as it
  // stands.
  line = trimBlanks(line);
  // The first '.' splits, so "A.B.C = 'h' (T)" gives component "A" and event "B.C".
  auto component = cutAt(line, '.');
  if (!component) {
    reason = "no \".\" after the component name";
    return std::nullopt;
  }
  auto event = cutAt(component->second, '=');
  if (!event) {
    reason = "no \"=\" after the event name";
    return std::nullopt;
  }
  // The first '(' after '=' ends the handler, so a handler cannot hold '('.
  auto handlerPart = cutAt(event->second, '(');
  if (!handlerPart) {
    reason = "no \"(\" before the event type";
    return std::nullopt;
  }

  std::string_view handler = trimBlanks(handlerPart->first);
  // At most one quote is taken off each end, and only where present.
  if (handler.starts_with('\'')) handler.remove_prefix(1);
  if (handler.ends_with('\'')) handler.remove_suffix(1);

  std::string_view eventType = trimBlanks(handlerPart->second);
  // A second '(' at the start is dropped, and one closing ')' at the end; "'Button1Click'
  // (TNotifyEvent)" yields handler "Button1Click" and type "TNotifyEvent".
  if (eventType.starts_with('(')) eventType.remove_prefix(1);
  if (eventType.ends_with(')')) eventType.remove_suffix(1);
  eventType = trimBlanks(eventType);

  std::string_view eventName = trimBlanks(event->first);
  // The checks run in this order, so the reason names the first empty field.
  if (component->first.empty())
    reason = "empty component name";
  else if (eventName.empty())
    reason = "empty event name";
  else if (handler.empty())
    reason = "empty handler";
  else if (eventType.empty())
    reason = "empty event type";
  else
    return EventBindingLine{std::string(component->first), std::string(eventName), std::string(handler),
                            std::string(eventType)};
  return std::nullopt;
}

}  // namespace

void appendEventsSection(std::string& image, const std::vector<EventBindingLine>& bindings) {
  if (bindings.empty()) return;
  // Reserves room for both markers, a CR LF after each, and every binding line.
  std::size_t size = kSectionStart.size() + kSectionEnd.size() + 4;
  for (const EventBindingLine& b : bindings)
    size += b.componentName.size() + b.eventName.size() + b.handler.size() + b.eventType.size() + 12;
  image.reserve(image.size() + size);
  image += kSectionStart;
  image += "\r\n";
  for (const EventBindingLine& b : bindings) {
    image += "  ";
    appendField(image, b.componentName);
    image += '.';
    appendField(image, b.eventName);
    image += " = '";
    appendField(image, b.handler);
    image += "' (";
    appendField(image, b.eventType);
    image += ")\r\n";
  }
  image += kSectionEnd;
  image += "\r\n";
}

std::vector<std::string_view> splitSectionLines(std::string_view text) {
  // Everything from the first character 0 on is dropped.
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // A plain scan: find_first_of calls memchr once per character here.
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    // The last line, without a line break after it.
    if (end == text.size()) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one break; a lone CR or LF each ends one line, so "a\n\nb" gives "a", "" and
    // "b".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::optional<EventBindingLine> parseBindingLine(std::string_view line) {
  std::string_view reason;
  return parseLine(line, reason);
}

EventsSectionReport parseEventsSectionReport(std::string_view text) {
  EventsSectionReport report;
  std::vector<std::string_view> lines = splitSectionLines(text);
  // Empty text gives an empty report with no ignoredSection.
  if (lines.empty()) return report;
  // The marker lines are compared exactly, without trimming, so a trailing blank after "{ EVENTS"
  // makes the whole section ignored.
  if (lines.front() != kSectionStart) {
    report.ignoredSection = SkippedSectionLine{0, "it does not start with a line \"{ EVENTS\""};
    return report;
  }
  // A one-line text "{ EVENTS" is its own last line, which is not "}", so it is ignored at index
  // 0.
  if (lines.back() != kSectionEnd) {
    report.ignoredSection = SkippedSectionLine{lines.size() - 1, "it does not end with a last line \"}\""};
    return report;
  }
  // Only lines strictly between the markers are parsed; a two-line section gives no bindings.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view reason;
    if (auto binding = parseLine(lines[i], reason))
      report.bindings.push_back({i, std::move(*binding)});
    else
      report.skippedLines.push_back({i, std::string(reason)});
  }
  return report;
}

std::vector<EventBindingLine> parseEventsSection(std::string_view text) {
  EventsSectionReport report = parseEventsSectionReport(text);
  std::vector<EventBindingLine> bindings;
  bindings.reserve(report.bindings.size());
  // Keeps the bindings in line order and drops their line numbers and the reasons.
  for (LocatedBinding& located : report.bindings) bindings.push_back(std::move(located.binding));
  return bindings;
}

}  // namespace vn
