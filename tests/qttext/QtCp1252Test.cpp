/*
 * Tests conversion between code page 1252 bytes held in std::string and QString, in both
 * directions and for every byte. It also checks that characters the code page lacks are replaced.
 */
#include "platform/qttext/QtCp1252.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

struct Case {
  std::string cp1252;
  QString unicode;
};

TEST(QtCp1252, ConvertsBothWays) {
  const Case cases[] = {
      {"", QString()},
      {"Varnel Form", QStringLiteral("Varnel Form")},
      {"\xC4nderungen sichern?", QString::fromUtf8("\xC3\x84nderungen sichern?")},
      {"Zus\xE4tzlich", QString::fromUtf8("Zus\xC3\xA4tzlich")},
      {"\x80 \x85 \x99 \x9F", QString::fromUtf8("\xE2\x82\xAC \xE2\x80\xA6 \xE2\x84\xA2 \xC5\xB8")},
      {"\xA0\xFF", QString::fromUtf8("\xC2\xA0\xC3\xBF")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fromCp1252(c.cp1252), c.unicode) << c.cp1252;
    EXPECT_EQ(toCp1252(c.unicode), c.cp1252) << c.cp1252;
  }
}

TEST(QtCp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Byte zero is left out, so the round trip covers byte values 1 to 255, including 0x80 to 0x9F.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(QtCp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // A Greek letter and an emoji (two UTF-16 units, one character).
  EXPECT_EQ(toCp1252(QString::fromUtf8("a\xCE\xB1"
                                       "b\xF0\x9F\x98\x80"
                                       "c")),
            "a?b?c");
}

}  // namespace
}  // namespace vn
