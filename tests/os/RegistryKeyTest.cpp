/*
 * Checks the in-memory side of the registry: splitKeyPath turns a backslash path into key names or
 * refuses it, and RegistryKey holds a tree of subkeys and named values. Subkeys and values are
 * found without regard to case but keep the spelling first given. RegValue builds the stored bytes
 * for strings and DWORDs.
 */
#include "platform/os/RegistryKey.h"

#include "tests/os/RegValuePrinter.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

using Names = std::vector<std::string>;

TEST(SplitKeyPath, AcceptsWindowsPaths) {
  EXPECT_EQ(splitKeyPath(""), Names{});
  EXPECT_EQ(splitKeyPath("Software"), Names{"Software"});
  EXPECT_EQ(splitKeyPath("Software\\Brindle\\Varnel\\IDE"), (Names{"Software", "Brindle", "Varnel", "IDE"}));
  // One trailing backslash is dropped. A leading or doubled backslash leaves an empty name, and
  // the next test shows such paths are refused.
  EXPECT_EQ(splitKeyPath("Software\\Brindle\\"), (Names{"Software", "Brindle"}));
  EXPECT_EQ(splitKeyPath(".vnf"), Names{".vnf"});
  EXPECT_EQ(splitKeyPath("a b=\"c\"]"), Names{"a b=\"c\"]"});
}

TEST(SplitKeyPath, RejectsEmptyNamesAndLineBreaks) {
  for (const char* path : {"\\", "\\Software", "Software\\\\Brindle", "Software\\\\", "a\nb", "a\rb"})
    EXPECT_FALSE(splitKeyPath(path)) << path;
  EXPECT_FALSE(splitKeyPath(std::string_view("a\0b", 3)));
}

TEST(RegistryKey, LooksUpIgnoringCaseAndKeepsCreatedCase) {
  RegistryKey root;
  root.ensure({"Software", "Brindle"});
  // Both existing levels match despite the different case, so only the third level is added and
  // the root still has one subkey.
  root.ensure({"SOFTWARE", "brindle", "Varnel"});
  ASSERT_EQ(root.subkeys.size(), 1u);
  EXPECT_EQ(root.subkeys[0].name, "Software");
  ASSERT_NE(root.find({"software", "BRINDLE", "varnel"}), nullptr);
  EXPECT_EQ(root.find({"software", "BRINDLE", "varnel"})->name, "Varnel");
  EXPECT_EQ(root.find({"Software", "Other"}), nullptr);
}

TEST(RegistryKey, EnumeratesSubkeysByNameIgnoringCase) {
  RegistryKey root;
  for (const char* name : {"zeta", "Alpha", "beta", "Gamma"}) root.ensureSubkey(name);
  Names names;
  for (const RegistryKey& k : root.subkeys) names.push_back(k.name);
  // Subkeys are kept sorted by name without regard to case, not in insertion order: zeta was
  // inserted first but ends up last.
  EXPECT_EQ(names, (Names{"Alpha", "beta", "Gamma", "zeta"}));
  EXPECT_TRUE(root.removeSubkey("BETA"));
  EXPECT_FALSE(root.removeSubkey("beta"));
  EXPECT_EQ(root.subkeys.size(), 3u);
}

TEST(RegistryKey, ValuesKeepOrderAndFirstSpelling) {
  RegistryKey key;
  key.setValue("Left", RegValue::dword(1));
  key.setValue("", RegValue::string("default"));
  // LEFT replaces the value stored under Left instead of adding a third entry, and the empty name
  // is a value of its own.
  key.setValue("LEFT", RegValue::dword(2));
  ASSERT_EQ(key.values.size(), 2u);
  EXPECT_EQ(key.values[0].first, "Left");
  EXPECT_EQ(*key.value("left"), RegValue::dword(2));
  EXPECT_EQ(*key.value(""), RegValue::string("default"));
  EXPECT_EQ(key.value("Top"), nullptr);
}

TEST(RegValue, StringCountsItsTerminatingZeroAndEndsAtTheFirst) {
  EXPECT_EQ(RegValue::string("abc").data, std::string("abc\0", 4));
  EXPECT_EQ(RegValue::string(std::string("ab\0cd", 5)).data, std::string("ab\0", 3));
  // A DWORD is stored as four bytes with the least significant byte first.
  EXPECT_EQ(RegValue::dword(0x0102A0FF).data, std::string("\xFF\xA0\x02\x01", 4));
}

}  // namespace
}  // namespace vn
