#include "platform/os/NameCase.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

struct NamePair {
  const char* a;
  const char* b;
  bool equal;
};

TEST(NameCase, ComparesAsWindowsDoes) {
  const NamePair cases[] = {
      {"Software", "SOFTWARE", true},
      {"Varnel Form", "varnel form", true},
      {"\xC4nderung", "\xE4nderung", true},  // A/a diaeresis
      {"\xD6l", "\xF6l", true},              // O/o diaeresis
      {"\x8A", "\x9A", true},                // S/s caron
      {"\x8C", "\x9C", true},                // OE/oe
      {"\x8E", "\x9E", true},                // Z/z caron
      {"\x9F", "\xFF", true},                // Y/y diaeresis
      {"\xD7", "\xF7", false},               // multiplication and division signs are no letters
      {"\xDF", "ss", false},
      {"Left", "Lef", false},
      {"[", "{", false},
      {"", "", true},
  };
  for (const NamePair& c : cases) EXPECT_EQ(namesEqual(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(NameCase, FoldKeepsLengthAndLowercases) { EXPECT_EQ(foldName("HKEY_Current\xC9"), "hkey_current\xE9"); }

}  // namespace
}  // namespace vn
