/*
 * Tests AtomicFileWriter::write, which replaces the whole content of a file, and readFileImage,
 * which reads a whole regular file into a string or gives nullopt. The writer must leave no
 * temporary files behind and keep the replaced file's permissions. It must write through symbolic
 * links while leaving them as links. It must refuse bad targets with a given error code without
 * changing the folder, and keep the old content when the file-size limit is hit part-way. Each
 * test works in its own TempFolder and compares the folder's contents before and after.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/os/AtomicFileWriter.h"
#include "designer/document/FileImage.h"
#include "tests/document/TempFolder.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFileWriter, CreatesAndReplacesLeavingNoTemporaryFiles) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  ASSERT_TRUE(AtomicFileWriter::write(path, "first"));
  EXPECT_EQ(readFileImage(path), "first");
  // An embedded NUL and a high byte must come back byte for byte; the length argument keeps them
  // in the string.
  ASSERT_TRUE(AtomicFileWriter::write(path, std::string("second\0\xFF", 8)));
  EXPECT_EQ(readFileImage(path), std::string("second\0\xFF", 8));
  // Only the target remains, so no temporary file was left in the folder.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});
}

TEST(AtomicFileWriter, KeepsThePermissionsOfTheReplacedFile) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  ASSERT_TRUE(AtomicFileWriter::write(path, "old"));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(AtomicFileWriter::write(path, "new"));
  // Masking with perms::all compares only the permission bits.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What the folder holds: each entry with its kind and, for a file its content,
// for a link where it points.
std::vector<std::string> snapshot(const TempFolder& folder) {
  std::vector<std::string> lines;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    std::string line = entry.path().lexically_relative(folder.path()).string();
    if (entry.is_symlink())
      line += " -> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      line += " = " + readFileImage(entry.path().string()).value_or("?");
    else
      line += "/";
    lines.push_back(line);
  }
  // Sorted because the order of the directory iterator is unspecified.
  std::sort(lines.begin(), lines.end());
  return lines;
}

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link, where it points ("@" = the folder)
  std::string written;                                     // the path written to
  std::string replaced;                                    // the file that gets the bytes
};

TEST(AtomicFileWriter, WritesThroughSymbolicLinksWhichStayLinks) {
  // Each case names the path written to and the file where the bytes must land. For a link to a
  // missing file, the file must be created at the link's target.
  const std::vector<LinkCase> cases = {
      {"relative link", {{"form.vnf", "real.vnf"}}, "form.vnf", "real.vnf"},
      {"absolute link", {{"form.vnf", "@/sub/real.vnf"}}, "form.vnf", "sub/real.vnf"},
      {"link to a link", {{"form.vnf", "mid.vnf"}, {"mid.vnf", "sub/real.vnf"}}, "form.vnf", "sub/real.vnf"},
      {"relative to the link's own folder", {{"sub/form.vnf", "../real.vnf"}}, "sub/form.vnf", "real.vnf"},
      {"link to a missing file", {{"form.vnf", "sub/new.vnf"}}, "form.vnf", "sub/new.vnf"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directory(folder.file("sub"));
    std::ofstream(folder.file("real.vnf")) << "old";
    std::ofstream(folder.file("sub/real.vnf")) << "old";
    for (const auto& [link, target] : c.links) {
      std::string to = target;
      // A target starting with "@" becomes absolute: "@/sub/real.vnf" turns into the folder path
      // followed by "/sub/real.vnf".
      if (to.rfind("@", 0) == 0) to = folder.path() + to.substr(1);
      fs::create_symlink(to, folder.file(link));
    }
    std::vector<std::string> expected = snapshot(folder);
    // Expected state: every link is unchanged, and only the final target changes from old to new,
    // or is added if it was missing.
    for (std::string& line : expected)
      if (line == c.replaced + " = old") line = c.replaced + " = new";
    if (!fs::exists(folder.file(c.replaced))) expected.push_back(c.replaced + " = new");
    std::sort(expected.begin(), expected.end());

    std::error_code error;
    EXPECT_TRUE(AtomicFileWriter::write(folder.file(c.written), "new", error));
    EXPECT_FALSE(error);
    EXPECT_EQ(snapshot(folder), expected);
  }
}

struct RefusalCase {
  const char* name;
  std::string written;
  std::errc reason;
};

TEST(AtomicFileWriter, RefusesWithTheReasonAndTouchesNothing) {
  // loop-a and loop-b point at each other, and to-sub links to a folder.
  const std::vector<RefusalCase> cases = {
      {"read-only file", "readonly.vnf", std::errc::permission_denied},
      {"link to a read-only file", "to-readonly.vnf", std::errc::permission_denied},
      {"links in a circle", "loop-a.vnf", std::errc::too_many_symbolic_link_levels},
      {"a folder", "sub", std::errc::is_a_directory},
      {"a link to a folder", "to-sub", std::errc::is_a_directory},
      {"a name ending in a slash", "sub/", std::errc::is_a_directory},
      {"a missing folder", "missing/form.vnf", std::errc::no_such_file_or_directory},
      {"below a file", "plain/form.vnf", std::errc::not_a_directory},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directory(folder.file("sub"));
    std::ofstream(folder.file("plain")) << "x";
    std::ofstream(folder.file("readonly.vnf")) << "keep";
    // The folder itself stays writable, so the refusal for readonly.vnf depends on the file's own
    // read-only bits.
    fs::permissions(folder.file("readonly.vnf"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("readonly.vnf", folder.file("to-readonly.vnf"));
    fs::create_symlink("loop-b.vnf", folder.file("loop-a.vnf"));
    fs::create_symlink("loop-a.vnf", folder.file("loop-b.vnf"));
    fs::create_symlink("sub", folder.file("to-sub"));
    const std::vector<std::string> before = snapshot(folder);

    std::error_code error;
    EXPECT_FALSE(AtomicFileWriter::write(folder.file(c.written), "data", error));
    EXPECT_EQ(error, std::make_error_code(c.reason)) << error.message();
    EXPECT_EQ(snapshot(folder), before);
  }
  // An empty path is refused as a missing file.
  std::error_code error;
  EXPECT_FALSE(AtomicFileWriter::write("", "data", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

// The disk fills up half-way through the new content.
TEST(AtomicFileWriter, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  const std::string old(1000, 'o');
  ASSERT_TRUE(AtomicFileWriter::write(path, old));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, going past the size limit makes the write call fail with EFBIG instead
  // of ending the process.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // A limit of 4096 bytes leaves the existing 1000-byte file alone but stops the 100000-byte
  // content part-way.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::error_code error;
  const bool written = AtomicFileWriter::write(path, std::string(100000, 'n'), error);
  // The limit and the signal handler are restored before the checks below, so later tests run
  // unlimited.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  // EFBIG surfaces as errc::file_too_large.
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(readFileImage(path), old);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});
}

TEST(FileImage, ReadsWholeFilesWithinTheLimit) {
  TempFolder folder;
  const std::string path = folder.file("a.vnf");
  std::ofstream(path, std::ios::binary) << std::string("ab\0cd", 5);
  EXPECT_EQ(readFileImage(path), std::string("ab\0cd", 5));
  // A limit equal to the 5-byte size is accepted, and one below it gives nullopt.
  EXPECT_EQ(readFileImage(path, 5), std::string("ab\0cd", 5));
  EXPECT_EQ(readFileImage(path, 4), std::nullopt);
  EXPECT_EQ(readFileImage(folder.file("missing")), std::nullopt);
  EXPECT_EQ(readFileImage(folder.path()), std::nullopt);
  std::ofstream(folder.file("empty"));
  // An empty file reads as an empty string, unlike a missing file or a folder, which give nullopt.
  EXPECT_EQ(readFileImage(folder.file("empty")), "");
}

// /dev/zero is a character device with no end, and it is refused even with a limit.
TEST(FileImage, RefusesFilesThatAreNotRegular) { EXPECT_EQ(readFileImage("/dev/zero", 1024), std::nullopt); }

}  // namespace
}  // namespace vn
