/*
 * Exercises the binary component stream. A tree parsed from object text covering every value kind
 * is written with writeBinaryStream or writeBinaryResource and read back with the matching reader,
 * which advances a caller's position to where reading stopped. Other tests pin exact bytes for
 * integer sizes, extended floats and the resource header. Cut, damaged or crafted input must end
 * in an ObjectTextError whose message names the offset.
 */
#include <gtest/gtest.h>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ExtendedFloat.h"
#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"

namespace vn {
namespace {

// Every value type the text can carry, in one form.
const char* const kAllKinds =
    "object Form1: TForm\r\n"
    "  Small = -5\r\n"
    "  Medium = 1000\r\n"
    "  Large = -100000\r\n"
    "  Huge = 10000000000\r\n"
    "  Float = 2.5\r\n"
    "  Ratio = 0.25s\r\n"
    "  Price = 9.99c\r\n"
    "  When = 36526.5d\r\n"
    "  Yes = True\r\n"
    "  No = false\r\n"
    "  Nothing = nil\r\n"
    "  Color = clBtnFace\r\n"
    "  Ref = Form1.Button1\r\n"
    "  Caption = 'It''s'\r\n"
    "  Wide = 'x'#8364\r\n"
    "  Style = [fsBold, fsItalic]\r\n"
    "  Empty = []\r\n"
    "  Lines.Strings = ('one' 'two' (1 2))\r\n"
    "  Columns = <item [1] Width = 40 end item end>\r\n"
    "  Picture.Data = {0102FF}\r\n"
    "  object Label1: TLabel [2]\r\n"
    "  end\r\n"
    "  inline Frame1: TFrame\r\n"
    "    inherited Inner: TPanel\r\n"
    "    end\r\n"
    "  end\r\n"
    "end\r\n";

// The parsed text plus a 300-character string property, so the tree also carries a string far
// longer than any written in kAllKinds.
ObjectNode sample() {
  ObjectNode root = readObjectText(kAllKinds);
  root.properties.push_back({"Long", ValueNode::makeString(std::string(300, 'z'))});
  return root;
}

TEST(BinaryStream, TreeBinaryTreeRoundTrip) {
  ObjectNode root = sample();
  std::string bytes;
  writeBinaryStream(root, bytes);
  // The plain stream starts with the four-byte signature TPF0.
  ASSERT_EQ(bytes.substr(0, 4), "TPF0");
  std::size_t pos = 0;
  ObjectNode back = readBinaryStream(bytes, pos);
  EXPECT_EQ(pos, bytes.size());
  // True/False/nil come back with their canonical spelling.
  for (auto& p : root.properties)
    if (p.path == "No") p.value.text = "False";
  EXPECT_EQ(back, root);
}

TEST(BinaryStream, ResourceFormHasItsHeader) {
  ObjectNode root = sample();
  std::string stream, resource;
  writeBinaryStream(root, stream);
  writeBinaryResource(root, resource);
  // The resource header holds the class name upper-cased, TFORM for TForm. The four bytes after it
  // are the stream size, least significant first, and the stream itself follows from offset 15.
  std::string header("\xFF\x0A\x00TFORM\x00\x30\x10", 11);
  ASSERT_EQ(resource.substr(0, 11), header);
  std::uint32_t size = 0;
  for (int i = 0; i < 4; ++i)
    size |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(resource[11 + i])) << (8 * i);
  EXPECT_EQ(size, stream.size());
  EXPECT_EQ(resource.substr(15), stream);
  // The surrounding bytes check that the reader starts at the given position and stops after the
  // resource, leaving the 4-byte tail unread.
  std::string data = "xx" + resource + "tail";
  std::size_t pos = 2;
  // readBinaryStream takes its position by reference, so a fresh size_t from make_unique serves as
  // a throwaway position starting at 0.
  EXPECT_EQ(readBinaryResource(data, pos), readBinaryStream(stream, *std::make_unique<std::size_t>(0)));
  EXPECT_EQ(pos, data.size() - 4);
}

TEST(BinaryStream, EncodesIntegersInTheSmallestType) {
  ObjectNode root;
  root.className = "T";
  root.properties.push_back({"A", ValueNode::makeInteger(-128)});
  root.properties.push_back({"B", ValueNode::makeInteger(128)});
  root.properties.push_back({"C", ValueNode::makeInteger(40000)});
  root.properties.push_back({"D", ValueNode::makeInteger(1ll << 40)});
  std::string bytes;
  writeBinaryStream(root, bytes);
  // Each value takes the smallest integer that holds it: -128 fits one byte, 128 needs two, 40000
  // needs four and 2^40 needs eight. The length adds the signature, the root's 3 bytes, each
  // property at 3 bytes plus its payload (4, 5, 7, 11) and the 2 closing bytes.
  std::string expected(
      "TPF0\x01T\x00"
      "\x01"
      "A\x02\x80"
      "\x01"
      "B\x03\x80\x00"
      "\x01"
      "C\x04\x40\x9C\x00\x00"
      "\x01"
      "D\x13\x00\x00\x00\x00\x00\x01\x00\x00"
      "\x00\x00",
      4 + 3 + 4 + 5 + 7 + 11 + 2);
  EXPECT_EQ(bytes, expected);
}

TEST(BinaryStream, ExtendedFloatsKeepTheirValue) {
  // The values include 0.1, which is inexact in binary, magnitudes near the ends of the double
  // range and the smallest subnormal, 4.9e-324, and each must come back exactly.
  for (double v : {0.0, 1.0, -1.5, 0.1, 1e300, -1e-300, 4.9e-324, 123456.789}) {
    std::uint8_t buf[10];
    doubleToExtended(v, buf);
    EXPECT_EQ(extendedToDouble(buf), v);
  }
  std::uint8_t one[10];
  doubleToExtended(1.0, one);
  // Pins the ten-byte layout of 1.0, not only the round trip.
  const std::uint8_t expected[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_TRUE(std::equal(one, one + 10, expected));
}

TEST(BinaryStream, ReadsUtf8StringsAsWide) {
  // Five bytes of UTF-8 payload decode to two UTF-16 units, so the value comes back as a wide
  // string rather than as the bytes read.
  std::string bytes("TPF0\x01T\x00\x01S\x14\x05\x00\x00\x00\xC3\xA9\xE2\x82\xAC\x00\x00", 4 + 3 + 3 + 4 + 5 + 2);
  std::size_t pos = 0;
  ObjectNode root = readBinaryStream(bytes, pos);
  EXPECT_EQ(root.properties.at(0).value, ValueNode::makeWideString(u"\u00E9\u20AC"));
}

// Every cut of a valid stream, and every single-byte change, ends in an error or
// a tree, never in a crash or a read past the end.
TEST(BinaryStream, TruncatedOrDamagedInputFailsCleanly) {
  std::string bytes;
  writeBinaryStream(sample(), bytes);
  // Every proper prefix, from empty up to one byte short, must throw; none may return a tree.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::size_t pos = 0;
    EXPECT_THROW(readBinaryStream(bytes.substr(0, n), pos), ObjectTextError) << n;
  }
  // Damage starts past the signature, where a change would only raise the signature error. Either
  // outcome is accepted, but any exception other than ObjectTextError escapes and fails the test.
  for (std::size_t i = 4; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    damaged[i] = static_cast<char>(0xFF);
    std::size_t pos = 0;
    try {
      readBinaryStream(damaged, pos);
    } catch (const ObjectTextError&) {
    }
  }
}

struct HostileCase {
  const char* label;
  std::string bytes;
  std::string message;
};

class HostileBinary : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileBinary, IsRejected) {
  std::size_t pos = 0;
  try {
    readBinaryStream(GetParam().bytes, pos);
    FAIL();
  } catch (const ObjectTextError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
    EXPECT_EQ(e.line(), 0);
  }
}

// Nine bytes of root and property name, then 1000 bytes that each open a list. The 256-level limit
// is reached long before the data runs out, so the limit is what gets reported.
std::string deepLists() {
  std::string s("TPF0\x01T\x00\x01L", 9);
  s += std::string(1000, '\x01');
  return s;
}

// HugeString and HugeWideString declare lengths far beyond the data and are refused at offset 14,
// where the payload would begin, without reading past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileBinary,
    testing::Values(HostileCase{"NoSignature", "TPF1", "binary stream, offset 0: not a binary component stream"},
                    HostileCase{"HugeString", std::string("TPF0\x01T\x00\x01S\x0C\xFF\xFF\xFF\x7F", 14),
                                "binary stream, offset 14: unexpected end of data"},
                    HostileCase{"HugeWideString",
                                std::string("TPF0\x01T\x00\x01S\x12\xFF\xFF\xFF\xFF"
                                            "ab",
                                            16),
                                "binary stream, offset 14: unexpected end of data"},
                    HostileCase{"UnknownType", std::string("TPF0\x01T\x00\x01S\x63", 10),
                                "binary stream, offset 9: unknown value type 99"},
                    HostileCase{"DeepLists", deepLists(), "binary stream, offset 266: nesting deeper than 256 levels"},
                    HostileCase{"ItemWithoutList",
                                std::string("TPF0\x01T\x00\x01"
                                            "C\x0E\x02\x01\x06",
                                            13),
                                "binary stream, offset 13: collection item does not start with a list"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.label; });

TEST(BinaryStream, ResourceWithAWrongSizeIsRejected) {
  ObjectNode root = sample();
  std::string resource;
  writeBinaryResource(root, resource);
  // Bytes 11 to 13 are the low three bytes of the size field, so the declared size now far exceeds
  // the data.
  resource[11] = '\xFF';
  resource[12] = '\xFF';
  resource[13] = '\xFF';
  std::size_t pos = 0;
  EXPECT_THROW(readBinaryResource(resource, pos), ObjectTextError);
  pos = 0;
  // Two bytes of header alone must also fail.
  EXPECT_THROW(readBinaryResource("\xFF\x0A", pos), ObjectTextError);
}

}  // namespace
}  // namespace vn
