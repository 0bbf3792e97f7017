/*
 * Tests the per-user desktop integration. installDesktopFileType writes a MIME package XML, a
 * desktop entry and a scalable icon under a given data home, and the tests read those files back
 * as raw bytes. Each fixture test gets its own fresh directory from mkdtemp and removes it
 * afterwards, so runs never share files. Further tests pin how desktopExecCommand quotes a path
 * for the Exec key and how userDataHome picks the data directory from the environment.
 */
#include "designer/ui/DesktopFileType.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace vn {
namespace {

// Reads the whole file in binary mode, so line endings are compared exactly as written; a missing
// file yields an empty string.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DesktopFileTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is passed through
    // its own writable buffer and then kept as the result.
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-xdg-XXXXXX").string();
    // A fatal assertion in SetUp stops the test before it can write into an unset directory.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataHome_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dataHome_); }
  std::filesystem::path dataHome_;
};

TEST_F(DesktopFileTypeTest, WritesMimeTypeAndDesktopEntryWithTheRealExecutable) {
  ASSERT_TRUE(installDesktopFileType(dataHome_, "/home/ann/varnel/build/VNIDE", false));
  std::string mime = slurp(dataHome_ / "mime" / "packages" / "varnel-vnf.xml");
  EXPECT_NE(mime.find("<mime-type type=\"application/x-varnel-form\">"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.vnf\"/>"), std::string::npos);

  std::string entry = slurp(dataHome_ / "applications" / "varnel-vnide.desktop");
  // rfind with position 0 only matches at the start, so this checks that the entry begins with its
  // group header.
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  // The executable path is quoted and followed by the %f field code, the form produced by
  // desktopExecCommand.
  EXPECT_NE(entry.find("\nExec=\"/home/ann/varnel/build/VNIDE\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("\nMimeType=application/x-varnel-form;\n"), std::string::npos);
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=varnel-vnide\n"), std::string::npos);
  std::string icon = slurp(dataHome_ / "icons" / "hicolor" / "scalable" / "apps" / "varnel-vnide.svg");
  EXPECT_EQ(icon.rfind("<svg ", 0), 0u);
}

TEST_F(DesktopFileTypeTest, ReplacesAnOlderEntry) {
  ASSERT_TRUE(installDesktopFileType(dataHome_, "/old/VNIDE", false));
  ASSERT_TRUE(installDesktopFileType(dataHome_, "/new/VNIDE", false));
  std::string entry = slurp(dataHome_ / "applications" / "varnel-vnide.desktop");
  EXPECT_EQ(entry.find("/old/"), std::string::npos);
  EXPECT_NE(entry.find("Exec=\"/new/VNIDE\" %f"), std::string::npos);
  // The install must leave no temporary sibling behind once it replaces the older entry.
  EXPECT_FALSE(std::filesystem::exists(dataHome_ / "applications" / "varnel-vnide.desktop.new"));
}

TEST_F(DesktopFileTypeTest, FailsWhenTheFolderCannotBeMade) {
  // A plain file stands where the data home should be, so no folder can be created beneath it and
  // the install has to report failure.
  std::ofstream(dataHome_ / "file") << "x";
  EXPECT_FALSE(installDesktopFileType(dataHome_ / "file", "/bin/VNIDE", false));
}

TEST(DesktopExecCommand, EscapesWhatTheEntrySyntaxReserves) {
  // The expected strings carry two layers of escaping. For "/a$b/VNIDE" the literal holds four
  // backslashes, so the entry text is "/a\\$b/VNIDE" in quotes: one backslash for the quoted
  // argument and one more because the entry's string value unescapes again. A single backslash in
  // the path becomes four in the entry, and % is doubled to %%.
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/VNIDE", "\"/usr/bin/VNIDE\" %f"}, {"/my apps/VNIDE", "\"/my apps/VNIDE\" %f"},
      {"/a$b/VNIDE", "\"/a\\\\$b/VNIDE\" %f"},     {"/a\"b/VNIDE", "\"/a\\\\\"b/VNIDE\" %f"},
      {"/a\\b/VNIDE", "\"/a\\\\\\\\b/VNIDE\" %f"}, {"/100%/VNIDE", "\"/100%%/VNIDE\" %f"},
  };
  // The path is streamed after the comparison so a failure names the case that broke.
  for (const auto& [path, exec] : cases) EXPECT_EQ(desktopExecCommand(path), exec) << path;
}

TEST(UserDataHome, FollowsXdgDataHomeThenHome) {
  const char* oldData = std::getenv("XDG_DATA_HOME");
  // The old value is copied, because getenv's pointer may not survive the later setenv calls.
  std::string saved = oldData ? oldData : "";
  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(userDataHome(), std::filesystem::path("/xdg/data"));
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(userDataHome(), std::filesystem::path(std::getenv("HOME")) / ".local" / "share");
  // The environment is restored, or unset if it was unset before, so later tests in the process
  // see the original value.
  if (oldData)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vn
