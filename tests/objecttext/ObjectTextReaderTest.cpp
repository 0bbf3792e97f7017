/*
 * Checks the object text reader. The value grammar is tested one value at a time, each wrapped in
 * a minimal object. Other tests cover object headers, keywords in any case, child positions and
 * the inherited and inline flavours, and control characters and NUL bytes in the input. They also
 * check where the reader stops after the root's end, the 4096-byte line limit and the exact error
 * messages with their line numbers. A final test reads a full text into a tree and requires
 * writeObjectText to reproduce it byte for byte.
 */
#include <gtest/gtest.h>

#include "designer/objecttext/ObjectTextError.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/ObjectTextWriter.h"

namespace vn {
namespace {

// The value of the single property of "object A: TForm Value = <text> end".
ValueNode readValueText(const std::string& text) {
  // Wrapping the value in a one-property object runs it through the full reader. at(0) throws if
  // no property was produced.
  ObjectNode root = readObjectText("object A: TForm\r\n  Value = " + text + "\r\nend\r\n");
  EXPECT_EQ(root.properties.size(), 1u);
  return root.properties.at(0).value;
}

struct ReadCase {
  const char* label;
  std::string text;
  ValueNode expected;
};

class ValueReading : public testing::TestWithParam<ReadCase> {};

// Compares whole value nodes, so the integer or float kind, and narrow or wide text, must match as
// well as the value itself.
TEST_P(ValueReading, ReadsTheValue) { EXPECT_EQ(readValueText(GetParam().text), GetParam().expected); }

// Among the cases: $FFFFFFFFFFFFFFFF reads as -1 in 64 bits, and a suffix of s or S, C or d gives
// a single, currency or date float. An apostrophe is written doubled or as #39, and '+' joins
// pieces across line breaks. A quoted byte above 127 leaves the string narrow. A #code above 255
// makes the whole value wide, and quoted high bytes are converted too, even across a join.
// Collection keywords are case-insensitive, with an optional [index].
INSTANTIATE_TEST_SUITE_P(
    Grammar, ValueReading,
    testing::Values(
        ReadCase{"Integer", "42", ValueNode::makeInteger(42)}, ReadCase{"Negative", "-7", ValueNode::makeInteger(-7)},
        ReadCase{"Hex", "$FF", ValueNode::makeInteger(255)},
        ReadCase{"Hex64", "$FFFFFFFFFFFFFFFF", ValueNode::makeInteger(-1)},
        ReadCase{"Float", "1.500000000000000000", ValueNode::makeFloat(1.5)},
        ReadCase{"FloatExponent", "1E20", ValueNode::makeFloat(1e20)},
        ReadCase{"FloatSignedExponent", "2.5e-3", ValueNode::makeFloat(2.5e-3)},
        ReadCase{"Single", "1.5s", ValueNode::makeFloat(1.5, FloatKind::Single)},
        ReadCase{"SingleUpper", "2S", ValueNode::makeFloat(2, FloatKind::Single)},
        ReadCase{"Currency", "12.34C", ValueNode::makeFloat(12.34, FloatKind::Currency)},
        ReadCase{"Date", "45000.5d", ValueNode::makeFloat(45000.5, FloatKind::Date)},
        ReadCase{"Ident", "clBtnFace", ValueNode::makeIdent("clBtnFace")},
        ReadCase{"DottedIdent", "Form1.Button1", ValueNode::makeIdent("Form1.Button1")},
        ReadCase{"String", "'Button1'", ValueNode::makeString("Button1")},
        ReadCase{"TwoApostrophes", "'It''s'", ValueNode::makeString("It's")},
        ReadCase{"OnlyApostrophe", "''''", ValueNode::makeString("'")},
        ReadCase{"Codes", "'a'#13#10'b'", ValueNode::makeString("a\r\nb")},
        ReadCase{"CodeOfApostrophe", "'It'#39's'", ValueNode::makeString("It's")},
        ReadCase{"Joined", "'abc' +\r\n    'def' + #33", ValueNode::makeString("abcdef!")},
        ReadCase{"HighByteStaysNarrow", "'Caf\xE9'", ValueNode::makeString("Caf\xE9")},
        ReadCase{"HighCodeMakesWide", "'Caf'#233", ValueNode::makeWideString(u"Caf\u00E9")},
        ReadCase{"WideTakesCp1252", "'\x80'#8364", ValueNode::makeWideString(u"\u20AC\u20AC")},
        ReadCase{"WideAcrossJoin", "'\x80' + #8364", ValueNode::makeWideString(u"\u20AC\u20AC")},
        ReadCase{"EmptySet", "[]", ValueNode::makeSet({})},
        ReadCase{"Set", "[fsBold,fsItalic ,  fsUnderline]", ValueNode::makeSet({"fsBold", "fsItalic", "fsUnderline"})},
        ReadCase{
            "List", "(\r\n 'a'\r\n 'b' 3)",
            ValueNode::makeList({ValueNode::makeString("a"), ValueNode::makeString("b"), ValueNode::makeInteger(3)})},
        ReadCase{"NestedList", "((1) ())",
                 ValueNode::makeList({ValueNode::makeList({ValueNode::makeInteger(1)}), ValueNode::makeList({})})},
        ReadCase{
            "Collection", "<\r\n item [5]\r\n Width = 1\r\n END\r\n ITEM\r\n end>",
            ValueNode::makeCollection({CollectionItem{5, {{"Width", ValueNode::makeInteger(1)}}}, CollectionItem{}})},
        ReadCase{"EmptyCollection", "<>", ValueNode::makeCollection({})},
        ReadCase{"Binary", "{0a BC\r\n   00}", ValueNode::makeBinary({0x0A, 0xBC, 0x00})},
        ReadCase{"EmptyBinary", "{}", ValueNode::makeBinary({})}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.label; });

TEST(ObjectReading, KeywordsInAnyCaseChildPositionsAndFlavors) {
  // Keywords are matched in any case and a space before the colon is allowed. Bare LF counts as a
  // line break when numbering lines from 1.
  ObjectNode root = readObjectText(
      "OBJECT Form1 : TForm\n"
      "  Font.Name = 'Arial'\n"
      "  Object Label1: TLabel [3]\n"
      "  END\n"
      "  inherited TPanel\n"
      "    iNLINE Inner: TPanel\n"
      "    end\n"
      "  end\n"
      "End");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(root.className, "TForm");
  ASSERT_EQ(root.properties.size(), 1u);
  EXPECT_EQ(root.properties[0].path, "Font.Name");
  EXPECT_EQ(root.properties[0].line, 2);
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].position, 3);
  EXPECT_EQ(root.children[0].line, 3);
  EXPECT_EQ(root.children[1].flavor, ObjectFlavor::Inherited);
  // An inherited header with no name before the class leaves the name empty.
  EXPECT_EQ(root.children[1].name, "");
  EXPECT_EQ(root.children[1].className, "TPanel");
  EXPECT_EQ(root.children[1].children.at(0).flavor, ObjectFlavor::Inline);
}

TEST(ObjectReading, ControlCharactersSeparateAndNulEndsTheInput) {
  // Bytes below the space character separate tokens just as spaces and tabs do.
  std::string text =
      "object\x01"
      "A:\tTForm\x1F"
      "Left\x0B=\x0C"
      "1 end";
  // The length argument is needed, because a NUL in a string literal would end the C string before
  // the trailing bytes.
  text += std::string("\0garbage that is never read", 27);
  ObjectTextReader reader(text);
  ObjectNode root = reader.readObject();
  EXPECT_EQ(root.properties.at(0).value, ValueNode::makeInteger(1));
  // Reading stops at the NUL, so the reported position is its offset and nothing after it is read.
  EXPECT_EQ(reader.position(), text.find('\0'));
}

TEST(ObjectReading, PositionIsJustAfterTheRootsEnd) {
  std::string text = "object A: TForm\r\nend\r\n{ EVENTS\r\n";
  ObjectTextReader reader(text);
  reader.readObject();
  // The reader stops right after the root's "end", before the following line break, so the rest of
  // the text is left for the caller.
  EXPECT_EQ(reader.position(), text.find("\r\n{"));
}

TEST(ObjectReading, LinesUpToTheBufferSizeAreRead) {
  // Fourteen bytes are taken up by the 13 of "  Caption = '" and the closing quote. The line is
  // then exactly 4096 bytes, not counting CRLF, which is the largest length accepted.
  std::string caption(4096 - 14, 'x');  // "  Caption = '" + text + "'" is 4096 bytes
  std::string line = "  Caption = '" + caption + "'";
  ASSERT_EQ(line.size(), 4096u);
  ObjectNode root = readObjectText("object A: TForm\r\n" + line + "\r\nend\r\n");
  EXPECT_EQ(root.properties.at(0).value.text, caption);
}

struct ErrorCase {
  const char* label;
  std::string text;
  std::string message;
};

class ReadingErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReadingErrors, ReportLineExpectedAndFound) {
  try {
    readObjectText(GetParam().text);
    FAIL() << "no error for: " << GetParam().text;
  } catch (const ObjectTextError& e) {
    // what() includes the "line N: " prefix, so the line number is checked along with the message.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

const std::string kHead = "object Form1: TForm\r\n";

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadingErrors,
    testing::Values(
        ErrorCase{"Empty", "", "line 1: expected 'object', 'inherited' or 'inline' but found end of input"},
        ErrorCase{"NotAnObject", "\r\n\r\nform A: TForm",
                  "line 3: expected 'object', 'inherited' or 'inline' but found 'form'"},
        ErrorCase{"BinaryData", "\xFF\x0A", "line 1: expected 'object', 'inherited' or 'inline' but found #255"},
        ErrorCase{"NoName", "object = 1", "line 1: expected identifier but found '='"},
        ErrorCase{"NoClass", "object A: 'x'", "line 1: expected class name but found string"},
        ErrorCase{"BadPosition", "object A: TForm [x]", "line 1: expected integer but found 'x'"},
        ErrorCase{"UnclosedPosition", "object A: TForm [1 end", "line 1: expected ']' but found 'end'"},
        ErrorCase{"MissingEquals", kHead + "  Left 1\r\nend", "line 2: expected '=' but found '1'"},
        ErrorCase{"TwoNames", kHead + "  Left\r\n  Caption = 'x'\r\nend", "line 3: expected '=' but found 'Caption'"},
        ErrorCase{"NoValue", kHead + "  Left =\r\nend",
                  "line 3: expected property name or 'end' but found end of input"},
        ErrorCase{"BadValue", kHead + "  Left = )\r\nend", "line 2: expected value but found ')'"},
        ErrorCase{"PropertyAfterChild", kHead + "  object B: TButton\r\n  end\r\n  Left = 1\r\nend",
                  "line 4: expected 'object' or 'end' but found 'Left'"},
        ErrorCase{"NumberAsName", kHead + "  1 = 2\r\nend", "line 2: expected property name or 'end' but found '1'"},
        ErrorCase{"DotWithoutName", kHead + "  Font. = 2\r\nend",
                  "line 2: expected identifier after '.' but found '='"},
        ErrorCase{"UnexpectedEnd", kHead + "  Left = 1\r\n",
                  "line 3: expected property name or 'end' but found end of input"},
        ErrorCase{"UnexpectedEndInChild", kHead + "  object B: TButton\r\n",
                  "line 3: expected property name or 'end' but found end of input"},
        ErrorCase{"UnterminatedString", kHead + "  Caption = 'abc\r\n'\r\nend", "line 2: unterminated string"},
        ErrorCase{"StringAtEnd", kHead + "  Caption = 'abc", "line 2: unterminated string"},
        ErrorCase{"HashWithoutDigits", kHead + "  Caption = #x\r\nend", "line 2: expected digits after '#'"},
        ErrorCase{"CodeTooLarge", kHead + "  Caption = #65536\r\nend", "line 2: character code #65536 out of range"},
        ErrorCase{"JoinWithoutString", kHead + "  Caption = 'a' + 1\r\nend",
                  "line 2: expected string after '+' but found '1'"},
        ErrorCase{"BadNumber", kHead + "  Left = 1.2.3\r\nend", "line 2: invalid number '1.2.3'"},
        ErrorCase{"LoneMinus", kHead + "  Left = -\r\nend", "line 2: invalid number '-'"},
        ErrorCase{"IntegerOverflow", kHead + "  Left = 9223372036854775808\r\nend",
                  "line 2: invalid number '9223372036854775808'"},
        ErrorCase{"EmptyHex", kHead + "  Left = $\r\nend", "line 2: invalid number '$'"},
        ErrorCase{"LongHex", kHead + "  Left = $11112222333344445\r\nend",
                  "line 2: invalid number '$11112222333344445'"},
        ErrorCase{"SetWithoutComma", kHead + "  Font.Style = [fsBold fsItalic]\r\nend",
                  "line 2: expected ',' or ']' but found 'fsItalic'"},
        ErrorCase{"SetWithNumber", kHead + "  Font.Style = [1]\r\nend", "line 2: expected identifier but found '1'"},
        ErrorCase{"UnclosedList", kHead + "  Lines.Strings = (\r\n    'a'\r\nend",
                  "line 4: expected value but found end of input"},
        ErrorCase{"CollectionWithoutItem", kHead + "  Columns = <\r\n    Width = 1>\r\nend",
                  "line 3: expected 'item' or '>' but found 'Width'"},
        ErrorCase{"BinaryBadDigit", kHead + "  Picture.Data = {0G}\r\nend",
                  "line 2: expected hexadecimal digit or '}' but found 'G'"},
        ErrorCase{"BinaryOdd", kHead + "  Picture.Data = {0A0}\r\nend", "line 2: odd number of hexadecimal digits"},
        ErrorCase{"BinaryUnclosed", kHead + "  Picture.Data = {0A",
                  "line 2: expected hexadecimal digit or '}' but found end of input"},
        ErrorCase{"LineTooLong", kHead + "  Caption = '" + std::string(4084, 'x') + "'\r\nend",
                  "line 2: line longer than 4096 bytes"},
        ErrorCase{"LineTooLongWithoutBreak", std::string(5000, ' '), "line 1: line longer than 4096 bytes"},
        ErrorCase{"TooDeep",
                  [] {
                    std::string s;
                    for (int i = 0; i < 300; ++i) s += "object A: T\n";
                    return s;
                  }(),
                  "line 258: nesting deeper than 256 levels"},
        ErrorCase{"ListTooDeep", kHead + "  Value = " + std::string(1000, '('),
                  "line 2: nesting deeper than 256 levels"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

TEST(ObjectReading, ErrorCarriesLineAndOffset) {
  std::string text = kHead + "  Left 1\r\nend";
  try {
    readObjectText(text);
    FAIL();
  } catch (const ObjectTextError& e) {
    EXPECT_EQ(e.line(), 2);
    EXPECT_EQ(e.message(), "expected '=' but found '1'");
    // message() leaves out the line prefix, while offset() is the byte index of the token "1" that
    // was found in place of '='.
    EXPECT_EQ(e.offset(), text.find(" 1") + 1);
  }
}

TEST(ObjectReading, TextTreeTextRoundTrip) {
  const std::string text =
      "object Form1: TForm\r\n"
      "  Left = -5\r\n"
      "  Caption = 'It'#39's a '#13#10'test'\r\n"
      "  Hint = \r\n"
      "    '0123456789012345678901234567890123456789012345678901234567890123' +\r\n"
      "    '4'\r\n"
      "  Value = 2.500000000000000000\r\n"
      "  Ratio = 0.25s\r\n"
      "  Price = 9.99c\r\n"
      "  When = 36526d\r\n"
      "  Color = clBtnFace\r\n"
      "  Font.Style = [fsBold, fsItalic]\r\n"
      "  Wide = 'x'#8364\r\n"
      "  Lines.Strings = (\r\n"
      "    'one'\r\n"
      "    'two')\r\n"
      "  Columns = <\r\n"
      "    item [1]\r\n"
      "      Width = 40\r\n"
      "    end>\r\n"
      "  Picture.Data = {0102}\r\n"
      "  object Label1: TLabel\r\n"
      "    Caption = ''\r\n"
      "  end\r\n"
      "end\r\n";
  // Equality requires the writer to reproduce the reader's input exactly. That covers CRLF,
  // two-space indentation, eighteen-decimal floats, lowercase s, c and d suffixes, and #39 and
  // #13#10 codes. It also covers the long Hint placed on its own line and split with '+' after 64
  // characters, and lists and collections closing on their last item.
  EXPECT_EQ(writeObjectText(readObjectText(text)), text);
}

}  // namespace
}  // namespace vn
