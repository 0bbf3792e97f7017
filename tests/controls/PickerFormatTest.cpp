#include <gtest/gtest.h>

#include <string>

#include "controls/PickerFormat.h"

namespace vn {
namespace {

struct FormatCase {
  const char* picker;
  const char* display;
};

class PickerFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(PickerFormatTest, GivesTheDisplayFormat) {
  EXPECT_EQ(PickerFormatToDisplayFormat(GetParam().picker), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickerFormatTest,
    testing::Values(FormatCase{"", ""}, FormatCase{"dd.MM.yyyy", "dd.MM.yyyy"}, FormatCase{"d/M/yy", "d/M/yy"},
                    FormatCase{"dddd, d. MMMM yyyy", "dddd, d. MMMM yyyy"}, FormatCase{"HH:mm:ss", "HH:mm:ss"},
                    FormatCase{"hh:mm tt", "hh:mm AP"}, FormatCase{"h:mm t", "h:mm AP"},
                    FormatCase{"y", "yy"},                                    // no one-digit year: two digits
                    FormatCase{"yyy", "yyyy"}, FormatCase{"ddddd", "ddddd"},  // a fifth d starts a new field
                    FormatCase{"gg yyyy", " yyyy"},                           // no era
                    FormatCase{"'Tag' d", "'Tag' d"},                         // quoted text stays quoted
                    FormatCase{"'Uhr'", "'Uhr'"}, FormatCase{"'12:00'", "12:00"},
                    FormatCase{"d 'o''clock'", "d 'o''clock'"},  // a quote inside quoted text
                    FormatCase{"''", "''"},                      // a quote on its own
                    FormatCase{"d 'unclosed", "d 'unclosed'"},   // quoted to the end
                    FormatCase{"dd a Z", "dd 'a' 'Z'"},          // Qt would read a and Z
                    FormatCase{"HH 'h'", "HH 'h'"}));

class TimeFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(TimeFormatTest, LeavesOutTheTimeZone) {
  EXPECT_EQ(TimeFormatWithoutZone(GetParam().picker), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeFormatTest,
                         testing::Values(FormatCase{"HH:mm:ss t", "HH:mm:ss"},              // German
                                         FormatCase{"h:mm:ss AP t", "h:mm:ss AP"},          // English
                                         FormatCase{"HH:mm:ss", "HH:mm:ss"},                // none to leave out
                                         FormatCase{"t HH:mm:ss", "HH:mm:ss"},              // the zone in front
                                         FormatCase{"HH:mm:ss tttt", "HH:mm:ss"},           // a long zone name
                                         FormatCase{"HH 'Uhr' mm:ss t", "HH 'Uhr' mm:ss"},  // text keeps its t
                                         FormatCase{"", ""}));

}  // namespace
}  // namespace vn
