/*
 * Tests the two file-name helpers. withVnfExtension makes the last extension of a path a lowercase
 * .vnf, and isVnfFileArgument accepts only an existing file, not a directory, whose extension
 * matches .vnf in any letter case.
 */
#include "designer/ui/VnfFileName.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(VnfFileName, ReplacesOrAddsTheExtension) {
  // Only the final extension of the file name is replaced, so a dot in a folder name is kept, and
  // a bare trailing dot gains the extension.
  const std::pair<std::string, std::string> cases[] = {
      {"/tmp/dialog.vnf", "/tmp/dialog.vnf"},
      {"/tmp/dialog.txt", "/tmp/dialog.vnf"},
      {"/tmp/dialog.VNF", "/tmp/dialog.vnf"},
      {"/tmp/dialog", "/tmp/dialog.vnf"},
      {"/tmp/my.forms/dialog", "/tmp/my.forms/dialog.vnf"},
      {"/tmp/dialog.old.bak", "/tmp/dialog.old.vnf"},
      {"dialog.", "dialog.vnf"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(withVnfExtension(in), out) << in;
}

TEST(VnfFileName, CommandLineArgumentMustBeAnExistingVnfFile) {
  auto dir = std::filesystem::temp_directory_path() / "vn-vnfname-test";
  // A directory named with the .vnf extension must still be rejected.
  std::filesystem::create_directories(dir / "folder.vnf");
  for (const char* name : {"upper.VNF", "lower.vnf", "Mixed.VnF", "other.txt"})
    std::ofstream(dir / name) << "object _Form: T_Form\r\nend\r\n";

  const std::pair<std::string, bool> cases[] = {
      {"upper.VNF", true},  {"lower.vnf", true},    {"Mixed.VnF", true},
      {"other.txt", false}, {"missing.vnf", false}, {"folder.vnf", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(isVnfFileArgument((dir / name).string()), expected) << name;
  EXPECT_FALSE(isVnfFileArgument(""));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vn
