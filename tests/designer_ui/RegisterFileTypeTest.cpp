/*
 * Tests RegisterFileType against a registry kept in a temporary directory that the TempRegistryDir
 * object sets up and removes. It checks the default values written under the classes root for the
 * extension, the class key, its icon and its open command, and that registering again replaces the
 * earlier paths instead of adding keys.
 */
#include "designer/ui/RegisterFileType.h"

#include <gtest/gtest.h>

#include "platform/os/Registry.h"
#include "tests/os/TempRegistryDir.h"

namespace vn {
namespace {

// Returns a key's unnamed default value only if it is a REG_SZ that ends in a NUL byte, and strips
// that terminator; any other shape counts as absent.
std::optional<std::string> defaultValue(const Registry& reg, const char* key) {
  auto value = reg.readValue(HKEY_CLASSES_ROOT, key, "");
  if (!value || value->type != REG_SZ || value->data.empty() || value->data.back() != '\0') return std::nullopt;
  return value->data.substr(0, value->data.size() - 1);
}

TEST(RegisterFileType, WritesTheFourClassesRootValues) {
  test::TempRegistryDir dir;
  RegisterFileType("/opt/varnel/bin/");
  Registry reg = Registry::forCurrentUser();
  EXPECT_EQ(defaultValue(reg, ".vnf"), "Varnel Form");
  EXPECT_EQ(defaultValue(reg, "Varnel Form"), "Varnel Form");
  // The icon and command paths are the given directory followed directly by the executable name,
  // so the directory argument carries its own trailing slash.
  EXPECT_EQ(defaultValue(reg, "Varnel Form\\DefaultIcon"), "/opt/varnel/bin/VNIDE.exe,1");
  EXPECT_EQ(defaultValue(reg, "Varnel Form\\shell\\open\\command"), "/opt/varnel/bin/VNIDE.exe \"%1\" %*");
}

TEST(RegisterFileType, RunsAgainOverAnExistingRegistration) {
  test::TempRegistryDir dir;
  RegisterFileType("/old/");
  RegisterFileType("/new/");
  Registry reg = Registry::forCurrentUser();
  EXPECT_EQ(defaultValue(reg, "Varnel Form\\DefaultIcon"), "/new/VNIDE.exe,1");
  // After two registrations the shell key still has the single "open" subkey.
  EXPECT_EQ(reg.subkeyNames(HKEY_CLASSES_ROOT, "Varnel Form\\shell"), std::vector<std::string>{"open"});
}

}  // namespace
}  // namespace vn
