#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/TextCompare.h"

namespace vn {

// Cuts object text into tokens. A NUL byte ends the input; codes 1..32 separate
// tokens; no line may be longer than the reader's buffer (checked as each line
// is entered, so the cost is one scan of the input).
class ObjectTextLexer {
 public:
  enum class Kind { End, Symbol, Ident, Integer, Float, String };

  static constexpr std::size_t kMaxLineLength = 4096;

  explicit ObjectTextLexer(std::string_view text);

  // Moves to the next token; throws ObjectTextError for a malformed one.
  void next();

  Kind kind() const { return kind_; }
  char symbol() const { return kind_ == Kind::Symbol ? text_[start_] : '\0'; }
  std::string_view tokenText() const { return text_.substr(start_, pos_ - start_); }
  int line() const { return tokenLine_; }
  std::size_t start() const { return start_; }
  std::size_t end() const { return pos_; }

  bool isSymbol(char c) const { return kind_ == Kind::Symbol && text_[start_] == c; }
  // An identifier, any letter case; asked several times for every line.
  bool isKeyword(std::string_view word) const { return kind_ == Kind::Ident && sameText(tokenText(), word); }

  std::int64_t integer() const { return integer_; }
  double number() const { return number_; }
  char floatSuffix() const { return floatSuffix_; }  // 's', 'c', 'd' or 0

  // The decoded string token. It is wide when a #code of 128 or more occurs;
  // then wideText() holds it, otherwise stringText().
  bool stringIsWide() const { return stringWide_; }
  const std::string& stringText() const { return string_; }
  const std::u16string& wideText() const { return wide_; }
  // Trades the decoded string for `other`, whose room the next string token reuses.
  void swapString(std::string& other) { string_.swap(other); }
  void swapWide(std::u16string& other) { wide_.swap(other); }

  // After the "{" token: the hexadecimal digits up to and including "}".
  std::vector<std::uint8_t> readBinary();

  // "'Caption'", "string", "end of input", "'='" or "#255": the token for a message.
  std::string describe() const;

  [[noreturn]] void fail(const std::string& message) const;

 private:
  void skipBlanks();
  void enterLine(std::size_t lineStart);
  void lexNumber();
  void lexString();
  void appendByte(unsigned char byte);
  void appendRun(std::string_view bytes);
  void appendCode(std::uint32_t code);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
  Kind kind_ = Kind::End;
  std::int64_t integer_ = 0;
  double number_ = 0;
  char floatSuffix_ = 0;
  bool stringWide_ = false;
  std::string string_;
  std::u16string wide_;
};

}  // namespace vn
