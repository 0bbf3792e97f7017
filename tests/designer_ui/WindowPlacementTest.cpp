/*
 * Checks that writeWindowPlacement stores a rectangle as separate integers under the Varnel\\IDE
 * key, and that readWindowPlacement restores it, taking each missing value from the given
 * defaults.
 */
#include "designer/ui/WindowPlacement.h"

#include <gtest/gtest.h>

#include "platform/os/Registry.h"
#include "shared/Brindle.h"
#include "tests/os/TempRegistryDir.h"

namespace vn {
namespace {

const QRect defaults(363, 183, 666, 601);

TEST(WindowPlacement, DefaultsWhenNothingIsStored) {
  test::TempRegistryDir dir;
  EXPECT_EQ(readWindowPlacement(defaults), defaults);
}

TEST(WindowPlacement, RoundTripsAlsoOffTheScreen) {
  test::TempRegistryDir dir;
  // Coordinates far off any screen are kept as written, not clamped.
  const QRect stored(-5000, 9000, 321, 123);
  writeWindowPlacement(stored);
  EXPECT_EQ(readWindowPlacement(defaults), stored);
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 0), -5000);
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Height", 0), 123);
}

TEST(WindowPlacement, MissingValuesKeepTheirDefaults) {
  test::TempRegistryDir dir;
  CreateCompanyKey("Varnel\\IDE");
  // Only Width is stored, so the result is 363, 183, 800, 601.
  WriteCompanyInteger("Varnel\\IDE", "Width", 800);
  EXPECT_EQ(readWindowPlacement(defaults), QRect(363, 183, 800, 601));
}

}  // namespace
}  // namespace vn
