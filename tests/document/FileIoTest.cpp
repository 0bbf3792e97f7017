#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
  ASSERT_TRUE(AtomicFileWriter::write(path, std::string("second\0\xFF", 8)));
  EXPECT_EQ(readFileImage(path), std::string("second\0\xFF", 8));
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});
}

TEST(AtomicFileWriter, KeepsThePermissionsOfTheReplacedFile) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  ASSERT_TRUE(AtomicFileWriter::write(path, "old"));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(AtomicFileWriter::write(path, "new"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicFileWriter, FailsWithoutTouchingAnything) {
  TempFolder folder;
  fs::create_directory(folder.file("sub"));
  std::ofstream(folder.file("plain")) << "x";
  for (const std::string& target :
       {folder.file("sub"), folder.file("missing/form.vnf"), folder.file("plain/form.vnf"), folder.file("")}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(AtomicFileWriter::write(target, "data"));
  }
  EXPECT_TRUE(fs::is_directory(folder.file("sub")));
  EXPECT_EQ(readFileImage(folder.file("plain")), "x");
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"plain", "sub"}));
}

// The disk fills up half-way through the new content.
TEST(AtomicFileWriter, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  const std::string old(1000, 'o');
  ASSERT_TRUE(AtomicFileWriter::write(path, old));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = AtomicFileWriter::write(path, std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(readFileImage(path), old);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});
}

TEST(FileImage, ReadsWholeFilesWithinTheLimit) {
  TempFolder folder;
  const std::string path = folder.file("a.vnf");
  std::ofstream(path, std::ios::binary) << std::string("ab\0cd", 5);
  EXPECT_EQ(readFileImage(path), std::string("ab\0cd", 5));
  EXPECT_EQ(readFileImage(path, 5), std::string("ab\0cd", 5));
  EXPECT_EQ(readFileImage(path, 4), std::nullopt);
  EXPECT_EQ(readFileImage(folder.file("missing")), std::nullopt);
  EXPECT_EQ(readFileImage(folder.path()), std::nullopt);
  std::ofstream(folder.file("empty"));
  EXPECT_EQ(readFileImage(folder.file("empty")), "");
}

TEST(FileImage, RefusesFilesThatAreNotRegular) { EXPECT_EQ(readFileImage("/dev/zero", 1024), std::nullopt); }

}  // namespace
}  // namespace vn
