/*
 * Filters typed keys, checks and reformats the text of an edit holding a string, binary, hex,
 * integer or float value, using the text only through MultiEditHost. charSet_, rebuilt when
 * EditType or StringCharSet changes, drives both the key filter and IsTextInvalid. UpdateValue
 * records invalid_ for BeforePaint's colour, then reads the value and writes it back formatted.
 * setText skips unchanged text, which ends the loop that the host's OnChange would start. Every
 * key sets userInput_ and only OnExit clears it, so OnChange leaves text alone while the user
 * types.
 */
#include "controls/MultiEditCore.h"

#include "controls/BinaryText.h"
#include "controls/FixedPointFormat.h"
#include "controls/NumberText.h"

#include <algorithm>
#include <limits>

namespace vn {
namespace {

// Every byte up to space counts as blank, but bytes above 127 do not.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), isBlankOrControl);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlankOrControl).base();
  // All-blank text leaves first past last, giving an empty string.
  return first < last ? std::string(first, last) : std::string();
}

void addRange(std::bitset<256>& set, char first, char last) {
  // An int counter, because a char counter could never pass a last byte of 255 and would loop
  // forever.
  for (int c = static_cast<unsigned char>(first); c <= static_cast<unsigned char>(last); ++c)
    set.set(static_cast<std::size_t>(c));
}

// Added in 64 bits and clamped, so 2147483000 plus a step of 1000 gives 2147483647 instead of
// overflowing.
std::int32_t saturatedSum(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

MultiEditCore::MultiEditCore(MultiEditHost& host, char decimalSeparator)
    : host_(host), decimalSeparator_(decimalSeparator) {
  // For etString SetEditType only builds charSet_ and returns before any host call.
  SetEditType(TEditType::etString);
}

void MultiEditCore::SetEditType(TEditType value) {
  editType_ = value;
  assignCharSet(value);
  if (value == TEditType::etString) return;
  // A numeric mode starts from "0" when the current text is no value of it.
  if (IsTextInvalid()) setText("0");
  UpdateValue();
}

void MultiEditCore::SetStringCharSet(TStringCharSet value) {
  stringCharSet_ = value;
  // In other modes the string set is stored and takes effect on returning to etString.
  if (editType_ == TEditType::etString) assignCharSet(editType_);
}

void MultiEditCore::assignCharSet(TEditType type) {
  charSet_.reset();
  switch (type) {
    case TEditType::etBinary:
      addRange(charSet_, '0', '1');
      break;
    case TEditType::etFloat:
      addRange(charSet_, '0', '9');
      addRange(charSet_, '-', '-');
      addRange(charSet_, 'E', 'E');
      addRange(charSet_, decimalSeparator_, decimalSeparator_);
      break;
    case TEditType::etHex:
      addRange(charSet_, '0', '9');
      addRange(charSet_, 'A', 'F');
      break;
    case TEditType::etInteger:
      addRange(charSet_, '0', '9');
      addRange(charSet_, '-', '-');
      break;
    case TEditType::etString:
      switch (stringCharSet_) {
        case TStringCharSet::scFull:
          charSet_.set();
          break;
        case TStringCharSet::scAlpha:
          addRange(charSet_, 'A', 'Z');
          addRange(charSet_, 'a', 'z');
          break;
        case TStringCharSet::scDigit:
          addRange(charSet_, '0', '9');
          break;
        case TStringCharSet::scTime:
          addRange(charSet_, '0', '9');
          addRange(charSet_, ':', ':');
          break;
        case TStringCharSet::scDate:
          addRange(charSet_, '0', '9');
          addRange(charSet_, '.', '.');
          break;
      }
      break;
  }
}

bool MultiEditCore::isNumericSigned() const {
  return editType_ == TEditType::etInteger || editType_ == TEditType::etFloat;
}

void MultiEditCore::setText(const std::string& text) {
  // An unchanged text must not notify, otherwise re-formatting would never settle.
  if (host_.text() != text) host_.setText(text);
}

std::int32_t MultiEditCore::GetAsInteger() const {
  const std::string text = host_.text();
  if (text.empty()) return 0;
  switch (editType_) {
    case TEditType::etBinary:
      // Only the first 255 characters are read.
      return BinToInt(std::string_view(text).substr(0, 255));
    case TEditType::etHex:
      return readHexInteger(text);
    case TEditType::etFloat:
    case TEditType::etInteger:
      return readLenientInteger(text);
    case TEditType::etString:
      break;
  }
  return 0;
}

void MultiEditCore::SetAsInteger(std::int32_t Value) {
  const int maxLength = host_.maxLength();
  switch (editType_) {
    case TEditType::etBinary:
      // IntToBin knows 32 bits at most; a longer MaxLength must not blank the text.
      setText(IntToBin(Value, maxLength < 1 ? 8 : std::min(maxLength, 32)));
      break;
    case TEditType::etFloat:
      setText(formatFixedPoint(Value, precision_, decimals_, decimalSeparator_));
      break;
    case TEditType::etHex:
      // The width passed is MaxLength, or 4 when there is no limit.
      setText(formatHex(Value, maxLength < 1 ? 4 : maxLength));
      break;
    case TEditType::etInteger:
      setText(formatDecimal(Value));
      break;
    case TEditType::etString:
      break;
  }
}

double MultiEditCore::GetAsFloat() {
  // Other modes and invalid text read as 0; the check also trims the text in place.
  if (editType_ != TEditType::etFloat || IsTextInvalid()) return 0;
  return readFloat(host_.text(), decimalSeparator_);
}

void MultiEditCore::SetAsFloat(double Value) {
  if (editType_ == TEditType::etFloat)
    setText(formatFixedPoint(Value, precision_, decimals_, decimalSeparator_));
  else
    SetAsInteger(roundHalfEven(Value));
}

bool MultiEditCore::IsTextInvalid() {
  if (editType_ == TEditType::etString) return false;
  // Writing the trimmed text back can notify OnChange.
  setText(trimmed(host_.text()));
  const std::string text = host_.text();
  if (text.empty()) return true;
  for (char c : text)
    if (!charSet_.test(static_cast<unsigned char>(c))) return true;
  if (isNumericSigned()) {
    const std::size_t minus = text.find('-');
    // A minus sign counts only in first place, and a lone "-" is no number.
    if (minus != std::string::npos && minus != 0) return true;
    if (text == "-") return true;
  }
  return false;
}

bool MultiEditCore::CheckLimits() {
  if (editType_ == TEditType::etString) return false;
  // Invalid text is an error even without LimitCheck.
  if (IsTextInvalid()) return true;
  if (!limitCheck_) return false;
  const double value = editType_ == TEditType::etFloat ? GetAsFloat() : GetAsInteger();
  return value < min_ || value > max_;
}

void MultiEditCore::UpdateValue() {
  // invalid_ is taken from the text as it stands, before it is rewritten below.
  invalid_ = CheckLimits();
  switch (editType_) {
    case TEditType::etBinary:
    case TEditType::etHex:
    case TEditType::etInteger:
      SetAsInteger(GetAsInteger());
      break;
    case TEditType::etFloat:
      SetAsFloat(GetAsFloat());
      break;
    case TEditType::etString:
      if (const int maxLength = host_.maxLength(); maxLength > 0) {
        const std::string text = host_.text();
        // The host's setText ignores MaxLength, so string mode cuts the text here.
        if (static_cast<int>(text.size()) > maxLength) setText(text.substr(0, static_cast<std::size_t>(maxLength)));
      }
      break;
  }
  // The paint calls BeforePaint, so the colour follows invalid_ at once.
  host_.repaintNow();
}

void MultiEditCore::OnKeyPress(char& key) {
  // Numeric modes raise letters so that hex digits and the float's E pass the filter.
  if (editType_ != TEditType::etString && key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (isNumericSigned()) {
    if (key == '-') {
      // A second minus sign clears the whole text when something is selected and is rejected
      // otherwise.
      if (host_.text().find('-') != std::string::npos) {
        if (host_.selLength() > 0)
          setText("");
        else
          key = 0;
      }
      // Without a selection a minus sign only goes in at the start; after the clear above the host
      // has put the caret there.
      if (key != 0 && host_.selLength() == 0 && host_.selStart() != 0) key = 0;
    } else if (key == decimalSeparator_) {
      if (host_.text().find(decimalSeparator_) != std::string::npos) {
        if (host_.selLength() > 0)
          setText("");
        else
          key = 0;
      }
    }
  }
  // Backspace always passes; in integer mode this also drops the decimal separator let through
  // above.
  if (key != Backspace && !charSet_.test(static_cast<unsigned char>(key))) key = 0;
  userInput_ = true;
}

void MultiEditCore::OnKeyDown(int virtualKey) {
  if (editType_ != TEditType::etString && (virtualKey == VirtualKeyPageUp || virtualKey == VirtualKeyPageDown)) {
    const std::int32_t value = GetAsInteger();
    if (virtualKey == VirtualKeyPageUp && value < max_)
      SetAsInteger(saturatedSum(value, nextPriorStep_));
    else if (virtualKey == VirtualKeyPageDown && value > min_)
      SetAsInteger(saturatedSum(value, -static_cast<std::int64_t>(nextPriorStep_)));
  }
  userInput_ = true;
}

void MultiEditCore::OnEnter() {
  UpdateValue();
  if (autoSelect_) host_.selectAll();
}

void MultiEditCore::OnExit() {
  // Cleared first, so the OnChange that reformatting triggers runs a further pass.
  userInput_ = false;
  UpdateValue();
}

void MultiEditCore::OnChange() {
  // Before Loaded no change is reformatted; Loaded then makes one pass.
  if (loaded_ && !userInput_) UpdateValue();
}

void MultiEditCore::BeforePaint() { host_.setColor(invalid_ ? MultiEditInvalidColor : MultiEditValidColor); }

void MultiEditCore::Loaded() {
  UpdateValue();
  // Set after the pass, so the changes it makes do not start nested passes.
  loaded_ = true;
}

}  // namespace vn
