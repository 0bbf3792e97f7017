/*
 * Tests ReadTypedDateTime and UserInputDateTime. ReadTypedDateTime reads typed date and time parts
 * using a locale pattern and a current year. UserInputDateTime either passes the text to a handler
 * or reads it itself and throws ConversionError on failure. Values are day numbers whose fraction
 * is the time of day, so kHour is one twenty-fourth of a day and kNoon ends in .5.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controls/ConversionError.h"
#include "controls/DateTimeUserInput.h"

namespace vn {
namespace {

constexpr double kNoon = 46000.5;  // 9 December 2025, 12:00
constexpr double kHour = 1.0 / 24;
// Each locale gives a date pattern, which fixes the order of day, month and year, and the current
// year used for missing and two-digit years.
const TypedDateLocale kGerman{"dd.MM.yy", 2025};
const TypedDateLocale kEnglish{"M/d/yy", 2025};
const TypedDateLocale kIso{"yyyy-MM-dd", 2025};

struct ReadCase {
  const char* text;
  const TypedDateLocale* locale;
  std::optional<double> read;
};

class ReadTypedDateTimeTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTypedDateTimeTest, ReadsTheTypedParts) {
  // Parts the text leaves out come from kNoon: a bare time keeps 9 December, and a bare date keeps
  // 12:00.
  std::optional<double> read = ReadTypedDateTime(GetParam().text, *GetParam().locale, kNoon);
  ASSERT_EQ(read.has_value(), GetParam().read.has_value());
  // Times are fractions of a day, so values are compared to within 1e-9 days.
  if (read) EXPECT_NEAR(*read, *GetParam().read, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTypedDateTimeTest,
    testing::Values(ReadCase{"9.12.2025", &kGerman, kNoon},             // the time stays
                    ReadCase{" 10.12.25 ", &kGerman, kNoon + 1},        // two-digit year, blanks around
                    ReadCase{"1.1.", &kGerman, 45658.5},                // no year: this year
                    ReadCase{"31.12.74", &kGerman, 63919.5},            // within 49 years ahead
                    ReadCase{"31.12.75", &kGerman, 27759.5},            // else the century before
                    ReadCase{"10-12-2025", &kGerman, kNoon + 1},        // any separator
                    ReadCase{"14:30", &kGerman, 46000 + 14.5 * kHour},  // the date stays
                    ReadCase{"9.12.2025 14:30:15", &kGerman, 46000 + 14.5 * kHour + 15 / 86400.0},
                    ReadCase{"2:30 PM", &kEnglish, 46000 + 14.5 * kHour}, ReadCase{"12:00am", &kEnglish, 46000.0},
                    ReadCase{"12/10", &kEnglish, kNoon + 1},
                    ReadCase{"12/9/2025 1:05 am", &kEnglish, 46000 + 65 / 1440.0},
                    ReadCase{"2025-12-10", &kIso, kNoon + 1},
                    // no date or time
                    ReadCase{"31.2.2025", &kGerman, std::nullopt}, ReadCase{"13/1/2025", &kEnglish, std::nullopt},
                    ReadCase{"abc", &kGerman, std::nullopt}, ReadCase{"", &kGerman, std::nullopt},
                    ReadCase{"9", &kGerman, std::nullopt}, ReadCase{"1.2.3.4", &kGerman, std::nullopt},
                    ReadCase{"25:00", &kGerman, std::nullopt}, ReadCase{"13:00 PM", &kEnglish, std::nullopt},
                    ReadCase{"14:3x", &kGerman, std::nullopt}, ReadCase{"1:2:3:4", &kGerman, std::nullopt},
                    ReadCase{"99999999.1.2025", &kGerman, std::nullopt},
                    ReadCase{"9.12.2025 x:10", &kGerman, std::nullopt}));

// handler(setTo, allow) builds a callback that records the text and date it receives, sets the
// date to setTo unless setTo is zero, and answers allow. When the callback refuses,
// UserInputDateTime returns std::nullopt; otherwise it returns the date, changed or not.
TEST(UserInputDateTimeTest, TheHandlerGetsTheTextAndTheEditsDateAndDecides) {
  std::string seen;
  double given = 0;
  auto handler = [&](double setTo, bool allow) {
    return [&, setTo, allow](const std::string& text, double& at, bool& allowChange) {
      seen = text;
      given = at;
      // allowChange always arrives as true, so a handler only has to clear it to refuse.
      EXPECT_TRUE(allowChange);
      if (setTo) at = setTo;
      allowChange = allow;
    };
  };
  EXPECT_EQ(UserInputDateTime("morgen", kNoon, false, kGerman, handler(kNoon + 1, true)), kNoon + 1);
  EXPECT_EQ(seen, "morgen");
  EXPECT_EQ(given, kNoon);
  EXPECT_EQ(UserInputDateTime("egal", kNoon, false, kGerman, handler(0, true)), kNoon);  // unchanged, allowed
  EXPECT_EQ(UserInputDateTime("nein", kNoon, false, kGerman, handler(kNoon + 1, false)), std::nullopt);
  // With a handler, text that is no date is the handler's affair.
  EXPECT_EQ(UserInputDateTime("abc", kNoon, true, kGerman, handler(0, false)), std::nullopt);
}

TEST(UserInputDateTimeTest, WithoutAHandlerTheTextIsReadOrRefused) {
  EXPECT_EQ(UserInputDateTime("10.12.2025", kNoon, false, kGerman, nullptr), kNoon + 1);
  struct Refusal {
    const char* text;
    bool timeKind;
    const char* message;
  };
  // The message quotes the text, even an empty one, and names a date or a time according to
  // timeKind.
  for (auto [text, timeKind, message] : {Refusal{"abc", false, "'abc' ist kein g\xFCltiges Datum"},
                                         Refusal{"25:00", true, "'25:00' ist keine g\xFCltige Zeit"},
                                         Refusal{"", false, "'' ist kein g\xFCltiges Datum"}}) {
    try {
      UserInputDateTime(text, kNoon, timeKind, kGerman, nullptr);
      // This is reached only if no ConversionError was thrown.
      ADD_FAILURE() << text;
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

}  // namespace
}  // namespace vn
