/*
 * Pins the numeric values of both enums and their name conversions in both directions.
 * EditTypeFromName and StringCharSetFromName return an optional: a name matches regardless of
 * case, but it must be whole, and a name of the other enum is rejected.
 */
#include "controls/MultiEditTypes.h"

#include <gtest/gtest.h>

namespace {

using vn::TEditType;
using vn::TStringCharSet;

// Each ordinal is checked on its own, so any reordering of the enumerators fails here.
TEST(MultiEditTypes, OrdinalsFollowTheDeclaredOrder) {
  EXPECT_EQ(static_cast<int>(TEditType::etBinary), 0);
  EXPECT_EQ(static_cast<int>(TEditType::etFloat), 1);
  EXPECT_EQ(static_cast<int>(TEditType::etHex), 2);
  EXPECT_EQ(static_cast<int>(TEditType::etInteger), 3);
  EXPECT_EQ(static_cast<int>(TEditType::etString), 4);
  EXPECT_EQ(static_cast<int>(TStringCharSet::scFull), 0);
  EXPECT_EQ(static_cast<int>(TStringCharSet::scAlpha), 1);
  EXPECT_EQ(static_cast<int>(TStringCharSet::scDigit), 2);
  EXPECT_EQ(static_cast<int>(TStringCharSet::scTime), 3);
  EXPECT_EQ(static_cast<int>(TStringCharSet::scDate), 4);
}

TEST(MultiEditTypes, EditTypeNamesRoundTrip) {
  const std::pair<TEditType, std::string_view> names[] = {
      {TEditType::etBinary, "etBinary"},   {TEditType::etFloat, "etFloat"},   {TEditType::etHex, "etHex"},
      {TEditType::etInteger, "etInteger"}, {TEditType::etString, "etString"},
  };
  for (const auto& [value, name] : names) {
    EXPECT_EQ(vn::EditTypeName(value), name);
    EXPECT_EQ(vn::EditTypeFromName(name), value) << name;
  }
}

TEST(MultiEditTypes, StringCharSetNamesRoundTrip) {
  const std::pair<TStringCharSet, std::string_view> names[] = {
      {TStringCharSet::scFull, "scFull"}, {TStringCharSet::scAlpha, "scAlpha"}, {TStringCharSet::scDigit, "scDigit"},
      {TStringCharSet::scTime, "scTime"}, {TStringCharSet::scDate, "scDate"},
  };
  for (const auto& [value, name] : names) {
    EXPECT_EQ(vn::StringCharSetName(value), name);
    EXPECT_EQ(vn::StringCharSetFromName(name), value) << name;
  }
}

// A prefix, an extended name, a name without its "et" or "sc" prefix, a digit and the empty string
// all yield no value.
TEST(MultiEditTypes, NamesMatchWithoutCaseAndRejectOthers) {
  EXPECT_EQ(vn::EditTypeFromName("ETFLOAT"), TEditType::etFloat);
  EXPECT_EQ(vn::StringCharSetFromName("scdate"), TStringCharSet::scDate);
  for (std::string_view bad : {"", "etFloa", "etFloatX", "Float", "scFull", "1"})
    EXPECT_FALSE(vn::EditTypeFromName(bad).has_value()) << bad;
  for (std::string_view bad : {"", "scFul", "etString", "scDates"})
    EXPECT_FALSE(vn::StringCharSetFromName(bad).has_value()) << bad;
}

}  // namespace
