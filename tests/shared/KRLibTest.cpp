/*
 * Tests the helper library in three parts. The first maps Windows platform and version numbers to
 * a version code and its NT flag. The second checks the form of the local IP address. The third
 * exercises CreateRegKey, WriteRegString and DeleteRegKey against a fresh registry in a temporary
 * directory for each test. Their effects are read back through the Registry object's queries, or
 * as the exact REGEDIT4 text of a root key's backing file.
 */
#include "shared/KRLib.h"

#include "platform/os/Registry.h"
#include "tests/os/RegValuePrinter.h"
#include "tests/os/TempRegistryDir.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace vn {
namespace {

using Names = std::vector<std::string>;

// One table row: platform id, major and minor version as input, the expected code and NT flag, and
// a label that is printed on failure.
struct VersionCase {
  unsigned platformId, major, minor;
  int code;
  bool nt;
  const char* system;
};

// Platform 0 always gives 0x0001. Platform 1 gives 0x1000 below major 4, and at major 4 it splits
// by minor: below 10 gives 0x1000, 10 to 89 gives 0x1010, and 90 and up gives 0x1070, which any
// higher major also gives. Platform 2 gives 0x2000 at major 3, 0x2010 at major 4 and 0x2030 from
// major 5 on. Any other platform gives 0. Only the 0x2xxx codes count as NT.
TEST(WindowsVersion, CodeTable) {
  const VersionCase cases[] = {
      {0, 3, 10, 0x0001, false, "Win32s"},
      {0, 9, 99, 0x0001, false, "Win32s, whatever the numbers"},
      {1, 4, 0, 0x1000, false, "Windows 95"},
      {1, 3, 95, 0x1000, false, "95 family below major 4"},
      {1, 4, 9, 0x1000, false, "Windows 95 OSR"},
      {1, 4, 10, 0x1010, false, "Windows 98"},
      {1, 4, 89, 0x1010, false, "Windows 98, upper end"},
      {1, 4, 90, 0x1070, false, "Windows Me"},
      {1, 5, 200, 0x1070, false, "95 family beyond Me"},
      {2, 3, 51, 0x2000, true, "NT 3.51"},
      {2, 4, 0, 0x2010, true, "NT 4"},
      {2, 4, 90, 0x2010, true, "NT 4 with a large minor"},
      {2, 5, 0, 0x2030, true, "Windows 2000"},
      {2, 5, 1, 0x2030, true, "Windows XP"},
      {2, 10, 0, 0x2030, true, "Windows 10"},
      {3, 10, 0, 0x0000, false, "Windows CE"},
      {99, 1, 1, 0x0000, false, "unknown platform"},
  };
  for (const VersionCase& c : cases) {
    int code = windowsVersionCode(c.platformId, c.major, c.minor);
    EXPECT_EQ(code, c.code) << c.system;
    EXPECT_EQ(isNTVersionCode(code), c.nt) << c.system;
  }
}

// The running system is expected to report the newest NT code, 0x2030.
TEST(WindowsVersion, ThisSystemCountsAsWindows2000OrLater) {
  EXPECT_EQ(GetWindowsVersion(), 0x2030);
  EXPECT_TRUE(IsWindowsNT());
}

TEST(LocalIP, IsDottedDecimal) {
  std::string ip = GetLocalIP();
  // The pattern checks only four dot-separated groups of one to three digits, so an out-of-range
  // group such as 999 would still match.
  EXPECT_TRUE(std::regex_match(ip, std::regex(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})"))) << ip;
}

class KRLibRegistry : public ::testing::Test {
 protected:
  test::TempRegistryDir dir;
  // Declared after dir, so dir is built first and its path exists when the Registry is constructed
  // from it.
  Registry registry{dir.path()};

  // Reads the root's whole backing file in binary mode, so line endings are compared byte for
  // byte.
  std::string fileText(RootKey root) const {
    std::ifstream in(registry.fileOf(root), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(KRLibRegistry, CreateRegKeyMakesTheWholePathAndReportsExistence) {
  // Missing intermediate keys are created along the way.
  EXPECT_TRUE(CreateRegKey(HKEY_CLASSES_ROOT, "Varnel Form\\shell\\open\\command"));
  EXPECT_TRUE(registry.keyExists(HKEY_CLASSES_ROOT, "Varnel Form\\shell\\open\\command"));
  // The lookup ignores case: the existing "shell" is found, so no second key is made and the first
  // spelling is kept. An empty segment, made here by a doubled backslash, makes the call fail.
  EXPECT_TRUE(CreateRegKey(HKEY_CLASSES_ROOT, "VARNEL FORM\\Shell"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CLASSES_ROOT, "Varnel Form"), Names{"shell"});
  EXPECT_FALSE(CreateRegKey(HKEY_CLASSES_ROOT, "bad\\\\path"));
}

TEST_F(KRLibRegistry, WriteRegStringNeedsTheKey) {
  // Writing does not create the key, so the first write fails and leaves nothing behind. An empty
  // value name addresses the key's default value.
  EXPECT_FALSE(WriteRegString(HKEY_CLASSES_ROOT, ".vnf", "", "Varnel Form"));
  EXPECT_FALSE(registry.keyExists(HKEY_CLASSES_ROOT, ".vnf"));
  ASSERT_TRUE(CreateRegKey(HKEY_CLASSES_ROOT, ".vnf"));
  EXPECT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, ".vnf", "", "Varnel Form"));
  EXPECT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, ".vnf", "Content Type", "text/plain"));
  EXPECT_EQ(registry.readValue(HKEY_CLASSES_ROOT, ".vnf", ""), RegValue::string("Varnel Form"));
  // Value names are matched regardless of case.
  EXPECT_EQ(registry.readValue(HKEY_CLASSES_ROOT, ".vnf", "content type"), RegValue::string("text/plain"));
}

TEST_F(KRLibRegistry, WriteRegStringStoresTheTerminatingZero) {
  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "k"));
  // The stored REG_SZ data includes the terminating zero. An embedded zero ends the string, so
  // "ab\0cd" is stored as "ab\0". An empty string stores the single zero byte.
  ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, "k", "v", "abc"));
  ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, "k", "cut", std::string("ab\0cd", 5)));
  ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, "k", "empty", ""));
  EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "k", "v"), (RegValue{REG_SZ, std::string("abc\0", 4)}));
  EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "k", "cut"), (RegValue{REG_SZ, std::string("ab\0", 3)}));
  EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "k", "empty"), (RegValue{REG_SZ, std::string("\0", 1)}));
}

// The designer's file-type registration, step by step, as it reads in the file.
TEST_F(KRLibRegistry, FileTypeRegistrationReadsPlainly) {
  // The backslashes and quotes in this path and command line show how values are escaped in the
  // file below.
  const std::string program = "C:\\Programme\\Varnel\\VNIDE.exe";
  const std::pair<std::string, std::string> entries[] = {
      {".vnf", "Varnel Form"},
      {"Varnel Form", "Varnel Form"},
      {"Varnel Form\\DefaultIcon", program + ",1"},
      {"Varnel Form\\shell\\open\\command", program + " \"%1\" %*"},
  };
  for (const auto& [key, text] : entries) {
    EXPECT_TRUE(CreateRegKey(HKEY_CLASSES_ROOT, key));
    EXPECT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, key, "", text));
  }
  // Keys appear in creation order. The implicitly created "shell" and "shell\open" appear as empty
  // sections. A default value is written as @, and each backslash and quote inside a value is
  // escaped with a backslash.
  EXPECT_EQ(fileText(HKEY_CLASSES_ROOT),
            "REGEDIT4\n\n"
            "[HKEY_CLASSES_ROOT\\.vnf]\n@=\"Varnel Form\"\n\n"
            "[HKEY_CLASSES_ROOT\\Varnel Form]\n@=\"Varnel Form\"\n\n"
            "[HKEY_CLASSES_ROOT\\Varnel Form\\DefaultIcon]\n@=\"C:\\\\Programme\\\\Varnel\\\\VNIDE.exe,1\"\n\n"
            "[HKEY_CLASSES_ROOT\\Varnel Form\\shell]\n\n"
            "[HKEY_CLASSES_ROOT\\Varnel Form\\shell\\open]\n\n"
            "[HKEY_CLASSES_ROOT\\Varnel Form\\shell\\open\\command]\n"
            "@=\"C:\\\\Programme\\\\Varnel\\\\VNIDE.exe \\\"%1\\\" %*\"\n\n");
  // A second identical registration must leave the file byte for byte the same, so creating an
  // existing key and rewriting the same value both succeed without changes.
  std::string before = fileText(HKEY_CLASSES_ROOT);
  for (const auto& [key, text] : entries) {
    EXPECT_TRUE(CreateRegKey(HKEY_CLASSES_ROOT, key));
    EXPECT_TRUE(WriteRegString(HKEY_CLASSES_ROOT, key, "", text));
  }
  EXPECT_EQ(fileText(HKEY_CLASSES_ROOT), before) << "registering again changes nothing";
}

TEST_F(KRLibRegistry, DeleteRegKeyRemovesTheNestedTree) {
  // The key to delete holds nested subkeys and a value deep inside it, and it has a value of its
  // own.
  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "Software\\Varnel\\Old\\Deeper\\Deepest"));
  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "Software\\Varnel\\Other"));
  ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, "Software\\Varnel\\Old\\Deeper", "x", "y"));
  ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, "Software\\Varnel", "", "top"));
  // A key also named Varnel under another parent, which must survive because deletion goes by the
  // full path.
  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));

  EXPECT_TRUE(DeleteRegKey(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "Software"), Names{"Brindle"});
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
}

TEST_F(KRLibRegistry, DeleteRegKeyOfMissingKeyFailsAndChangesNothing) {
  // A failing delete on an empty registry does not even create the root's backing file.
  EXPECT_FALSE(DeleteRegKey(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_FALSE(std::filesystem::exists(registry.fileOf(HKEY_CURRENT_USER)));

  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "Software\\Brindle"));
  std::string before = fileText(HKEY_CURRENT_USER);
  // Once the file exists, deleting a missing key, either at the top or under an existing parent,
  // returns false and leaves the file text unchanged.
  EXPECT_FALSE(DeleteRegKey(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_FALSE(DeleteRegKey(HKEY_CURRENT_USER, "Software\\Brindle\\Missing"));
  EXPECT_EQ(fileText(HKEY_CURRENT_USER), before);
}

TEST_F(KRLibRegistry, DeleteRegKeyRefusesTheRoot) {
  ASSERT_TRUE(CreateRegKey(HKEY_CURRENT_USER, "Software\\Brindle"));
  // An empty path names the root itself, which is refused, and its contents are kept.
  EXPECT_FALSE(DeleteRegKey(HKEY_CURRENT_USER, ""));
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Brindle"));
}

}  // namespace
}  // namespace vn
