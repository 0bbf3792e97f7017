/*
 * Tests FrameReader, which collects bytes from a connection and hands out a text line or a
 * four-byte big-endian integer on request. It also tests the WireFormat helpers that write those
 * items. Each case runs once with all bytes appended together and once byte by byte: an item must
 * not appear before its last byte, and nothing may stay buffered at the end. Lines over the limit
 * raise RemoteError, and decimal count lines are parsed strictly.
 */
#include "remotedebug/FrameReader.h"
#include "remotedebug/RemoteError.h"
#include "remotedebug/WireFormat.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace vn {
namespace {

// What a reader is asked for, in order: a line or an integer.
using Item = std::variant<std::string, std::int32_t>;
struct Case {
  const char* name;
  std::string bytes;
  std::vector<Item> items;
};

// Builds bytes from small integers, so values such as 0 and 0xFF need no escapes.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

const std::vector<Case>& cases() {
  // The line limit is 16384 bytes before the LF, with a CR counted: the LF case holds 16384 bytes,
  // the CRLF case 16383 plus the CR. IntegerHoldingLf shows that a byte 10 inside a requested
  // integer is not taken as a line end.
  static const std::vector<Case> all = {
      {"CrLfLine", "DODEBUG\r\n", {std::string("DODEBUG")}},
      {"LfLine", "DODEBUG\n", {std::string("DODEBUG")}},
      {"OnlyOneCrRemoved", "a\r\r\n", {std::string("a\r")}},
      {"CrInsideKept", "a\rb\n", {std::string("a\rb")}},
      {"EmptyLines", "\n\r\n", {std::string(), std::string()}},
      {"HighBytesUnchanged", "\xE4\xF6\xFC\xDF\x80\xFF\n", {std::string("\xE4\xF6\xFC\xDF\x80\xFF")}},
      {"DoDebugData",
       "DODEBUG\r\n" + bytes({0, 0, 0, 12, 0, 0, 0, 5, 0, 0, 0, 0}) + "main.dws\n",
       {std::string("DODEBUG"), 12, 5, 0, std::string("main.dws")}},
      {"IntegerLimits",
       bytes({0x7F, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0}),
       {INT32_MAX, INT32_MIN, -1, 256}},
      {"IntegerHoldingLf", bytes({0, 0, 0, 10}) + "x\n", {10, std::string("x")}},
      {"LongestLineLf", std::string(16384, 'x') + "\n", {std::string(16384, 'x')}},
      {"LongestLineCrLf", std::string(16383, 'x') + "\r\n", {std::string(16383, 'x')}},
  };
  return all;
}

// Asks for each wanted item by its kind and stops at the first one not yet complete, so the result
// is always a prefix of wanted.
std::vector<Item> readAll(FrameReader& reader, const std::vector<Item>& wanted) {
  std::vector<Item> got;
  for (const Item& item : wanted) {
    if (std::holds_alternative<std::string>(item)) {
      auto line = reader.takeLine();
      if (!line) break;
      got.emplace_back(*line);
    } else {
      auto value = reader.takeInteger();
      if (!value) break;
      got.emplace_back(*value);
    }
  }
  return got;
}

class FrameReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrameReaderCases, AllAtOnce) {
  FrameReader reader;
  reader.append(GetParam().bytes);
  EXPECT_EQ(readAll(reader, GetParam().items), GetParam().items);
  EXPECT_EQ(reader.buffered(), 0u);
}

// Fed one byte at a time, every item appears exactly when its last byte
// has arrived, and not before.
TEST_P(FrameReaderCases, OneByteAtATime) {
  FrameReader reader;
  std::vector<Item> got;
  std::size_t next = 0;
  const auto& items = GetParam().items;
  for (char c : GetParam().bytes) {
    reader.append(std::string_view(&c, 1));
    while (next < items.size()) {
      // After each byte, every item that has just become complete is taken, so an item that is not
      // yet whole leaves got unchanged.
      auto one = readAll(reader, {items[next]});
      if (one.empty()) break;
      got.push_back(one.front());
      ++next;
    }
  }
  EXPECT_EQ(got, items);
  EXPECT_EQ(reader.buffered(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Framing, FrameReaderCases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct TooLong {
  const char* name;
  std::string bytes;
};

class FrameReaderTooLong : public ::testing::TestWithParam<TooLong> {};

TEST_P(FrameReaderTooLong, IsAnErrorAsSoonAsTheLimitIsPassed) {
  // Whole mode appends everything and calls takeLine once. Byte-wise mode calls takeLine after
  // every byte, so the error must come from the length check even when no LF ever arrives, as in
  // NoLfAtAll.
  for (bool byteWise : {false, true}) {
    FrameReader reader;
    bool thrown = false;
    try {
      if (byteWise) {
        for (char c : GetParam().bytes) {
          reader.append(std::string_view(&c, 1));
          reader.takeLine();
        }
      } else {
        reader.append(GetParam().bytes);
        reader.takeLine();
      }
    } catch (const RemoteError& e) {
      thrown = true;
      EXPECT_STREQ(e.what(),
                   "Max. Zeilenl\xE4nge \xFC"
                   "berschritten.");
    }
    EXPECT_TRUE(thrown) << (byteWise ? "byte-wise" : "whole");
    // An endless line is refused before more than the limit is held.
    if (byteWise) {
      // 16385 is one byte past the limit: the reader may hold the byte that crosses it, but no
      // more.
      EXPECT_LE(reader.buffered(), 16385u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Framing, FrameReaderTooLong,
                         ::testing::Values(TooLong{"Lf", std::string(16385, 'x') + "\n"},
                                           TooLong{"CrLf", std::string(16384, 'x') + "\r\n"},
                                           TooLong{"NoLfAtAll", std::string(16385, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireFormat, LinesAndIntegersAsWritten) {
  EXPECT_EQ(frameLine("QUIT"), "QUIT\r\n");
  EXPECT_EQ(frameLine(""), "\r\n");
  EXPECT_EQ(frameLine("\xE4"), "\xE4\r\n");
  EXPECT_EQ(frameInteger(12), bytes({0, 0, 0, 12}));
  // Integers are written big-endian in two's complement: -2 becomes FF FF FF FE.
  EXPECT_EQ(frameInteger(-2), bytes({0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(frameInteger(0x01020304), bytes({1, 2, 3, 4}));
  std::string flags;
  appendFlag(flags, true);
  appendFlag(flags, false);
  EXPECT_EQ(flags, "V\r\nF\r\n");
  EXPECT_TRUE(flagValue("V"));
  // Only the exact text V is true. Lowercase, padding, repetition and other letters are all false.
  for (const char* other : {"v", "F", "", "V ", "VV", "T"}) EXPECT_FALSE(flagValue(other)) << other;
}

TEST(WireFormat, DecimalCountLines) {
  const std::pair<const char*, std::int32_t> good[] = {
      {"0", 0}, {"2", 2}, {"-3", -3}, {"+7", 7}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"007", 7}};
  for (const auto& [text, value] : good) EXPECT_EQ(parseDecimal(text), value) << text;
  // Refused inputs include a bare sign, surrounding spaces, a hex prefix, a doubled sign and
  // 2147483648, one past INT32_MAX. Each message quotes the input.
  for (const char* bad : {"", "zwei", "2 ", " 2", "2x", "-", "+", "2147483648", "0x10", "+-1"}) {
    try {
      parseDecimal(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const RemoteError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' ist kein g\xFCltiger Integerwert");
    }
  }
}

}  // namespace
}  // namespace vn
