/*
 * Tests the helpers that keep integer settings under a company branch below Software in
 * HKEY_CURRENT_USER, using a Registry stored in a temporary directory. Each test calls
 * CreateCompanyKey, WriteCompanyInteger and ReadCompanyInteger with a subkey path, then inspects
 * the result through the fixture's registry. Reads fall back to the given default for a missing
 * key, subkey or value, and writes never create a missing subkey.
 */
#include "shared/Brindle.h"

#include "platform/os/Registry.h"
#include "tests/os/RegValuePrinter.h"
#include "tests/os/TempRegistryDir.h"

#include <fstream>

#include <gtest/gtest.h>

namespace vn {
namespace {

class BrindleTest : public ::testing::Test {
 protected:
  test::TempRegistryDir dir;
  Registry registry{dir.path()};

  // Stores a raw value of any type directly, so that values the helpers would never write can be
  // read back.
  void putValue(const std::string& name, const RegValue& value) {
    ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
    ASSERT_TRUE(registry.writeValue(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE", name, value));
  }
};

TEST_F(BrindleTest, CreateCompanyKeyAppendsTheSubkeyToTheBranch) {
  CreateCompanyKey("Varnel\\IDE");
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
  // An empty subkey creates only the branch itself, which stays the single child of Software.
  CreateCompanyKey("");
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "Software"), std::vector<std::string>{"Brindle"});
}

TEST_F(BrindleTest, WrittenIntegersReadBackAsDoubleWords) {
  CreateCompanyKey("Varnel\\IDE");
  const int numbers[] = {363, 0, -1, -32000, 2147483647, -2147483647 - 1};
  for (int n : numbers) {
    WriteCompanyInteger("Varnel\\IDE", "Left", n);
    EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 12345), n);
  }
  // The lowest int is stored as the double word 0x80000000, the same 32 bits.
  EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE", "Left"),
            RegValue::dword(0x80000000u));
  // Subkey and value names match regardless of case.
  EXPECT_EQ(ReadCompanyInteger("VARNEL\\ide", "LEFT", 5), -2147483647 - 1);
}

TEST_F(BrindleTest, MissingKeySubkeyOrValueGivesTheDefault) {
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 363), 363) << "no company key";
  CreateCompanyKey("Other");
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 363), 363) << "no subkey";
  CreateCompanyKey("Varnel\\IDE");
  WriteCompanyInteger("Varnel\\IDE", "Top", 1);
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 363), 363) << "no value";
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Top", 363), 1);
}

struct StoredCase {
  const char* what;
  RegValue value;
  int expected;
};

TEST_F(BrindleTest, ReadsTheFourBytesWhateverTheType) {
  constexpr int fallback = -77;
  // Data of up to four bytes of any type is read as a little-endian integer with missing high
  // bytes set to zero, so binary 01 02 03 04 gives 0x04030201; anything longer gives the default,
  // even with the double word type.
  const StoredCase cases[] = {
      {"double word", RegValue::dword(601), 601},
      {"string of three characters and its zero", RegValue::string("abc"), 0x00636261},
      {"binary of four bytes", RegValue::binary("\x01\x02\x03\x04"), 0x04030201},
      {"string longer than four bytes", RegValue::string("abcd"), fallback},
      {"binary of eight bytes", RegValue::binary(std::string(8, '\x01')), fallback},
      {"double word type with five bytes", RegValue{REG_DWORD, "\x01\x02\x03\x04\x05"}, fallback},
      {"binary of two bytes", RegValue::binary("\x34\x12"), 0x1234},
      {"empty binary", RegValue::binary(""), 0},
  };
  for (const StoredCase& c : cases) {
    putValue("v", c.value);
    EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "v", fallback), c.expected) << c.what;
  }
}

TEST_F(BrindleTest, WriteIntoMissingSubkeyWritesNothing) {
  WriteCompanyInteger("Varnel\\IDE", "Left", 1);
  // Without the company key nothing is written, not even the registry file.
  EXPECT_FALSE(std::filesystem::exists(registry.fileOf(HKEY_CURRENT_USER)));
  CreateCompanyKey("Varnel");
  WriteCompanyInteger("Varnel\\IDE", "Left", 1);
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
  EXPECT_TRUE(registry.valueNames(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel").empty());
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 9), 9);
}

TEST_F(BrindleTest, CorruptRegistryGivesDefaultsAndIsKept) {
  std::filesystem::create_directories(dir.path());
  std::ofstream(registry.fileOf(HKEY_CURRENT_USER), std::ios::binary) << "\xFF\xFE not a registry";
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 363), 363);
  CreateCompanyKey("Varnel\\IDE");
  WriteCompanyInteger("Varnel\\IDE", "Left", 10);
  EXPECT_EQ(ReadCompanyInteger("Varnel\\IDE", "Left", 363), 10);
  // The unreadable file is kept beside the new one with a .corrupt suffix.
  EXPECT_TRUE(std::filesystem::exists(registry.fileOf(HKEY_CURRENT_USER).string() + ".corrupt"));
}

}  // namespace
}  // namespace vn
