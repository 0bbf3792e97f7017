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

}  // namespace

void appendEventsSection(std::string& image, const std::vector<EventBindingLine>& bindings) {
  if (bindings.empty()) return;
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
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::optional<EventBindingLine> parseBindingLine(std::string_view line) {
  line = trimBlanks(line);
  auto component = cutAt(line, '.');
  if (!component) return std::nullopt;
  auto event = cutAt(component->second, '=');
  if (!event) return std::nullopt;
  auto handlerPart = cutAt(event->second, '(');
  if (!handlerPart) return std::nullopt;

  std::string_view handler = trimBlanks(handlerPart->first);
  if (handler.starts_with('\'')) handler.remove_prefix(1);
  if (handler.ends_with('\'')) handler.remove_suffix(1);

  std::string_view eventType = trimBlanks(handlerPart->second);
  if (eventType.starts_with('(')) eventType.remove_prefix(1);
  if (eventType.ends_with(')')) eventType.remove_suffix(1);
  eventType = trimBlanks(eventType);

  EventBindingLine result{std::string(component->first), std::string(trimBlanks(event->first)),
                          std::string(handler), std::string(eventType)};
  if (result.componentName.empty() || result.eventName.empty() || result.handler.empty() ||
      result.eventType.empty())
    return std::nullopt;
  return result;
}

std::vector<EventBindingLine> parseEventsSection(std::string_view text) {
  std::vector<EventBindingLine> bindings;
  std::vector<std::string_view> lines = splitSectionLines(text);
  if (lines.size() <= 2 || lines.front() != kSectionStart || lines.back() != kSectionEnd) return bindings;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i)
    if (auto binding = parseBindingLine(lines[i])) bindings.push_back(std::move(*binding));
  return bindings;
}

}  // namespace vn
