/*
 * Drives PageUp and PageDown through the host's pressKey and checks how the core steps the value
 * by NextPriorStep. Each case prepares type, limits, step and maximum length on a fresh edit,
 * presses one key and compares the rewritten text. Any key press, even one that changes nothing,
 * must leave UserInput set.
 */
#include "MultiEditTestSupport.h"

#include <gtest/gtest.h>

namespace {

using vn::MultiEditCore;
using vn::TEditType;

struct StepCase {
  TEditType type;
  int maxLength;
  double min;
  double max;
  std::int32_t step;
  const char* before;  // '#' the locale separator
  int key;
  const char* after;
};

constexpr int Up = MultiEditCore::VirtualKeyPageUp;
constexpr int Down = MultiEditCore::VirtualKeyPageDown;

class MultiEditPageKeys : public testing::TestWithParam<char> {};

// The limit is compared with the value before the step, not with the result. With max 10 and step
// 5, "8" goes Up to "13", while "13" and "10" stay; Down mirrors this with min 0. A negative step
// reverses direction. A key other than the two page keys changes nothing. Stepping saturates at
// the 32-bit range. Hex "FFFF" plus one shows as "0000" in the default four digits. Float values
// are truncated before stepping: "2#50" becomes "3#00", "-1#5" Down becomes "-2#00", and "0#9" is
// read as 0, so it does not go below min 0.
TEST_P(MultiEditPageKeys, StepTheIntegerValueWithinTheUnclampedLimits) {
  const char separator = GetParam();
  const StepCase cases[] = {
      {TEditType::etInteger, 0, 0, 10, 5, "8", Up, "13"},
      {TEditType::etInteger, 0, 0, 10, 5, "13", Up, "13"},
      {TEditType::etInteger, 0, 0, 10, 5, "10", Up, "10"},
      {TEditType::etInteger, 0, 0, 10, 5, "9", Up, "14"},
      {TEditType::etInteger, 0, 0, 10, 5, "8", Down, "3"},
      {TEditType::etInteger, 0, 0, 10, 5, "3", Down, "-2"},
      {TEditType::etInteger, 0, 0, 10, 5, "-2", Down, "-2"},
      {TEditType::etInteger, 0, 0, 10, 5, "0", Down, "0"},
      {TEditType::etInteger, 0, 0, 2147483647, 1, "", Up, "1"},
      {TEditType::etInteger, 0, 0, 2147483647, -3, "5", Up, "2"},
      {TEditType::etInteger, 0, 0, 2147483647, 1, "12", 0x26, "12"},
      {TEditType::etInteger, 0, 0, 3e9, 1, "2147483647", Up, "2147483647"},
      {TEditType::etInteger, 0, -3e9, 0, 1, "-2147483648", Down, "-2147483648"},
      {TEditType::etInteger, 0, 0, 3e9, 2147483647, "2147483600", Up, "2147483647"},
      {TEditType::etHex, 0, 0, 2147483647, 1, "00FF", Up, "0100"},
      {TEditType::etHex, 0, 0, 2147483647, 1, "FFFF", Up, "0000"},
      {TEditType::etHex, 2, 0, 2147483647, 1, "10", Down, "0F"},
      {TEditType::etBinary, 0, 0, 2147483647, 1, "101", Up, "00000110"},
      {TEditType::etBinary, 4, 0, 2147483647, 1, "0111", Up, "1000"},
      {TEditType::etFloat, 0, 0, 2147483647, 1, "2#50", Up, "3#00"},
      {TEditType::etFloat, 0, -10, 2147483647, 1, "-1#5", Down, "-2#00"},
      {TEditType::etFloat, 0, 0, 2147483647, 1, "0#9", Down, "0#9"},
      {TEditType::etString, 0, 0, 2147483647, 1, "5", Up, "5"},
  };
  for (const auto& c : cases) {
    EditUnderTest edit(separator);
    edit.core.SetEditType(c.type);
    edit.core.SetMin(c.min);
    edit.core.SetMax(c.max);
    edit.core.SetNextPriorStep(c.step);
    edit.host.setMaxLength(c.maxLength);
    edit.host.setText(localized(c.before, separator));
    edit.host.pressKey(c.key);
    EXPECT_EQ(edit.host.text(), localized(c.after, separator))
        << vn::EditTypeName(c.type) << " '" << c.before << "' key " << c.key;
    EXPECT_TRUE(edit.core.UserInput());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MultiEditPageKeys, testing::Values(GermanSeparator, EnglishSeparator));

// The same two presses give "13" whether limitCheck is off or on, so the step comparison uses Max
// regardless of that flag.
TEST(MultiEditPageKeys, ComparisonsIgnoreLimitCheck) {
  for (bool limitCheck : {false, true}) {
    EditUnderTest edit(GermanSeparator);
    edit.core.SetEditType(TEditType::etInteger);
    edit.core.SetLimitCheck(limitCheck);
    edit.core.SetMax(10);
    edit.core.SetNextPriorStep(5);
    edit.host.setText("8");
    edit.host.pressKey(Up);
    edit.host.pressKey(Up);
    EXPECT_EQ(edit.host.text(), "13") << limitCheck;
  }
}

// Nine hex digits do not fit the conversion, so the ConversionError leaves pressKey uncaught and
// the text is not touched.
TEST(MultiEditPageKeys, HexOverflowSurfacesAsConversionError) {
  EditUnderTest edit(GermanSeparator);
  edit.core.SetEditType(TEditType::etHex);
  edit.host.setText("123456789");
  EXPECT_THROW(edit.host.pressKey(Up), vn::ConversionError);
  EXPECT_EQ(edit.host.text(), "123456789");
}

}  // namespace
