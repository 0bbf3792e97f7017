/*
 * Checks how inspector text turns into property values and back. parsePropertyText either yields a
 * value or refuses with a message, and propertyValueText renders a value in its canonical
 * spelling. Table cases run against a fresh TButton and store each accepted value through the
 * model before rendering it. The float, char and object tests build a PropInfo directly or read a
 * control's own value.
 */
#include <gtest/gtest.h>

#include "platform/inspectormodel/PropertyText.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// General refusal text, expected where the refusal does not quote the typed text: booleans,
// enumerations, sets and characters.
const char* const kInvalid = "Ung\xFCltiger Eigenschaftswert";

struct TextCase {
  const char* property;  // of TButton, dotted for the font
  const char* typed;
  const char* shownAfter;  // nullptr: refused
  const char* message;     // the refusal
};

TEST(PropertyTextTest, TypedTextsBecomeValuesOrAreRefused) {
  // Accepted text is trimmed and spelled canonically. "$10" reads as hexadecimal and shows as 16.
  // Set names match regardless of case and come back in a fixed order without spaces. Colour 255
  // has a name and shows as clRed, while 4227072 stays numeric. The eleven-digit number, the empty
  // text, the unknown colour name and any name for ModalResult all get the integer message.
  const TextCase cases[] = {
      {"Left", "77", "77", ""},
      {"Left", " -3 ", "-3", ""},
      {"Left", "$10", "16", ""},
      {"Left", "abc", nullptr, "'abc' ist kein g\xFCltiger Integerwert"},
      {"Left", "99999999999", nullptr, "'99999999999' ist kein g\xFCltiger Integerwert"},
      {"Left", "", nullptr, "'' ist kein g\xFCltiger Integerwert"},
      {"Caption", "Hallo Welt", "Hallo Welt", ""},
      {"Visible", "false", "False", ""},
      {"Visible", "ja", nullptr, kInvalid},
      {"ModalResult", "mrOk", nullptr, "'mrOk' ist kein g\xFCltiger Integerwert"},
      {"BiDiMode", "bdRightToLeft", "bdRightToLeft", ""},
      {"BiDiMode", "bdUpsideDown", nullptr, kInvalid},
      {"Anchors", "[akTop, akleft]", "[akLeft,akTop]", ""},
      {"Anchors", "[]", "[]", ""},
      {"Anchors", "[akNowhere]", nullptr, kInvalid},
      {"Font.Color", "clred", "clRed", ""},
      {"Font.Color", "255", "clRed", ""},
      {"Font.Color", "4227072", "4227072", ""},
      {"Font.Color", "rot", nullptr, "'rot' ist kein g\xFCltiger Integerwert"},
      {"Cursor", "crHandPoint", "crHandPoint", ""},
      {"Font.Charset", "ANSI_CHARSET", "ANSI_CHARSET", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " <- " + c.typed);
    // A new button per case keeps one case's stored value out of the next.
    auto button = TButtonClass().create();
    std::string name = c.property;
    TPersistent* holder = button.get();
    // A dotted path such as Font.Color is split at the dot: the sub-object named before it becomes
    // the holder, and the rest is looked up on it.
    if (auto dot = name.find('.'); dot != std::string::npos) {
      holder = &button->sub(name.substr(0, dot));
      name = name.substr(dot + 1);
    }
    const PropInfo& prop = holder->property(name);
    ParsedValue parsed = parsePropertyText(prop, c.typed);
    // Asserted, so a case with the wrong outcome stops before its message or display is compared.
    ASSERT_EQ(parsed.ok(), c.shownAfter != nullptr);
    if (!parsed.ok()) {
      EXPECT_EQ(parsed.message(), c.message);
      continue;
    }
    // Storing and reading back checks that the shown text survives the model, not only the parser.
    holder->setValue(prop, parsed.value());
    EXPECT_EQ(propertyValueText(prop, holder->value(prop)), c.shownAfter);
  }
}

TEST(PropertyTextTest, FloatsTakeEitherDecimalSeparator) {
  PropInfo prop{.name = "Precision", .kind = PropertyKind::Float, .typeName = "Double"};
  // Dot or comma both serve as the decimal separator and surrounding blanks are trimmed; the
  // displayed value uses the dot.
  for (const char* typed : {"1.5", "1,5", " 1,5 "}) {
    SCOPED_TRACE(typed);
    ParsedValue parsed = parsePropertyText(prop, typed);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(std::get<double>(parsed.value()), 1.5);
    EXPECT_EQ(propertyValueText(prop, parsed.value()), "1.5");
  }
  // A second comma makes the text no number at all, so it is refused with the float message.
  ParsedValue refused = parsePropertyText(prop, "1,5,0");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "'1,5,0' ist kein g\xFCltiger Gleitkommawert");
}

TEST(PropertyTextTest, ACharacterIsTypedAsItselfOrByItsCode) {
  PropInfo prop{.name = "PasswordChar", .kind = PropertyKind::Char, .typeName = "Char"};
  // One character of text is that character, and '#' plus a decimal code from 0 to 255 gives the
  // code. Empty text is code 0 and a lone '#' is itself. A space and code 9 are shown by code,
  // while '*' and the single byte B7 are shown as themselves.
  const struct {
    const char* typed;
    std::int64_t code;  // -1: refused
    const char* shown;
  } cases[] = {
      {"*", '*', "*"},   {"", 0, "#0"},   {"#0", 0, "#0"}, {"#42", '*', "*"}, {"#9", 9, "#9"}, {"\xB7", 0xB7, "\xB7"},
      {" ", ' ', "#32"}, {"#", '#', "#"}, {"**", -1, ""},  {"#256", -1, ""},  {"#-1", -1, ""}, {"#x", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ParsedValue parsed = parsePropertyText(prop, c.typed);
    if (c.code < 0) {
      ASSERT_FALSE(parsed.ok());
      EXPECT_EQ(parsed.message(), kInvalid);
      continue;
    }
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(std::get<std::int64_t>(parsed.value()), c.code);
    EXPECT_EQ(propertyValueText(prop, parsed.value()), c.shown);
  }
  // Control characters and the ones a font may not show go by their code.
  EXPECT_EQ(propertyValueText(prop, std::int64_t{127}), "#127");
}

// An object property shows its class in parentheses even for an empty value, and an image without
// a picture shows the placeholder text instead of data.
TEST(PropertyTextTest, ObjectsListsAndPicturesShowTheirKind) {
  auto button = TButtonClass().create();
  EXPECT_EQ(propertyValueText(button->property("Font"), {}), "(TFont)");
  auto image = TImageClass().create();
  EXPECT_EQ(propertyValueText(image->property("Picture"), image->value(image->property("Picture"))), "(Leer)");
}

}  // namespace
}  // namespace vn
