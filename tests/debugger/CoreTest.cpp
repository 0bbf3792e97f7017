/*
 * Tests the debugger's text helpers. GetCheckSum gives a 32 character lowercase hex digest of the
 * raw bytes. joinScriptLines ends every line with CR LF and cuts the text at a zero byte, so
 * scripts that differ only in line ends get one checksum. The watch helpers split and build
 * "expression : value" entries, and the DebugWhat helpers map option items to stored values.
 * readData loads the script files from the VN_DEBUGGER_TEST_DATA directory.
 */
#include "debugger/ScriptText.h"
#include "debugger/UnCheckSum.h"
#include "debugger/UnConfigInfo.h"
#include "debugger/WatchEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace vn {
namespace {

std::string readData(const std::string& name) {
  // Binary mode keeps CR and LF bytes exactly as they are in the file; a missing file is reported
  // and yields an empty string.
  std::ifstream in(std::string(VN_DEBUGGER_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct DigestCase {
  std::string text;
  const char* md5;
};

TEST(GetCheckSum, MatchesTheReferenceVectors) {
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // Each text is hashed and compared with the digest string in its row.
  for (const auto& c : cases) EXPECT_EQ(GetCheckSum(c.text), c.md5) << c.text;
}

TEST(GetCheckSum, HashesBytesAsTheyAreWithZerosAndHighBytes) {
  // The length 3 keeps the zero byte inside the string, so the hash must differ from that of "a".
  const std::string withZero("a\0b", 3);
  EXPECT_NE(GetCheckSum(withZero), GetCheckSum("a"));
  // A single high byte and a two-byte sequence must hash differently, so no text conversion takes
  // place before hashing.
  EXPECT_NE(GetCheckSum("\xE4"), GetCheckSum("\xC3\xA4"));
  for (const std::string& text : {std::string("\xFF\xFE"), withZero, std::string(1000, 'x')}) {
    const std::string sum = GetCheckSum(text);
    ASSERT_EQ(sum.size(), 32u);
    EXPECT_EQ(sum.find_first_not_of("0123456789abcdef"), std::string::npos) << sum;
  }
}

TEST(JoinScriptLines, EndsEveryLineWithCrLf) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\n", "a\r\n"},
      {"a\r\n", "a\r\n"},
      {"a\r", "a\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\rb", "a\r\n\r\nb\r\n"},
      {"a\n\r\nb", "a\r\n\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},
      {"\n", "\r\n"},
      {std::string("ab\0cd\n", 6), "ab\r\n"},
      {std::string("\0x", 2), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(joinScriptLines(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(JoinScriptLines, LineEndsAndFinalBreakDoNotChangeTheChecksum) {
  // The other files hold the same script with CR LF and no final break, with CR only, or with a
  // zero byte; all must give the digest of the LF file.
  const std::string expected = GetCheckSum(joinScriptLines(readData("demo_lf.vns")));
  for (const char* name : {"demo_crlf_nofinal.vns", "demo_cr.vns", "demo_zero.vns"})
    EXPECT_EQ(GetCheckSum(joinScriptLines(readData(name))), expected) << name;
  EXPECT_EQ(joinScriptLines(readData("demo_lf.vns")),
            "program Demo;\r\nvar a: Integer;\r\nbegin\r\n  a := 1;\r\n  ShowMessage(a);\r\nend.\r\n");
  // An empty script file stays empty and so gets the digest of the empty text.
  EXPECT_EQ(GetCheckSum(joinScriptLines(readData("empty.vns"))), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(WatchEntry, TheExpressionIsTheTrimmedTextBeforeTheFirstColon) {
  const struct {
    const char* entry;
    const char* expression;
  } cases[] = {
      {"a : 1", "a"},       {"  a  : ", "a"}, {"a", "a"},        {"s : 'x:y'", "s"},
      {"r.x:y : 3", "r.x"}, {" : 5", ""},     {"\tb\t: 2", "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(watchExpression(c.entry), c.expression) << c.entry;
  EXPECT_EQ(watchEntry("a", "1"), "a : 1");
  // An entry built from a value that holds " : " still gives back its expression.
  EXPECT_EQ(watchExpression(watchEntry("a", "x : y")), "a");
}

TEST(DebugWhat, OptionItemsMapToStoredValuesAndBack) {
  // The item order is all, with source, nothing, but the stored values of the last two are
  // swapped, so items and values cannot be cast into each other. Items out of range give no value.
  EXPECT_EQ(debugWhatItem(dwAll), 0);
  EXPECT_EQ(debugWhatItem(dwWithSource), 1);
  EXPECT_EQ(debugWhatItem(dwNothing), 2);
  EXPECT_EQ(debugWhatOfItem(0), dwAll);
  EXPECT_EQ(debugWhatOfItem(1), dwWithSource);
  EXPECT_EQ(debugWhatOfItem(2), dwNothing);
  EXPECT_EQ(debugWhatOfItem(-1), std::nullopt);
  EXPECT_EQ(debugWhatOfItem(3), std::nullopt);
  EXPECT_EQ(static_cast<int>(dwWithSource), 2);
  EXPECT_EQ(static_cast<int>(dwNothing), 1);
}

}  // namespace
}  // namespace vn
