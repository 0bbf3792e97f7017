/*
 * Reads object text one token at a time on demand. The text is cut at the first zero byte. next()
 * skips blanks while counting lines, records where the token starts and on which line, then
 * classifies it as an identifier, number, string or one-character symbol. readBinary reads hex
 * digit pairs up to '}'. Each line is checked against kMaxLineLength as it is entered. A string
 * builds as 8-bit bytes until a #code of 128 or above switches that token to UTF-16, converting
 * the bytes read so far from Windows-1252. Every error carries the token's line and starting
 * offset.
 */
#include "designer/objecttext/ObjectTextLexer.h"

#include <charconv>
#include <cstring>

#include "platform/text/Cp1252.h"
#include "designer/objecttext/ObjectTextError.h"

namespace vn {

namespace {
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentChar(char c) { return isLetter(c) || isDigit(c); }
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

ObjectTextLexer::ObjectTextLexer(std::string_view text) : text_(text) {
  if (const void* nul = std::memchr(text_.data(), 0, text_.size()))
    text_ = text_.substr(0, static_cast<const char*>(nul) - text_.data());
  enterLine(0);
}

void ObjectTextLexer::fail(const std::string& message) const { throw ObjectTextError(tokenLine_, message, start_); }

// The length leaves out the '\n' and any '\r' before it. A line that is too long fails at the
// offset where it starts and names its own line number.
void ObjectTextLexer::enterLine(std::size_t lineStart) {
  const char* begin = text_.data() + lineStart;
  std::size_t rest = text_.size() - lineStart;
  const void* nl = std::memchr(begin, '\n', rest);
  std::size_t length = nl ? static_cast<const char*>(nl) - begin : rest;
  if (nl && length > 0 && begin[length - 1] == '\r') --length;
  if (length > kMaxLineLength) {
    tokenLine_ = line_;
    start_ = lineStart;
    fail("line longer than " + std::to_string(kMaxLineLength) + " bytes");
  }
}

// Only '\n' advances the line count, so "\r\n" counts as one line.
void ObjectTextLexer::skipBlanks() {
  while (pos_ < text_.size()) {
    unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (c > 32) return;
    ++pos_;
    if (c == '\n') {
      ++line_;
      enterLine(pos_);
    }
  }
}

void ObjectTextLexer::next() {
  skipBlanks();
  start_ = pos_;
  tokenLine_ = line_;
  if (pos_ >= text_.size()) {
    kind_ = Kind::End;
    return;
  }
  char c = text_[pos_];
  if (isLetter(c)) {
    while (++pos_ < text_.size() && isIdentChar(text_[pos_])) {
    }
    kind_ = Kind::Ident;
  } else if (isDigit(c) || c == '-' || c == '$') {
    lexNumber();
  } else if (c == '\'' || c == '#') {
    lexString();
  } else {
    ++pos_;
    kind_ = Kind::Symbol;
  }
}

void ObjectTextLexer::lexNumber() {
  auto invalid = [&] { fail("invalid number '" + std::string(tokenText()) + "'"); };
  // Accepts 1 to 16 hex digits. The bits are read as two's-complement int64, so $FFFFFFFFFFFFFFFF
  // gives -1.
  if (text_[pos_] == '$') {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (++pos_ < text_.size() && hexValue(text_[pos_]) >= 0) {
      value = value << 4 | static_cast<std::uint64_t>(hexValue(text_[pos_]));
      ++digits;
    }
    if (digits == 0 || digits > 16) invalid();
    kind_ = Kind::Integer;
    integer_ = static_cast<std::int64_t>(value);
    return;
  }
  // Skips the first character, which may be '-'. Any later '.', 'e', '+' or '-' makes the token
  // Float. from_chars must then use the whole run, so "12-3" parses only to 12 and fails as
  // invalid, as does a lone "-".
  ++pos_;
  while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  kind_ = Kind::Integer;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (!isDigit(c) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') break;
    ++pos_;
    kind_ = Kind::Float;
  }
  std::size_t numberEnd = pos_;
  floatSuffix_ = 0;
  if (pos_ < text_.size()) {
    // A trailing s, c or d in either case is kept in floatSuffix_ and forces Float, but it is left
    // out of the parsed range. For example, "12c" gives the number 12 with suffix 'c'.
    char c = static_cast<char>(text_[pos_] | 0x20);
    if (c == 's' || c == 'c' || c == 'd') {
      floatSuffix_ = c;
      kind_ = Kind::Float;
      ++pos_;
    }
  }
  const char* first = text_.data() + start_;
  const char* last = text_.data() + numberEnd;
  std::from_chars_result r;
  if (kind_ == Kind::Integer) {
    r = std::from_chars(first, last, integer_);
  } else {
    r = std::from_chars(first, last, number_, std::chars_format::general);
  }
  if (r.ec != std::errc() || r.ptr != last) invalid();
}

// In wide mode each byte goes through cp1252ToUnit instead of being stored raw.
void ObjectTextLexer::appendByte(unsigned char byte) {
  if (stringWide_)
    wide_.push_back(cp1252ToUnit(byte));
  else
    string_.push_back(static_cast<char>(byte));
}

void ObjectTextLexer::appendRun(std::string_view bytes) {
  if (!stringWide_) {
    string_.append(bytes);
    return;
  }
  for (char c : bytes) wide_.push_back(cp1252ToUnit(static_cast<unsigned char>(c)));
}

// Codes below 128 stay bytes. The first code of 128 or above converts everything so far and keeps
// this token wide from then on. For example, 'a'#233 ends as the units 'a' and 0x00E9. In wide
// mode a code is pushed as a UTF-16 unit with no Windows-1252 mapping.
void ObjectTextLexer::appendCode(std::uint32_t code) {
  if (!stringWide_ && code >= 128) {
    wide_ = cp1252ToUtf16(string_);
    stringWide_ = true;
  }
  if (stringWide_)
    wide_.push_back(static_cast<char16_t>(code));
  else
    string_.push_back(static_cast<char>(code));
}

// A token is any juxtaposition of quoted runs and #codes.
void ObjectTextLexer::lexString() {
  kind_ = Kind::String;
  stringWide_ = false;
  string_.clear();
  wide_.clear();
  // Any character other than an apostrophe or '#', a blank included, ends the token. So 'a'#13'b'
  // is one token, while 'a' #13 is two.
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == '\'') {
      ++pos_;
      for (;;) {
        std::size_t runEnd = pos_;
        // A quoted run may not cross a line break; a run that reaches one fails as unterminated at
        // the token's start.
        while (runEnd < text_.size() && text_[runEnd] != '\'' && text_[runEnd] != '\r' && text_[runEnd] != '\n')
          ++runEnd;
        appendRun(text_.substr(pos_, runEnd - pos_));
        pos_ = runEnd;
        if (pos_ >= text_.size() || text_[pos_] != '\'') fail("unterminated string");
        ++pos_;
        if (pos_ >= text_.size() || text_[pos_] != '\'') break;
        appendByte('\'');  // two apostrophes stand for one
        ++pos_;
      }
    } else if (c == '#') {
      std::size_t digitsStart = ++pos_;
      std::uint32_t code = 0;
      while (pos_ < text_.size() && isDigit(text_[pos_])) {
        code = code * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
        ++pos_;
        // The code is checked after every digit, so a long run of digits fails before the uint32
        // can overflow.
        if (code > 0xFFFF)
          fail("character code #" + std::string(text_.substr(digitsStart, pos_ - digitsStart)) + " out of range");
      }
      if (pos_ == digitsStart) fail("expected digits after '#'");
      appendCode(code);
    } else {
      return;
    }
  }
}

// Blanks may fall anywhere, even between the two digits of one byte. An odd number of digits fails
// when the '}' is reached.
std::vector<std::uint8_t> ObjectTextLexer::readBinary() {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (;;) {
    skipBlanks();
    start_ = pos_;
    tokenLine_ = line_;
    if (pos_ >= text_.size()) {
      kind_ = Kind::End;
      fail("expected hexadecimal digit or '}' but found end of input");
    }
    char c = text_[pos_];
    if (c == '}') {
      if (high >= 0) fail("odd number of hexadecimal digits");
      ++pos_;
      return bytes;
    }
    int v = hexValue(c);
    if (v < 0) {
      // Kind and position are set so that describe() names the offending character.
      kind_ = Kind::Symbol;
      pos_ = start_ + 1;
      fail("expected hexadecimal digit or '}' but found " + describe());
    }
    ++pos_;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | v));
      high = -1;
    }
  }
}

// A symbol prints quoted when it is printable ASCII, or as #code otherwise (a tab gives "#9").
// Identifiers and numbers quote the token's text.
std::string ObjectTextLexer::describe() const {
  switch (kind_) {
    case Kind::End:
      return "end of input";
    case Kind::String:
      return "string";
    case Kind::Symbol: {
      unsigned char c = static_cast<unsigned char>(text_[start_]);
      if (c > 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
      return "#" + std::to_string(c);
    }
    default:
      return "'" + std::string(tokenText()) + "'";
  }
}

}  // namespace vn
