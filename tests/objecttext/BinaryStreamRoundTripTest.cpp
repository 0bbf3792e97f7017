// What the binary stream reader takes, the writer writes so that it reads back
// to the same tree, in the plain stream and in the resource form; what it could
// not write back is refused at its offset.
#include <gtest/gtest.h>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ObjectTextError.h"
#include "tests/objecttext/TestData.h"

namespace vn {
namespace {

// Reads from offset 0 and expects the reader to stop exactly at the end, so leftover bytes fail
// the test as well as a wrong tree.
ObjectNode read(std::string_view bytes, bool resource) {
  std::size_t position = 0;
  ObjectNode tree = resource ? readBinaryResource(bytes, position) : readBinaryStream(bytes, position);
  EXPECT_EQ(position, bytes.size());
  return tree;
}

// The resource form wraps the same stream that the plain form writes in a header, so both paths
// share one tree encoding.
std::string write(const ObjectNode& tree, bool resource) {
  std::string out;
  if (resource)
    writeBinaryResource(tree, out);
  else
    writeBinaryStream(tree, out);
  return out;
}

// Class name length in bytes, counting the leading T, and whether the resource form is used.
struct ClassNameCase {
  std::size_t length;
  bool resource;
};

class LongClassName : public testing::TestWithParam<ClassNameCase> {};

// A length byte of 240 or more looks like the flag prefix of an object.
TEST_P(LongClassName, ReadsBackToTheSameTree) {
  // The name is "T" plus length-1 x's, and a copy of the root is added as a child at position 3.
  // The long name is thus written both for the root and for a nested object, with Tag and position
  // carried along.
  ObjectNode root;
  root.className = "T" + std::string(GetParam().length - 1, 'x');
  root.name = "Form1";
  root.properties.push_back({"Tag", ValueNode::makeInteger(7)});
  ObjectNode child = root;
  child.name = "Child";
  child.position = 3;
  root.children.push_back(child);
  EXPECT_EQ(read(write(root, GetParam().resource), GetParam().resource), root);
}

// 239 lies just below the prefix-like range, and 240 and 255 sit at its ends; the resource form is
// tried only inside that range. The lambda names each instance from length and form, such as
// 240Stream.
INSTANTIATE_TEST_SUITE_P(Lengths, LongClassName,
                         testing::Values(ClassNameCase{239, false}, ClassNameCase{240, false},
                                         ClassNameCase{255, false}, ClassNameCase{240, true}, ClassNameCase{255, true}),
                         [](const testing::TestParamInfo<ClassNameCase>& info) {
                           return std::to_string(info.param.length) + (info.param.resource ? "Resource" : "Stream");
                         });

// The input carries a prefix byte after the signature. It is read, the flavour stays a plain
// object, and the writer leaves the prefix out, so the output is one byte shorter, 9 against 10.
TEST(BinaryStreamPrefix, WithoutFlagsIsReadAndLeftOut) {
  std::string bytes("TPF0\xF0\x01T\x00\x00\x00", 10);
  ObjectNode tree = read(bytes, false);
  EXPECT_EQ(tree.className, "T");
  EXPECT_EQ(tree.flavor, ObjectFlavor::Object);
  EXPECT_EQ(write(tree, false), std::string("TPF0\x01T\x00\x00\x00", 9));
}

struct RefusedCase {
  const char* label;
  std::string bytes;
  bool resource;
  std::string message;
};

class RefusedClassName : public testing::TestWithParam<RefusedCase> {};

// Reading must throw, and returning at all fails the test through FAIL. Each message gives the
// offset where the class name's encoding begins: 4 right after the signature, 5 when a prefix byte
// comes first.
TEST_P(RefusedClassName, AtItsOffset) {
  std::size_t position = 0;
  try {
    GetParam().resource ? readBinaryResource(GetParam().bytes, position) : readBinaryStream(GetParam().bytes, position);
    FAIL() << "read";
  } catch (const ObjectTextError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Offsets count from the first byte given. In the zero-byte resource case, 15 therefore lies past
// the short header for class T, its 4-byte size field and the signature, where the stream's
// three-byte name with a zero inside begins.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedClassName,
                         testing::Values(
                             // Both found by fuzzing: flag prefixes and a class name of 240 bytes 0xF0.
                             RefusedCase{"Found", readTestData("flag-prefix-long-class-name.bin"), false,
                                         "binary stream, offset 5: class name is not an identifier"},
                             RefusedCase{"Minimised", readTestData("flag-prefix-long-class-name-min.bin"), false,
                                         "binary stream, offset 5: class name is not an identifier"},
                             RefusedCase{"Empty", std::string("TPF0\x00\x00\x00\x00", 8), false,
                                         "binary stream, offset 4: class name is not an identifier"},
                             RefusedCase{"Blank", std::string("TPF0\x03T a\x00\x00\x00", 10), false,
                                         "binary stream, offset 4: class name is not an identifier"},
                             RefusedCase{"LeadingDigit",
                                         std::string("TPF0\xF1\x02"
                                                     "1T\x00\x00\x00",
                                                     11),
                                         false, "binary stream, offset 5: class name is not an identifier"},
                             // The resource header ends the class name at its first 0 byte.
                             RefusedCase{
                                 "ZeroByteInResource",
                                 std::string("\xFF\x0A\x00T\x00\x30\x10\x0B\x00\x00\x00TPF0\x03T\x00U\x00\x00\x00", 22),
                                 true, "binary stream, offset 15: class name is not an identifier"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.label; });

}  // namespace
}  // namespace vn
