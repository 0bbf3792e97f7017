/*
 * Tests IntToBin and BinToInt, which convert between a 32-bit integer and a text of '0' and '1'
 * digits. The cases come from tables, and a round trip covers every width.
 */
#include "controls/BinaryText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct IntToBinCase {
  std::int32_t value;
  int count;
  std::string expected;
};

// IntToBin writes the low count bits, the highest of them first. Since 5 is 101, two digits give
// 01, and -2 in four digits gives 1110. A count outside 1 to 32 gives an empty text.
TEST(IntToBin, LowestBitsMostSignificantFirst) {
  const IntToBinCase cases[] = {
      {5, 8, "00000101"},
      {5, 3, "101"},
      {5, 2, "01"},
      {5, 1, "1"},
      {0, 1, "0"},
      {0, 4, "0000"},
      {-1, 32, std::string(32, '1')},
      {INT_MIN, 32, "1" + std::string(31, '0')},
      {INT_MAX, 32, "0" + std::string(31, '1')},
      {0x12345678, 32, "00010010001101000101011001111000"},
      {-2, 4, "1110"},
      {5, 0, ""},
      {5, 33, ""},
      {5, -1, ""},
      {5, 40, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vn::IntToBin(c.value, c.count), c.expected) << c.value << " in " << c.count << " digits";
}

struct BinToIntCase {
  std::string text;
  std::int32_t expected;
};

// Digits are read from the end until a character that is not 0 or 1. So 10x1 gives 1, 101x gives
// 0, and any text of more than 32 digits gives 0.
TEST(BinToInt, ReadsFromTheLastCharacterUntilANonBinaryOne) {
  const BinToIntCase cases[] = {
      {"", 0},
      {"0", 0},
      {"1", 1},
      {"101", 5},
      {"00000101", 5},
      {"10x1", 1},
      {"x101", 5},
      {"101x", 0},
      {"1 1", 1},
      {std::string(32, '1'), -1},
      {"1" + std::string(31, '0'), INT_MIN},
      {std::string(33, '1'), 0},
      {"1" + std::string(32, '0'), 0},
      {std::string(255, '1'), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(vn::BinToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(BinaryText, RoundTripsEveryWidth) {
  for (int count = 1; count <= 32; ++count) {
    const std::int32_t value = static_cast<std::int32_t>(0x9ABCDEF1u);
    // A count of 32 needs its own mask because shifting 1u by 32 is undefined. For a count of 4
    // the mask is 0xF, so the expected value is 0x1.
    const auto mask = count == 32 ? 0xFFFFFFFFu : (1u << count) - 1;
    EXPECT_EQ(static_cast<std::uint32_t>(vn::BinToInt(vn::IntToBin(value, count))), 0x9ABCDEF1u & mask) << count;
  }
}

}  // namespace
