/*
 * Converts between property values and the texts the inspector shows and accepts.
 * propertyValueText picks the form by the property's kind first and by the alternative the value
 * holds second. parsePropertyText chooses a parser by kind and gives either a value or a German
 * refusal message. The helpers trim blanks, read "$" hexadecimal integers, check integers against
 * the property's ordinal size, accept a comma or a dot as decimal separator, and read character
 * codes and bracketed set lists.
 */
#include "platform/inspectormodel/PropertyText.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/classes/EnumType.h"
#include "platform/classes/IdentMap.h"
#include "platform/classes/TextCompare.h"

namespace vn {

namespace {

const std::string kInvalidValue = "Ung\xFCltiger Eigenschaftswert";

std::string quotedRefusal(std::string_view text, const char* what) {
  return "'" + std::string(text) + "' ist kein g\xFCltiger " + what;
}

std::string setText(const EnumType& type, SetValue set) {
  std::string text = "[";
  for (std::size_t i = 0; i < type.size(); ++i) {
    if (!set.contains(static_cast<int>(i))) continue;
    if (text.size() > 1) text += ",";
    text += type.nameOf(static_cast<int>(i));
  }
  return text + "]";
}

// Every byte up to and including the blank counts as blank, so tabs and line breaks are trimmed as
// well.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  text = trimmed(text);
  std::int64_t value = 0;
  int base = 10;
  // A leading "$" switches to base 16, so "$1F" gives 31; from_chars must consume the whole rest,
  // so "1 2" is refused.
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// For 2 signed bytes the limit is 1<<15, so -32768 to 32767 fit; 1 unsigned byte takes 0 to 255; 8
// bytes or more take any int64.
bool fitsOrdinal(const PropInfo& prop, std::int64_t value) {
  if (prop.ordinalBytes >= 8) return true;
  int bits = prop.ordinalBytes * 8;
  if (prop.ordinalSigned) {
    std::int64_t limit = std::int64_t{1} << (bits - 1);
    return value >= -limit && value < limit;
  }
  return value >= 0 && value < (std::int64_t{1} << bits);
}

std::optional<double> parseFloat(std::string_view text) {
  std::string plain(trimmed(text));
  // Commas become dots before parsing, so "1,5" and "1.5" both give 1.5, while "1,000.5" turns
  // into "1.000.5" and is refused.
  for (char& c : plain)
    if (c == ',') c = '.';
  if (plain.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// A character that cannot be seen (control characters, the blank) shows as
// "#" and its code, which may also be typed; nothing typed is the character 0.
std::string charText(std::int64_t code) {
  // Codes up to 32 and 127 show as "#" with the decimal code, so the blank is "#32".
  if (code <= ' ' || code == 127) return "#" + std::to_string(code);
  return std::string(1, static_cast<char>(code));
}

std::optional<std::int64_t> parseChar(std::string_view text) {
  // The text is not trimmed: one byte is that character, so "#" alone is the character '#', while
  // " a" is refused. Longer texts need "#" and a decimal code from 0 to 255, as "#9".
  if (text.empty()) return 0;
  if (text.size() == 1) return static_cast<unsigned char>(text[0]);
  if (text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  std::int64_t code = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (error != std::errc{} || end != text.data() + text.size() || code < 0 || code > 255) return std::nullopt;
  return code;
}

ParsedValue parseIdent(const PropInfo& prop, std::string_view text) {
  // Names of the property's identifier map are tried first, then a plain or "$" integer.
  if (prop.identMap)
    if (auto value = prop.identMap->valueOf(trimmed(text))) return {PropertyValue{*value}};
  if (auto value = parseInteger(text)) return {PropertyValue{*value}};
  return {quotedRefusal(text, "Integerwert")};
}

ParsedValue parseSet(const EnumType& type, std::string_view text) {
  text = trimmed(text);
  // Brackets are optional, so "[a, b]" and "a,b" give the same set; one unknown name refuses the
  // whole text.
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  if (!text.empty() && text.back() == ']') text.remove_suffix(1);
  SetValue set;
  // The loop ends once only blanks remain, so "[]" and an empty text give the empty set.
  while (!trimmed(text).empty()) {
    std::size_t comma = text.find(',');
    std::string_view name = trimmed(text.substr(0, comma));
    auto ordinal = type.ordinalOf(name);
    if (!ordinal) return {kInvalidValue};
    // Each ordinal sets its own bit: ordinals 0 and 2 give the bits 0b101.
    set.bits |= std::uint64_t{1} << *ordinal;
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  return {PropertyValue{set}};
}

}  // namespace

std::string propertyValueText(const PropInfo& prop, const PropertyValue& value) {
  switch (prop.kind) {
    case PropertyKind::Object:
    case PropertyKind::Collection:
      // Objects, collections and string lists show a placeholder in parentheses, never their
      // contents; a picture shows "(TBitmap)" only while the value holds bytes.
      return "(" + prop.typeName + ")";
    case PropertyKind::Strings:
      return "(TStrings)";
    case PropertyKind::Picture:
      return std::holds_alternative<Bytes>(value) ? "(TBitmap)" : "(Leer)";
    default:
      break;
  }
  if (auto* i = std::get_if<std::int64_t>(&value)) {
    // An integer is read by kind first (an enumeration name, a character), then through the
    // identifier map, and only then as digits.
    if (prop.kind == PropertyKind::Enumeration && prop.enumType) return prop.enumType->nameOf(static_cast<int>(*i));
    if (prop.kind == PropertyKind::Char) return charText(*i);
    if (prop.identMap)
      if (auto name = prop.identMap->nameOf(*i)) return std::string(*name);
    return std::to_string(*i);
  }
  if (auto* d = std::get_if<double>(&value)) {
    char digits[32];
    // to_chars without a format gives the shortest text that reads back as the same double, always
    // with a dot, which parseFloat accepts again.
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, *d);
    return error == std::errc{} ? std::string(digits, end) : std::string{};
  }
  if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  // A set of a property without an enum type shows as "[]".
  if (auto* set = std::get_if<SetValue>(&value)) return prop.enumType ? setText(*prop.enumType, *set) : "[]";
  return {};
}

ParsedValue parsePropertyText(const PropInfo& prop, std::string_view text) {
  switch (prop.kind) {
    case PropertyKind::Integer:
      // A number that does not fit gets the same message as a text that is no number: "300" for a
      // one-byte unsigned property is refused.
      if (auto value = parseInteger(text); value && fitsOrdinal(prop, *value)) return {PropertyValue{*value}};
      return {quotedRefusal(text, "Integerwert")};
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      return parseIdent(prop, text);
    case PropertyKind::Enumeration:
      if (prop.enumType)
        if (auto ordinal = prop.enumType->ordinalOf(trimmed(text))) return {PropertyValue{std::int64_t{*ordinal}}};
      return {kInvalidValue};
    case PropertyKind::Boolean:
      if (sameText(trimmed(text), "True")) return {PropertyValue{true}};
      if (sameText(trimmed(text), "False")) return {PropertyValue{false}};
      return {kInvalidValue};
    case PropertyKind::Set:
      if (prop.enumType) return parseSet(*prop.enumType, text);
      // A set property without an enum type falls through to the general refusal below.
      break;
    case PropertyKind::Char:
      if (auto code = parseChar(text)) return {PropertyValue{*code}};
      return {kInvalidValue};
    case PropertyKind::Float:
    case PropertyKind::Single:
    case PropertyKind::Currency:
    case PropertyKind::DateTime:
      if (auto value = parseFloat(text)) return {PropertyValue{*value}};
      return {quotedRefusal(text, "Gleitkommawert")};
    case PropertyKind::String:
    case PropertyKind::Component:
    case PropertyKind::Event:
      // Strings, component names and event names are taken exactly as typed, without trimming.
      return {PropertyValue{std::string(text)}};
    default:
      break;
  }
  return {kInvalidValue};
}

}  // namespace vn
