/*
 * Tests TInfoVersion and its parts. ShortVersion cuts a version string down to its first two
 * numbers and throws ConversionError on parts that are not integers. queryVersionValue looks up a
 * value by path in a raw version block. LoadVersionInfo fills the object's fields from the block
 * of the running program, and leaves them as they were for a file that has no block.
 */
#include "shared/TInfoVersion.h"

#include <gtest/gtest.h>

#include "controls/ConversionError.h"
#include "shared/VersionBlock.h"

namespace vn {
namespace {

TEST(ShortVersion, FirstTwoNumbers) {
  struct Case {
    const char* version;
    const char* expected;
  };
  const Case cases[] = {
      {"1.5.0.21", "1.05"}, {"2.10.3", "2.10"}, {"1.5", "1.5"},       {"7", "7"}, {"", ""},
      {"3.123.0", "3.123"}, {"0.0.1", "0.00"},  {"+4.-2.0", "4.-02"},
  };
  for (const Case& c : cases) EXPECT_EQ(TInfoVersion::ShortVersion(c.version), c.expected) << c.version;
}

TEST(ShortVersion, ABadNumberIsAConversionError) {
  struct Case {
    const char* version;
    const char* message;
  };
  // The message quotes the offending part exactly, which may be empty ("1..0") or carry a trailing
  // space ("5 ").
  const Case cases[] = {
      {"1.x.0", "'x' ist kein g\xFCltiger Integerwert"},   {"eins.5.0", "'eins' ist kein g\xFCltiger Integerwert"},
      {"1..0", "'' ist kein g\xFCltiger Integerwert"},     {"v2.5", "'v2' ist kein g\xFCltiger Integerwert"},
      {"1.5 .0", "'5 ' ist kein g\xFCltiger Integerwert"},
  };
  for (const Case& c : cases) {
    try {
      TInfoVersion::ShortVersion(c.version);
      ADD_FAILURE() << c.version << " converted";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(VersionBlock, QueriesEntriesByPath) {
  using namespace std::string_literals;
  // The block is a four-byte "VNVI" tag followed by entries. Each entry is a zero-terminated path,
  // a four-byte length with its low byte first, and that many value bytes; the value of \A counts
  // its own zero.
  const std::string block = "VNVI"s + "\\A\0"s + "\x03\0\0\0"s + "xy\0"s + "\\B\0"s + "\x01\0\0\0"s + "z"s + "\0"s;
  EXPECT_EQ(queryVersionValue(block, "\\A"), std::optional<std::string_view>("xy\0"s));
  EXPECT_EQ(queryVersionValue(block, "\\B"), std::optional<std::string_view>("z"));
  EXPECT_EQ(queryVersionValue(block, "\\C"), std::nullopt);
  // 12 bytes are the 4 of the tag, the 3 of "\A\0", the 4 of its length and just 1 of its 3 value
  // bytes. The length runs past the end, so the lookup yields nothing instead of reading \B.
  EXPECT_EQ(queryVersionValue(block.substr(0, 12), "\\B"), std::nullopt);  // cut inside the first value
  // A wrong tag rejects the whole block.
  EXPECT_EQ(queryVersionValue("XXXX" + block.substr(4), "\\A"), std::nullopt);
}

// This test program carries a version block of its own (see CMakeLists.txt).
TEST(LoadVersionInfo, ReadsTheRunningProgram) {
  // With FileName left unset, the loader reads the test executable itself.
  TInfoVersion info;
  info.LoadVersionInfo();
  EXPECT_EQ(info.InternalName, "test_shared");
  EXPECT_EQ(info.FileDescription, "Tests der gemeinsamen Bibliothek^zweite Zeile");
  EXPECT_EQ(info.FileVersion, VN_PROJECT_VERSION);
  EXPECT_EQ(info.FileVersionShort, TInfoVersion::ShortVersion(VN_PROJECT_VERSION));
  EXPECT_EQ(info.ProductVersion, VN_PROJECT_VERSION);
  EXPECT_FALSE(info.CompanyName.empty());
  EXPECT_NE(info.Mail.find('@'), std::string::npos);
  EXPECT_EQ(info.Internet.rfind("https://", 0), 0u);
  EXPECT_NE(info.Licence.find("Gew\xE4hrleistung"), std::string::npos);
}

// Neither the text file, the missing file nor /proc/self/status has a block. The preset fields
// must survive, and FileVersionShort, which is otherwise derived from FileVersion, stays empty.
TEST(LoadVersionInfo, AFileWithoutTheBlockOrAMissingFileChangesNothing) {
  for (const char* file :
       {VN_SHARED_TEST_DATA "/NoVersion.txt", VN_SHARED_TEST_DATA "/Missing.bin", "/proc/self/status"}) {
    TInfoVersion info;
    info.FileName = file;
    info.FileVersion = "9.9";
    info.CompanyName = "vorher";
    info.LoadVersionInfo();
    EXPECT_EQ(info.FileVersion, "9.9") << file;
    EXPECT_EQ(info.CompanyName, "vorher") << file;
    EXPECT_EQ(info.FileVersionShort, "") << file;
  }
}

}  // namespace
}  // namespace vn
