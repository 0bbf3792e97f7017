/*
 * Turns a root's in-memory key tree into REGEDIT4 text and back. Formatting walks the tree depth
 * first from formatRegistryFile through formatKey, and valueText picks the quoted, dword, hex or
 * hex(n) form for each value. Parsing first joins continued hex lines in logicalLines, then reads
 * section headers and name=value lines, building keys with RegistryKey::ensure and finding
 * repeated value names through a folded-name index. Any malformed line makes the whole parse
 * return nothing.
 */
#include "platform/os/RegFileFormat.h"

#include "platform/os/NameCase.h"

#include <cstdio>
#include <unordered_map>

namespace vn {

namespace {

constexpr std::string_view header = "REGEDIT4";
// A hex list breaks into a new line after every 25 bytes, and logicalLines joins those lines again
// when reading.
constexpr std::size_t hexBytesPerLine = 25;

// Escapes only backslash and double quote, the same two escapes readQuoted accepts, so a value
// written here reads back unchanged.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// A REG_SZ qualifies only when its one zero, carriage return or line feed is the final terminator,
// so find_first_of lands on the last index. A string with an embedded zero or line break would not
// survive the quoted form.
bool isPlainString(const RegValue& value) {
  const std::string& d = value.data;
  return value.type == REG_SZ && !d.empty() && d.back() == '\0' &&
         d.find_first_of(std::string_view("\0\r\n", 3)) == d.size() - 1;
}

std::string hexBytes(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // At i = 25 the separator is a comma, backslash, newline and two spaces, so byte 25 starts the
    // second line, indented.
    if (i > 0) out += (i % hexBytesPerLine == 0) ? ",\\\n  " : ",";
    // The cast keeps bytes above 0x7F as two hex digits instead of a sign-extended number.
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(bytes[i]));
    out += buf;
  }
  return out;
}

std::string valueText(const RegValue& value) {
  // The terminating zero is dropped here; RegValue::string adds it back when the file is read.
  if (isPlainString(value)) return quoted(std::string_view(value.data).substr(0, value.data.size() - 1));
  char buf[32];
  if (value.type == REG_DWORD && value.data.size() == 4) {
    std::uint32_t n = 0;
    // Folds the little-endian bytes from the highest index down: bytes 6b 01 00 00 give
    // 0x0000016b.
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(value.data[i]);
    std::snprintf(buf, sizeof buf, "dword:%08x", n);
    return buf;
  }
  if (value.type == REG_BINARY) return "hex:" + hexBytes(value.data);
  // Every other case keeps its type number, so a REG_SZ that failed isPlainString becomes hex(1):
  // and a dword that is not four bytes long becomes hex(4):.
  std::snprintf(buf, sizeof buf, "hex(%x):", value.type);
  return buf + hexBytes(value.data);
}

// Each subkey gets a section even without values, so empty keys survive a round trip; only the
// root's own section is optional. Paths grow by a backslash and the subkey's name.
void formatKey(std::string& out, const std::string& path, const RegistryKey& key, bool writeSection) {
  if (writeSection) {
    out += "[" + path + "]\n";
    for (const auto& [name, value] : key.values)
      out += (name.empty() ? std::string("@") : quoted(name)) + "=" + valueText(value) + "\n";
    out += "\n";
  }
  for (const RegistryKey& sub : key.subkeys) formatKey(out, path + "\\" + sub.name, sub, true);
}

// Reads a quoted text at the start of `in`, leaving `in` after the closing quote.
std::optional<std::string> readQuoted(std::string_view& in) {
  // An unterminated text, or a backslash followed by anything but backslash or quote, yields
  // nothing and leaves `in` unchanged.
  if (in.empty() || in[0] != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i < in.size(); ++i) {
    char c = in[i];
    if (c == '"') {
      in.remove_prefix(i + 1);
      return text;
    }
    if (c == '\\') {
      if (++i == in.size() || (in[i] != '\\' && in[i] != '"')) return std::nullopt;
      c = in[i];
    }
    text.push_back(c);
  }
  return std::nullopt;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes one to maxDigits hex digits; with at most 8 the result always fits in 32 bits.
std::optional<std::uint32_t> readHexNumber(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t n = 0;
  for (char c : text) {
    int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    n = (n << 4) | static_cast<std::uint32_t>(d);
  }
  return n;
}

// An empty list after the blanks is a valid zero-length value; otherwise the text must be
// two-digit pairs separated by single commas, with no trailing comma.
std::optional<std::string> readHexBytes(std::string_view text) {
  std::string bytes;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (text.empty()) return bytes;
  while (true) {
    if (text.size() < 2) return std::nullopt;
    int hi = hexDigit(text[0]), lo = hexDigit(text[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(hi * 16 + lo));
    text.remove_prefix(2);
    if (text.empty()) return bytes;
    if (text[0] != ',') return std::nullopt;
    text.remove_prefix(1);
  }
}

std::optional<RegValue> readValue(std::string_view text) {
  if (!text.empty() && text[0] == '"') {
    auto s = readQuoted(text);
    if (!s || !text.empty()) return std::nullopt;
    // A zero or carriage return could not have come from isPlainString text, so it is rejected; a
    // line feed cannot occur inside one logical line.
    if (s->find_first_of(std::string_view("\0\r", 2)) != std::string::npos) return std::nullopt;
    return RegValue::string(*s);
  }
  if (text.starts_with("dword:")) {
    // Up to eight digits, so dword:0000016b gives 363.
    auto n = readHexNumber(text.substr(6), 8);
    if (!n) return std::nullopt;
    return RegValue::dword(*n);
  }
  RegType type = REG_BINARY;
  if (text.starts_with("hex(")) {
    std::size_t close = text.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    // The digits between "hex(" and "):" are the type, so hex(2): gives type 2.
    auto n = readHexNumber(text.substr(4, close - 4), 8);
    if (!n) return std::nullopt;
    type = *n;
    text.remove_prefix(close + 2);
  } else if (text.starts_with("hex:")) {
    text.remove_prefix(4);
  } else {
    return std::nullopt;
  }
  auto bytes = readHexBytes(text);
  if (!bytes) return std::nullopt;
  return RegValue{type, std::move(*bytes)};
}

std::string_view stripLineEnd(std::string_view line) {
  // Lets files with CRLF line endings parse like LF ones.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Splits into logical lines, joining hex lists continued with a trailing backslash.
std::vector<std::string> logicalLines(std::string_view text) {
  std::vector<std::string> lines;
  bool continued = false;
  while (!text.empty()) {
    std::size_t cut = text.find('\n');
    std::string_view line = stripLineEnd(text.substr(0, cut));
    text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
    if (continued) {
      // Drops a continuation's leading blanks, undoing the two-space indent hexBytes writes.
      line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
      lines.back() += line;
    } else {
      lines.emplace_back(line);
    }
    // A line continues when it ends in a comma and backslash and is not a section header; only the
    // backslash is removed, so "hex:01," joined with "  02" gives "hex:01,02".
    continued = lines.back().size() >= 2 && lines.back().ends_with(",\\") && lines.back()[0] != '[';
    if (continued) lines.back().pop_back();
  }
  return lines;
}

}  // namespace

std::string formatRegistryFile(RootKey root, const RegistryKey& tree) {
  std::string out = std::string(header) + "\n\n";
  // The root's section is written only when the root holds values; a tree with neither values nor
  // subkeys yields just the header and a blank line.
  formatKey(out, std::string(rootKeyName(root)), tree, !tree.values.empty());
  return out;
}

std::optional<RegistryKey> parseRegistryFile(RootKey root, std::string_view text) {
  std::vector<std::string> lines = logicalLines(text);
  // The first logical line must be exactly REGEDIT4; blank and comment lines are skipped only
  // after it.
  if (lines.empty() || lines[0] != header) return std::nullopt;
  RegistryKey tree;
  RegistryKey* current = nullptr;
  // Where each value of a section sits, so that a file of many values parses
  // in linear time; keyed by the folded path, as a section may come twice.
  std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> valueIndex;
  std::unordered_map<std::string, std::size_t>* currentIndex = nullptr;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (isBlank(line) || line[0] == ';') continue;
    if (line[0] == '[') {
      if (line.back() != ']') return std::nullopt;
      // A header is [ROOT] or [ROOT\path], the root matched ignoring case and required to be the
      // requested root. [HKEY_CURRENT_USER\] has a separator but no names and is rejected.
      std::string_view path = line.substr(1, line.size() - 2);
      std::size_t cut = path.find('\\');
      auto named = rootKeyFromName(path.substr(0, cut));
      if (!named || *named != root) return std::nullopt;
      auto names = splitKeyPath(cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1));
      if (!names || (cut != std::string_view::npos && names->empty())) return std::nullopt;
      // The key is created even when no values follow, which is how empty keys are kept.
      current = &tree.ensure(*names);
      std::string foldedPath;
      // Each name adds a backslash and its folded form, so [..\Foo] and [..\FOO] share one value
      // index; the root's own section folds to the empty string.
      for (const std::string& n : *names) foldedPath += "\\" + foldName(n);
      currentIndex = &valueIndex[foldedPath];
      continue;
    }
    // A value line before any section header makes the file invalid.
    if (!current) return std::nullopt;
    std::string name;
    // "@" stores the default value under the empty name; a quoted empty name is refused so the two
    // cannot both appear.
    if (line[0] == '@') {
      line.remove_prefix(1);
    } else {
      auto quotedName = readQuoted(line);
      if (!quotedName || quotedName->empty() || !isStorableName(*quotedName)) return std::nullopt;
      name = std::move(*quotedName);
    }
    if (line.empty() || line[0] != '=') return std::nullopt;
    auto value = readValue(line.substr(1));
    if (!value) return std::nullopt;
    // A name seen before in this key, in any case, gets its value replaced in place, keeping the
    // first spelling and position: the last assignment wins.
    auto [slot, fresh] = currentIndex->try_emplace(foldName(name), current->values.size());
    if (fresh)
      current->values.emplace_back(std::move(name), std::move(*value));
    else
      current->values[slot->second].second = std::move(*value);
  }
  return tree;
}

}  // namespace vn
