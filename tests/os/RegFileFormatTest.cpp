/*
 * Checks formatRegistryFile and parseRegistryFile, which turn a RegistryKey tree under one root
 * key into REGEDIT4 text and back. The tests fix the exact layout, the escaping of quotes and
 * backslashes, a full round trip of odd names, types and bytes, a hand-written fixture, and
 * rejection of damaged or truncated text. The parser's result tests false when the text is
 * rejected.
 */
#include "platform/os/RegFileFormat.h"

#include <fstream>
#include <sstream>

#include "tests/os/RegValuePrinter.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

// Binary mode keeps the file's line endings. A missing file gives an empty string, which the
// parser rejects, so ReadsHandWrittenFile fails at ASSERT_TRUE.
std::string readFixture(const char* name) {
  std::ifstream in(std::string(VN_OS_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each key on the path gets its own section even without values. A dword is written as 8 lowercase
// hex digits (363 becomes 0000016b). The unnamed value is written as @, and binary data as
// comma-separated lowercase hex.
TEST(RegFileFormat, WritesRegedit4Layout) {
  RegistryKey tree;
  RegistryKey& ide = tree.ensure({"Software", "Brindle", "Varnel", "IDE"});
  ide.setValue("Left", RegValue::dword(363));
  ide.setValue("", RegValue::string("Varnel Form"));
  ide.setValue("Icon", RegValue::binary("\x01\x02\xAB"));
  tree.ensure({"Software", "Varnel"});
  EXPECT_EQ(formatRegistryFile(HKEY_CURRENT_USER, tree),
            "REGEDIT4\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Brindle]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Brindle\\Varnel]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Brindle\\Varnel\\IDE]\n"
            "\"Left\"=dword:0000016b\n"
            "@=\"Varnel Form\"\n"
            "\"Icon\"=hex:01,02,ab\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Varnel]\n"
            "\n");
}

TEST(RegFileFormat, EmptyTreeIsJustTheHeader) {
  // An empty tree is the header line and a blank line, and parsing that text gives back an empty
  // tree.
  EXPECT_EQ(formatRegistryFile(HKEY_CLASSES_ROOT, RegistryKey{}), "REGEDIT4\n\n");
  EXPECT_EQ(parseRegistryFile(HKEY_CLASSES_ROOT, "REGEDIT4\n\n"), RegistryKey{});
}

TEST(RegFileFormat, QuotesAndBackslashesAreEscaped) {
  RegistryKey tree;
  // A quote becomes \" and a backslash becomes \\, in value names and in string data alike.
  tree.ensure({"k"}).setValue("a\"b\\c", RegValue::string("C:\\Programme\\\"x\""));
  EXPECT_EQ(formatRegistryFile(HKEY_CLASSES_ROOT, tree),
            "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\k]\n\"a\\\"b\\\\c\"=\"C:\\\\Programme\\\\\\\"x\\\"\"\n\n");
}

TEST(RegFileFormat, RoundTripKeepsEveryKeyNameTypeAndByte) {
  std::string allBytes;
  for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<char>(i));
  RegistryKey tree;
  tree.setValue("on the root", RegValue::dword(1));
  tree.ensure({"Empty", "Nested", "Deeper"});
  // A key name with brackets, an equals sign, quotes and high bytes must survive the section
  // header.
  RegistryKey& k = tree.ensure({"Names [with] = \"quotes\" and \xE4\xF6\xFC\xDF\x80"});
  k.setValue("", RegValue::string("default"));
  k.setValue("quote\"back\\slash=equals", RegValue::string("=\"\\\""));
  // A value literally named "@" must stay apart from the unnamed value.
  k.setValue("@", RegValue::string("not the default"));
  k.setValue("\xC4nderung \x80", RegValue::string("Gr\xFC\xDF"
                                                  "e \x80"));
  k.setValue("empty string", RegValue::string(""));
  k.setValue("line breaks", RegValue::string("one\r\ntwo"));
  // The values from here on have no plain spelling: a string with no terminator or with inner
  // zeros, a short dword, and an unknown type. The checks below show that they fall back to
  // hex(type): lists.
  k.setValue("no terminator", RegValue{REG_SZ, "abc"});
  k.setValue("inner zero", RegValue{REG_SZ, std::string("a\0b\0", 4)});
  k.setValue("no bytes at all", RegValue{REG_SZ, ""});
  k.setValue("dword", RegValue::dword(0xDEADBEEF));
  k.setValue("short dword", RegValue{REG_DWORD, "\x01\x02"});
  k.setValue("binary", RegValue::binary(allBytes));
  k.setValue("empty binary", RegValue::binary(""));
  k.setValue("expand", RegValue{REG_EXPAND_SZ, std::string("%HOME%\0", 7)});
  k.setValue("multi", RegValue{REG_MULTI_SZ, std::string("a\0b\0\0", 5)});
  k.setValue("none", RegValue{REG_NONE, "x"});
  k.setValue("big type", RegValue{0x20000, "y"});
  k.ensureSubkey("child of names");

  std::string text = formatRegistryFile(HKEY_LOCAL_MACHINE, tree);
  auto back = parseRegistryFile(HKEY_LOCAL_MACHINE, text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, tree) << text;
  // Formatting the parsed tree gives identical text, so the output is fully determined by the
  // tree.
  EXPECT_EQ(formatRegistryFile(HKEY_LOCAL_MACHINE, *back), text);
  EXPECT_NE(text.find("\"\xC4nderung \x80\"=\"Gr\xFC\xDF"
                      "e \x80\"\n"),
            std::string::npos)
      << text;
  // The string type keeps its exact bytes as hex(1), including the 00 terminator that the string
  // value carries.
  EXPECT_NE(text.find("\"line breaks\"=hex(1):6f,6e,65,0d,0a,74,77,6f,00\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"short dword\"=hex(4):01,02\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"big type\"=hex(20000):79\n"), std::string::npos) << text;
  // A long hex list continues onto indented lines, each break marked by a trailing backslash.
  EXPECT_NE(text.find(",\\\n  "), std::string::npos) << "long hex lists are wrapped";
}

TEST(RegFileFormat, ReadsHandWrittenFile) {
  auto tree = parseRegistryFile(HKEY_CURRENT_USER, readFixture("handwritten.reg"));
  ASSERT_TRUE(tree);
  const RegistryKey* ide = tree->find({"Software", "Brindle", "Varnel", "IDE"});
  ASSERT_NE(ide, nullptr);
  EXPECT_EQ(*ide->value("Left"), RegValue::dword(0x16B));
  EXPECT_EQ(*ide->value("Top"), RegValue::dword(183));
  EXPECT_EQ(*ide->value("Icon"), RegValue::binary(std::string("\x00\x01\x02\x03\xFF", 5)));
  EXPECT_EQ(*ide->value(""), RegValue::string("Varnel Form"));
  // The expand string keeps its exact bytes, including the zeros after the %.
  EXPECT_EQ(*ide->value("Path"), (RegValue{REG_EXPAND_SZ, std::string("%\0\0", 3)}));
  // Exactly five values, so the parser adds nothing beyond the file's lines.
  EXPECT_EQ(ide->values.size(), 5u);
  const RegistryKey* empty = tree->find({"Software", "Empty"});
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->values.empty());
  EXPECT_TRUE(empty->subkeys.empty());
}

TEST(RegFileFormat, RejectsDamagedFiles) {
  const char* damaged[] = {
      "",
      "REGEDIT5\n",
      "Windows Registry Editor Version 5.00\n",
      ("\x7F"
       "ELF\x02\x01\x01"),
      "REGEDIT4\n\"x\"=dword:1\n",                   // value before any section
      "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n",  // another root
      "REGEDIT4\n[HKEY_CURRENT_USERS\\Software]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software\n",  // unclosed header
      "REGEDIT4\n[HKEY_CURRENT_USER\\]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a\\\\b]\n",
      "REGEDIT4\n[-HKEY_CURRENT_USER\\a]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=-\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=\"unterminated\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=\"a\"b\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=\"bad \\n escape\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=\"stray\r\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"\"y\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"\"=\"empty name is written @\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\nx=\"unquoted name\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=dword:\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=dword:123456789\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=dword:12g4\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex:1,2\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex:01,,02\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex:01,\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex:01,\\\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex(zz):01\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=hex(1:01\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"x\"=str:abc\n",
  };
  // Covers a bad or missing header, a value before any section, a root other than the one passed,
  // bad headers, bad escapes and quoting, an unquoted name, dwords with too many or invalid
  // digits, single-digit or empty hex bytes, and a list that ends at a comma or continuation.
  for (const char* text : damaged) EXPECT_FALSE(parseRegistryFile(HKEY_CURRENT_USER, text)) << text;
}

TEST(RegFileFormat, TruncatedFileIsRejectedNotHalfRead) {
  RegistryKey tree;
  tree.ensure({"a"}).setValue("blob", RegValue::binary(std::string(100, '\x5A')));
  std::string text = formatRegistryFile(HKEY_USERS, tree);
  // Cutting after ",\" ends the text inside a continued hex list. The whole file must be rejected,
  // rather than a partial tree returned.
  std::size_t cut = text.find(",\\\n") + 2;
  EXPECT_FALSE(parseRegistryFile(HKEY_USERS, text.substr(0, cut)));
}

}  // namespace
}  // namespace vn
