/*
 * Exercises Registry, which keeps each root key in its own REGEDIT4 text file, named after the
 * root, inside one folder. Changes are written to that file, so a second Registry on the same
 * folder sees what the first one wrote. Invalid paths and failed changes leave the file as it was.
 * A damaged file reads as empty and is kept as a .corrupt copy on the next successful write. A
 * path that cannot be read at all blocks writes and stays untouched.
 */
#include "platform/os/Registry.h"

#include "tests/os/TempRegistryDir.h"

#include <fstream>
#include <sstream>

#include "tests/os/RegValuePrinter.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

using Names = std::vector<std::string>;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Opens in binary mode so the bytes land exactly as given, with no line-ending translation.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// dir is declared before registry, so the temporary folder exists before registry is built from
// its path.
class RegistryTest : public ::testing::Test {
 protected:
  test::TempRegistryDir dir;
  Registry registry{dir.path()};
};

// The variable set by TempRegistryDir takes precedence. Without it, XDG_CONFIG_HOME is used, and
// when that is empty, HOME/.config takes its place.
TEST(RegistryLocation, FollowsTheEnvironment) {
  test::TempRegistryDir dir;
  EXPECT_EQ(Registry::currentUserDirectory(), dir.path());
  ::unsetenv("VARNEL_REGISTRY_DIR");
  std::optional<std::string> oldConfig;
  if (const char* c = std::getenv("XDG_CONFIG_HOME")) oldConfig = c;
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(Registry::currentUserDirectory(), std::filesystem::path("/cfg/varnel/registry"));
  ::setenv("XDG_CONFIG_HOME", "", 1);
  std::optional<std::string> oldHome;
  if (const char* h = std::getenv("HOME")) oldHome = h;
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(Registry::currentUserDirectory(), std::filesystem::path("/home/someone/.config/varnel/registry"));
  // HOME and XDG_CONFIG_HOME are restored here, while the registry variable is restored by dir's
  // destructor.
  if (oldHome) ::setenv("HOME", oldHome->c_str(), 1);
  if (oldConfig)
    ::setenv("XDG_CONFIG_HOME", oldConfig->c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(RegistryTest, EachRootHasItsOwnFile) {
  EXPECT_EQ(registry.fileOf(HKEY_CLASSES_ROOT), dir.path() / "HKEY_CLASSES_ROOT.reg");
  ASSERT_TRUE(registry.createKey(HKEY_CLASSES_ROOT, ".vnf"));
  EXPECT_TRUE(registry.keyExists(HKEY_CLASSES_ROOT, ".vnf"));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, ".vnf"));
  EXPECT_FALSE(std::filesystem::exists(registry.fileOf(HKEY_CURRENT_USER)));
}

TEST_F(RegistryTest, NothingExistsBeforeTheFirstWrite) {
  // The root itself counts as existing even before any file is on disk.
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, ""));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, ""), Names{});
  EXPECT_FALSE(registry.readValue(HKEY_CURRENT_USER, "Software", "x"));
}

TEST_F(RegistryTest, CreateMakesEveryKeyOnThePathAndKeepsItsCase) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "SOFTWARE\\brindle\\VARNEL\\ide"));
  // Creating an existing path again, in other case, succeeds and renames nothing.
  EXPECT_TRUE(registry.createKey(HKEY_CURRENT_USER, "software\\BRINDLE"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, ""), Names{"Software"});
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "software"), Names{"Brindle"});
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"), Names{});
}

TEST_F(RegistryTest, InvalidPathsChangeNothing) {
  for (const char* path : {"\\Software", "a\\\\b", "a\nb"}) {
    EXPECT_FALSE(registry.createKey(HKEY_CURRENT_USER, path)) << path;
    EXPECT_FALSE(registry.deleteTree(HKEY_CURRENT_USER, path)) << path;
    EXPECT_FALSE(registry.writeValue(HKEY_CURRENT_USER, path, "v", RegValue::dword(1))) << path;
  }
  // All three refusals happen before anything is written, so the file is never even created.
  EXPECT_FALSE(std::filesystem::exists(registry.fileOf(HKEY_CURRENT_USER)));
}

TEST_F(RegistryTest, EmptyKeysSurviveInTheFile) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Empty"));
  // Every key on the path gets its own section, parents first, each followed by a blank line. This
  // is why keys without values survive a reload.
  EXPECT_EQ(fileText(registry.fileOf(HKEY_CURRENT_USER)),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n[HKEY_CURRENT_USER\\Software\\Empty]\n\n");
  EXPECT_TRUE(Registry(dir.path()).keyExists(HKEY_CURRENT_USER, "Software\\Empty"));
}

// Unlike createKey, writeValue does not make missing keys: the failed write leaves even the parent
// uncreated.
TEST_F(RegistryTest, WriteNeedsAnExistingKey) {
  EXPECT_FALSE(registry.writeValue(HKEY_CURRENT_USER, "Software\\Missing", "v", RegValue::dword(1)));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Missing"));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software"));
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Present"));
  EXPECT_TRUE(registry.writeValue(HKEY_CURRENT_USER, "Software\\PRESENT", "v", RegValue::dword(7)));
  EXPECT_EQ(registry.readValue(HKEY_CURRENT_USER, "software\\present", "V"), RegValue::dword(7));
}

TEST_F(RegistryTest, ValuesKeepTypeAndBytes) {
  ASSERT_TRUE(registry.createKey(HKEY_CLASSES_ROOT, "Varnel Form"));
  // Covers each value type, including a name with a quote, a backslash, an equals sign and a high
  // byte, and a string holding backslashes and quotes. Each must come back unchanged after
  // reloading.
  const std::pair<std::string, RegValue> values[] = {
      {"", RegValue::string("Varnel Form")},
      {"dword", RegValue::dword(42)},
      {"binary", RegValue::binary(std::string("\0\x01\xFF", 3))},
      {"expand", RegValue{REG_EXPAND_SZ, std::string("%x%\0", 4)}},
      {"q\"u\\o=t\xE9", RegValue::string("C:\\Programme\\VNIDE.exe \"%1\" %*")},
  };
  for (const auto& [name, value] : values)
    ASSERT_TRUE(registry.writeValue(HKEY_CLASSES_ROOT, "Varnel Form", name, value)) << name;
  // A fresh Registry has only the file to go on, so equality here shows that the bytes survived
  // the text format.
  Registry other(dir.path());
  for (const auto& [name, value] : values)
    EXPECT_EQ(other.readValue(HKEY_CLASSES_ROOT, "varnel form", name), value) << name;
  // Value names come back in write order, and the default value comes first only because it was
  // written first.
  EXPECT_EQ(other.valueNames(HKEY_CLASSES_ROOT, "Varnel Form"),
            (Names{"", "dword", "binary", "expand", "q\"u\\o=t\xE9"}));
  // A DWORD is written as eight lowercase hex digits: 42 gives 0000002a.
  EXPECT_NE(fileText(registry.fileOf(HKEY_CLASSES_ROOT)).find("\"dword\"=dword:0000002a\n"), std::string::npos);
}

TEST_F(RegistryTest, ValueNamesWithLineBreaksAreRefused) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "k"));
  EXPECT_FALSE(registry.writeValue(HKEY_CURRENT_USER, "k", "a\nb", RegValue::dword(1)));
  // The refused write adds no value under any spelling.
  EXPECT_EQ(registry.valueNames(HKEY_CURRENT_USER, "k"), Names{});
}

TEST_F(RegistryTest, DeleteTreeRemovesEverythingBelowAndNothingBeside) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Varnel\\a\\b\\c"));
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Varnel\\d"));
  ASSERT_TRUE(registry.writeValue(HKEY_CURRENT_USER, "Software\\Varnel\\a\\b", "v", RegValue::dword(1)));
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Varnelx"));
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));

  // The path is matched without regard to case. The sibling whose name merely extends it, and the
  // same-named key deeper under another parent, must both stay.
  EXPECT_TRUE(registry.deleteTree(HKEY_CURRENT_USER, "SOFTWARE\\varnel"));
  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, "Software"), (Names{"Brindle", "Varnelx"}));
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
}

TEST_F(RegistryTest, DeleteOfMissingKeyFailsAndLeavesTheFileAlone) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software\\Brindle"));
  std::string before = fileText(registry.fileOf(HKEY_CURRENT_USER));
  EXPECT_FALSE(registry.deleteTree(HKEY_CURRENT_USER, "Software\\Varnel"));
  EXPECT_FALSE(registry.deleteTree(HKEY_CURRENT_USER, "Nothing\\Here"));
  // A root with no file fails without creating one.
  EXPECT_FALSE(registry.deleteTree(HKEY_LOCAL_MACHINE, "Software"));
  EXPECT_EQ(fileText(registry.fileOf(HKEY_CURRENT_USER)), before);
  EXPECT_FALSE(std::filesystem::exists(registry.fileOf(HKEY_LOCAL_MACHINE)));
}

TEST_F(RegistryTest, RootCannotBeDeleted) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Software"));
  // An empty path names the root, which deleteTree refuses.
  EXPECT_FALSE(registry.deleteTree(HKEY_CURRENT_USER, ""));
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Software"));
}

TEST_F(RegistryTest, LeavesNoTemporaryFilesBehind) {
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "a"));
  ASSERT_TRUE(registry.writeValue(HKEY_CURRENT_USER, "a", "v", RegValue::dword(1)));
  Names files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  // After a write, only the data file and its lock file remain in the folder. No other file used
  // while writing is left behind.
  EXPECT_EQ(files, (Names{"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"}));
}

TEST_F(RegistryTest, CorruptFileReadsAsEmptyAndIsKeptOnTheNextWrite) {
  // Whatever part the parser rejects, the whole file reads as empty, not just the bad section.
  const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"x\"=dword:zz\n\x01\x02";
  std::filesystem::path file = registry.fileOf(HKEY_CURRENT_USER);
  writeFile(file, damaged);

  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software"));
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, ""), Names{});
  EXPECT_FALSE(registry.readValue(HKEY_CURRENT_USER, "Software", "x"));
  // The empty view has nothing to delete, so the call fails, and the file must neither be
  // rewritten nor set aside.
  EXPECT_FALSE(registry.deleteTree(HKEY_CURRENT_USER, "Software"));
  EXPECT_EQ(fileText(file), damaged) << "a failed change leaves the file as it was";
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));

  // The first successful write keeps the damaged bytes in a .corrupt copy before replacing the
  // file.
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Fresh"));
  EXPECT_EQ(fileText(file.string() + ".corrupt"), damaged);
  EXPECT_TRUE(registry.keyExists(HKEY_CURRENT_USER, "Fresh"));

  writeFile(file, "garbage again");
  // A second damaged file goes to .corrupt.1, so the older copy is kept. The new content holds
  // only Fresher because the damaged file read as empty.
  ASSERT_TRUE(registry.createKey(HKEY_CURRENT_USER, "Fresher"));
  EXPECT_EQ(fileText(file.string() + ".corrupt"), damaged) << "an older copy is not overwritten";
  EXPECT_EQ(fileText(file.string() + ".corrupt.1"), "garbage again");
  EXPECT_EQ(registry.subkeyNames(HKEY_CURRENT_USER, ""), Names{"Fresher"});
}

// Unlike a damaged file, an unreadable one makes writes fail, so nothing stored there can be lost.
TEST_F(RegistryTest, UnreadableFileIsNeverReplaced) {
  // A folder where the file should be cannot be read, even by root.
  std::filesystem::path file = registry.fileOf(HKEY_CURRENT_USER);
  std::filesystem::create_directory(file);
  std::filesystem::path inside = file / "keep";
  writeFile(inside, "x");

  EXPECT_FALSE(registry.keyExists(HKEY_CURRENT_USER, "Software"));
  EXPECT_FALSE(registry.createKey(HKEY_CURRENT_USER, "Software"));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_EQ(fileText(inside), "x");
}

TEST_F(RegistryTest, MissingFolderIsCreatedOnFirstWrite) {
  // The folder is two levels deep and does not exist yet. Reading treats it as empty, and the
  // first write creates it.
  Registry nested(dir.path() / "deep" / "er");
  EXPECT_FALSE(nested.keyExists(HKEY_USERS, "x"));
  ASSERT_TRUE(nested.createKey(HKEY_USERS, "x"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "deep" / "er" / "HKEY_USERS.reg"));
}

}  // namespace
}  // namespace vn
