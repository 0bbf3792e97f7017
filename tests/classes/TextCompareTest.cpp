/*
 * Checks that sameText, the SameTextEqual functor and SameTextHash agree on equality that ignores
 * letter case. It uses a table of equal and unequal pairs and a list of common property names.
 */
#include "platform/classes/TextCompare.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

struct TextPair {
  const char* a;
  const char* b;
  bool same;
};

// Lengths around the eight-byte steps of the hash, letters and other bytes.
const TextPair kPairs[] = {
    {"", "", true},
    {"a", "A", true},
    {"Caption", "CAPTION", true},
    {"Left", "left", true},
    {"ParentFont", "parentfont", true},
    {"Font.Color", "FONT.color", true},
    {"ExplicitHeight1", "explicitheight1", true},
    {"Items.Strings_12", "ITEMS.STRINGS_12", true},
    {"Top", "Tap", false},
    {"Top", "Tops", false},
    {"Name_", "Name@", false},
    {"A[", "a{", false},
    {"ParentFont", "ParentFonT2", false},
};

class SameTextPairs : public testing::TestWithParam<TextPair> {};

TEST_P(SameTextPairs, CompareAndHashAlikeRegardlessOfLetterCase) {
  const TextPair& p = GetParam();
  EXPECT_EQ(sameText(p.a, p.b), p.same);
  EXPECT_EQ(SameTextEqual()(p.a, p.b), p.same);
  // The hash is compared only for pairs that match, because different texts may share a hash but
  // equal texts must not.
  if (p.same) EXPECT_EQ(SameTextHash()(p.a), SameTextHash()(p.b));
}

INSTANTIATE_TEST_SUITE_P(Cases, SameTextPairs, testing::ValuesIn(kPairs));

// The comparison is by pointer, so each of the ten names is checked against the nine others, and
// all 90 ordered pairs must hash to different values.
TEST(SameTextHash, TextsOfOtherLettersOrLengthsMostlyHashApart) {
  const char* names[] = {"Left", "Top", "Width", "Height", "Caption", "Text", "Hint", "ShowHint", "TabOrder", "Font"};
  for (const char* a : names)
    for (const char* b : names)
      if (a != b) EXPECT_NE(SameTextHash()(a), SameTextHash()(b)) << a << " " << b;
}

}  // namespace
}  // namespace vn
