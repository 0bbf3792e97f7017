#pragma once

#include "controls/ConversionError.h"
#include "controls/MultiEditHost.h"
#include "controls/MultiEditTypes.h"

#include <bitset>
#include <cstdint>
#include <string>

namespace vn {

// The window-system-free part of TMultiEdit: the character filter, the validity check and the
// re-formatting of the text per mode. The widget binding owns the text widget (the host) and calls
// the hooks below; the core talks back only through MultiEditHost.
//
// Conversion failures throw ConversionError out of the hook or operation that needed the value;
// the binding hands them to the application's error display.
class MultiEditCore {
 public:
  static constexpr int VirtualKeyPageUp = 0x21;
  static constexpr int VirtualKeyPageDown = 0x22;
  static constexpr char Backspace = '\b';

  // Does not call the host, so the binding may pass itself while still being constructed.
  MultiEditCore(MultiEditHost& host, char decimalSeparator);

  // The locale's decimal separator. The float mode's allowed characters keep the separator that
  // was current when EditType was assigned.
  char DecimalSeparator() const { return decimalSeparator_; }
  void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }

  std::uint8_t Precision() const { return precision_; }
  void SetPrecision(std::uint8_t value) { precision_ = value; }
  std::uint8_t Decimals() const { return decimals_; }
  void SetDecimals(std::uint8_t value) { decimals_ = value; }
  TEditType EditType() const { return editType_; }
  void SetEditType(TEditType value);
  std::int32_t NextPriorStep() const { return nextPriorStep_; }
  void SetNextPriorStep(std::int32_t value) { nextPriorStep_ = value; }
  bool LimitCheck() const { return limitCheck_; }
  void SetLimitCheck(bool value) { limitCheck_ = value; }
  double Min() const { return min_; }
  void SetMin(double value) { min_ = value; }
  double Max() const { return max_; }
  void SetMax(double value) { max_ = value; }
  TStringCharSet StringCharSet() const { return stringCharSet_; }
  void SetStringCharSet(TStringCharSet value);
  // The inherited edit property; the core needs it for selecting all on focus entry.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }

  const std::bitset<256>& CharSet() const { return charSet_; }
  bool Invalid() const { return invalid_; }
  bool UserInput() const { return userInput_; }
  bool IsLoaded() const { return loaded_; }

  std::int32_t GetAsInteger() const;
  void SetAsInteger(std::int32_t Value);
  double GetAsFloat();
  void SetAsFloat(double Value);

  // Trims the text (writing it back) and reports whether it is not a well-formed value of the mode.
  bool IsTextInvalid();
  // True means an error: invalid text or, with LimitCheck, a value outside Min..Max.
  bool CheckLimits();
  void UpdateValue();

  // Hooks for the binding.
  // A typed character before the edit inserts it; set to 0 when rejected.
  void OnKeyPress(char& key);
  // Every key down, before the OnKeyPress of the same key; the key is never consumed.
  void OnKeyDown(int virtualKey);
  // After the platform's enter handling and the enter event.
  void OnEnter();
  // After the exit event.
  void OnExit();
  // After every text change and the change event.
  void OnChange();
  // Before each repaint.
  void BeforePaint();
  // At the end of loading the control from a form stream.
  void Loaded();

 private:
  bool isNumericSigned() const;
  void assignCharSet(TEditType type);
  void setText(const std::string& text);

  MultiEditHost& host_;
  char decimalSeparator_;
  std::uint8_t precision_ = 15;
  std::uint8_t decimals_ = 2;
  TEditType editType_ = TEditType::etString;
  std::int32_t nextPriorStep_ = 1;
  bool limitCheck_ = false;
  double min_ = 0;
  double max_ = 2147483647;
  TStringCharSet stringCharSet_ = TStringCharSet::scFull;
  bool autoSelect_ = true;
  std::bitset<256> charSet_;
  bool invalid_ = false;
  bool userInput_ = false;
  bool loaded_ = false;
};

}  // namespace vn
