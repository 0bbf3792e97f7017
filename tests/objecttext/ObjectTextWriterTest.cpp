/*
 * Checks the exact text that writeObjectText produces for an object tree, and the inputs it
 * refuses. A parameterized suite passes one property value of each kind through withProperty and
 * compares the result with the expected lines wrapped by framed. Separate tests cover nested
 * children with their object, inherited and inline headers, and the names and values the writer
 * throws on. The helpers counting and hexOf build byte vectors and their hex spelling, so binary
 * cases need no hand-written hex. Expected text uses CRLF endings and two spaces of indentation
 * per nesting level.
 */
#include <gtest/gtest.h>

#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextWriter.h"

namespace vn {
namespace {

// The text of a root object holding one property line with this value.
std::string withProperty(const std::string& path, ValueNode value) {
  // The name Form1 and class TForm must match the header that framed puts in front of the expected
  // lines, so the two helpers change together.
  ObjectNode root;
  root.name = "Form1";
  root.className = "TForm";
  root.properties.push_back({path, std::move(value)});
  return writeObjectText(root);
}

// Wraps expected property lines in the header and closing line of withProperty's root. Every line,
// including the last, ends in CRLF.
std::string framed(const std::string& lines) { return "object Form1: TForm\r\n" + lines + "end\r\n"; }

// One parameter row. The label becomes the gtest name of the case, so it must be unique and use
// only letters, digits and underscores.
struct WriteCase {
  const char* label;
  ValueNode value;
  std::string lines;  // between the header and "end"
};

class ValueWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(ValueWriting, WritesTheExpectedLines) {
  const WriteCase& c = GetParam();
  // The property is always named Value, so each expected line in the table starts with "  Value =
  // ".
  EXPECT_EQ(withProperty("Value", c.value), framed(c.lines));
}

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// Byte i holds i modulo 256 through the narrowing cast, so in counting(1000) byte 256 is 0 again.
std::vector<std::uint8_t> counting(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

// Spells each byte as two uppercase hex digits, high nibble first; for example 0xBC gives "BC".
// The caller must keep from + count within bytes.size().
std::string hexOf(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count) {
  static const char* hex = "0123456789ABCDEF";
  std::string s;
  for (std::size_t i = from; i < from + count; ++i) {
    s += hex[bytes[i] >> 4];
    s += hex[bytes[i] & 15];
  }
  return s;
}

// Builds the expected text for 1000 bytes. The opening brace stays on the property line, and each
// chunk of up to 32 bytes goes on its own line, indented four spaces. Since 1000 = 31 * 32 + 8,
// this gives 32 lines, and the last line holds 8 bytes (16 digits). The closing brace follows the
// last digit directly.
std::string thousandBytePicture() {
  auto bytes = counting(1000);
  std::string s = "  Value = {";
  // The min clips the final chunk: at i = 992 it takes 1000 - 992 = 8 bytes, not 32.
  for (std::size_t i = 0; i < 1000; i += 32) s += "\r\n    " + hexOf(bytes, i, std::min<std::size_t>(32, 1000 - i));
  return s + "}\r\n";
}

// The rows pin down the writer's rules. A string longer than 64 characters moves to the next line
// in 64-character pieces joined by " +". A #code counts as one character, and a string made only
// of codes has no quotes. Doubles take 18 decimals unless they are large, which gives exponent
// form. Single, currency and date values get s, c and d suffixes. Lists and collections put items
// on their own lines. Binary data under 32 bytes stays on the property line.
INSTANTIATE_TEST_SUITE_P(
    Rules, ValueWriting,
    testing::Values(
        WriteCase{"Integer", ValueNode::makeInteger(-11), "  Value = -11\r\n"},
        WriteCase{"Int64", ValueNode::makeInteger(INT64_MIN), "  Value = -9223372036854775808\r\n"},
        WriteCase{"Ident", ValueNode::makeIdent("clBtnFace"), "  Value = clBtnFace\r\n"},
        WriteCase{"EmptyString", ValueNode::makeString(""), "  Value = ''\r\n"},
        WriteCase{"Apostrophe", ValueNode::makeString("It's"), "  Value = 'It'#39's'\r\n"},
        WriteCase{"LineBreak", ValueNode::makeString("a\r\nb"), "  Value = 'a'#13#10'b'\r\n"},
        WriteCase{"OnlyCodes", ValueNode::makeString("\t'"), "  Value = #9#39\r\n"},
        WriteCase{"HighBytesAsTheyAre", ValueNode::makeString("Caf\xE9"), "  Value = 'Caf\xE9'\r\n"},
        WriteCase{"Exactly64", ValueNode::makeString(repeat('x', 64)), "  Value = '" + repeat('x', 64) + "'\r\n"},
        WriteCase{"Exactly65", ValueNode::makeString(repeat('x', 65)),
                  "  Value = \r\n    '" + repeat('x', 64) + "' +\r\n    'x'\r\n"},
        WriteCase{"Exactly128", ValueNode::makeString(repeat('y', 128)),
                  "  Value = \r\n    '" + repeat('y', 64) + "' +\r\n    '" + repeat('y', 64) + "'\r\n"},
        // A code counts as one character of the line.
        WriteCase{"CodeAtTheBoundary", ValueNode::makeString(repeat('x', 63) + "\r" + "z"),
                  "  Value = \r\n    '" + repeat('x', 63) + "'#13 +\r\n    'z'\r\n"},
        WriteCase{"WideString", ValueNode::makeWideString(u"Caf\u00E9 \u20AC"), "  Value = 'Caf'#233' '#8364\r\n"},
        WriteCase{"FloatOneAndAHalf", ValueNode::makeFloat(1.5), "  Value = 1.500000000000000000\r\n"},
        WriteCase{"FloatTenth", ValueNode::makeFloat(0.1), "  Value = 0.100000000000000000\r\n"},
        WriteCase{"FloatThird", ValueNode::makeFloat(1.0 / 3), "  Value = 0.333333333333333300\r\n"},
        WriteCase{"FloatNegative", ValueNode::makeFloat(-2.25), "  Value = -2.250000000000000000\r\n"},
        WriteCase{"FloatLarge", ValueNode::makeFloat(123456.789), "  Value = 123456.789000000000000000\r\n"},
        WriteCase{"FloatSmall", ValueNode::makeFloat(1.25e-10), "  Value = 0.000000000125000000\r\n"},
        WriteCase{"FloatHuge", ValueNode::makeFloat(1e20), "  Value = 1.000000000000000E+0020\r\n"},
        WriteCase{"Single", ValueNode::makeFloat(1.5, FloatKind::Single), "  Value = 1.5s\r\n"},
        WriteCase{"SingleInexact", ValueNode::makeFloat(1.1, FloatKind::Single), "  Value = 1.10000002384186s\r\n"},
        WriteCase{"Currency", ValueNode::makeFloat(12.34, FloatKind::Currency), "  Value = 12.34c\r\n"},
        WriteCase{"Date", ValueNode::makeFloat(45000.5, FloatKind::Date), "  Value = 45000.5d\r\n"},
        WriteCase{"DateTiny", ValueNode::makeFloat(1.5e-6, FloatKind::Date), "  Value = 1.5E-6d\r\n"},
        WriteCase{"EmptySet", ValueNode::makeSet({}), "  Value = []\r\n"},
        WriteCase{"Set", ValueNode::makeSet({"fsBold", "fsItalic"}), "  Value = [fsBold, fsItalic]\r\n"},
        WriteCase{"EmptyList", ValueNode::makeList({}), "  Value = ()\r\n"},
        WriteCase{"List", ValueNode::makeList({ValueNode::makeString("a"), ValueNode::makeString("b")}),
                  "  Value = (\r\n    'a'\r\n    'b')\r\n"},
        WriteCase{"LongStringInAList", ValueNode::makeList({ValueNode::makeString(repeat('q', 65))}),
                  "  Value = (\r\n    \r\n      '" + repeat('q', 64) + "' +\r\n      'q')\r\n"},
        WriteCase{"EmptyCollection", ValueNode::makeCollection({}), "  Value = <>\r\n"},
        WriteCase{"Collection",
                  ValueNode::makeCollection({CollectionItem{std::nullopt, {{"Width", ValueNode::makeInteger(50)}}},
                                             CollectionItem{3, {}}}),
                  "  Value = <\r\n    item\r\n      Width = 50\r\n    end\r\n    item [3]\r\n    end>\r\n"},
        WriteCase{"ShortBinary", ValueNode::makeBinary({0x0A, 0xBC, 0x00}), "  Value = {0ABC00}\r\n"},
        WriteCase{"Binary31", ValueNode::makeBinary(counting(31)),
                  "  Value = {" + hexOf(counting(31), 0, 31) + "}\r\n"},
        WriteCase{"Binary32", ValueNode::makeBinary(counting(32)),
                  "  Value = {\r\n    " + hexOf(counting(32), 0, 32) + "}\r\n"},
        WriteCase{"Picture1000", ValueNode::makeBinary(counting(1000)), thousandBytePicture()}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.label; });

// A child without a name writes only its class. The flavor picks the keyword, position 2 becomes "
// [2]" after the class, and each level adds two spaces.
TEST(ObjectWriting, HeaderChildrenAndFlavors) {
  ObjectNode root;
  root.name = "Form1";
  root.className = "TForm";
  ObjectNode child;
  child.className = "TLabel";
  child.properties.push_back({"Left", ValueNode::makeInteger(8)});
  ObjectNode grandchild;
  grandchild.flavor = ObjectFlavor::Inherited;
  grandchild.name = "Inner";
  grandchild.className = "TPanel";
  grandchild.position = 2;
  ObjectNode panel;
  panel.flavor = ObjectFlavor::Inline;
  panel.name = "Panel1";
  panel.className = "TPanel";
  panel.children.push_back(grandchild);
  // The panel received its grandchild before this copy, so the copy in root carries it. The
  // children are written in vector order, so TLabel comes before the panel.
  root.children = {child, panel};
  EXPECT_EQ(writeObjectText(root),
            "object Form1: TForm\r\n"
            "  object TLabel\r\n"
            "    Left = 8\r\n"
            "  end\r\n"
            "  inline Panel1: TPanel\r\n"
            "    inherited Inner: TPanel [2]\r\n"
            "    end\r\n"
            "  end\r\n"
            "end\r\n");
}

// None of these has a spelling a reader could parse back: NaN and infinity have no decimal form,
// and an identifier or property path may not contain a space. Any std::exception is accepted.
TEST(ObjectWriting, RefusesWhatNoReaderCouldReadBack) {
  EXPECT_THROW(withProperty("Value", ValueNode::makeFloat(std::numeric_limits<double>::quiet_NaN())), std::exception);
  EXPECT_THROW(withProperty("Value", ValueNode::makeFloat(std::numeric_limits<double>::infinity())), std::exception);
  EXPECT_THROW(withProperty("Value", ValueNode::makeIdent("two words")), std::exception);
  EXPECT_THROW(withProperty("Bad Path", ValueNode::makeInteger(1)), std::exception);
}

// The header takes plain identifiers only (a binary stream may carry any bytes).
TEST(ObjectWriting, RefusesAComponentOrClassNameThatIsNoIdentifier) {
  // One header to try, with the exact message the writer must give. The message quotes whichever
  // of the two names is at fault.
  struct Case {
    std::string name, className, message;
  };
  // These three cases are a dotted component name, a dotted class name and a name that starts with
  // a digit.
  for (const Case& c : {Case{"Form1.Button1", "TForm", "'Form1.Button1' is not an identifier"},
                        Case{"Form1", "Vcl.TForm", "'Vcl.TForm' is not an identifier"},
                        Case{"1st", "TForm", "'1st' is not an identifier"}}) {
    ObjectNode root;
    root.name = c.name;
    root.className = c.className;
    // ADD_FAILURE records a missing throw and goes on to the next case. Only ObjectTextError is
    // caught, so any other exception type escapes and fails the test.
    try {
      writeObjectText(root);
      ADD_FAILURE() << c.name << ": " << c.className;
    } catch (const ObjectTextError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace vn
