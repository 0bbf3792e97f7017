/*
 * Checks how the edit controls of the KR classes are written to form text and read back from it.
 * Each test builds a form with newForm, adds one control with place, and changes properties
 * through assign, where some setters clamp a value or change other properties with it. It then
 * serialises the form with written and cuts out one object's property lines with block. Most tests
 * then parse the text with readBack and write the result again, expecting the same lines in the
 * same order. That second write shows that nothing was lost or reordered on the way through a
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {
namespace {

using namespace ordinals;

std::unique_ptr<TForm> newForm() {
  // Creates the form through its class info rather than constructing it directly, and takes
  // ownership as a TForm.
  auto object = T_FormClass().create();
  return std::unique_ptr<TForm>(dynamic_cast<TForm*>(object.release()));
}

TControl& place(TForm& form, const ClassInfo& cls, const std::string& name) {
  // The form takes ownership of the control through InsertComponent, so the returned reference
  // stays valid only while the form lives. SetParent comes after insertion, so the control is both
  // owned by the form and placed on it.
  auto object = cls.create();
  std::unique_ptr<TControl> control(dynamic_cast<TControl*>(object.release()));
  control->SetName(name);
  auto& c = dynamic_cast<TControl&>(form.InsertComponent(std::move(control)));
  c.SetParent(&form);
  return c;
}

std::string written(TForm& form) {
  // Every written text has the form hidden, so the form's own header lines are the same in every
  // test and on the second write. EXPECT_TRUE records a failed write but still returns whatever
  // text was produced.
  form.assign("Visible", false);
  std::string out;
  EXPECT_TRUE(ComponentToStream(form, out, true));
  return out;
}

// The lines of one object block, without the indentation.
std::vector<std::string> block(const std::string& text, const std::string& header) {
  std::vector<std::string> lines;
  // Takes the first match of the header. The header includes the class name, so the form's own
  // block or another control's block is not picked up.
  std::size_t at = text.find(header);
  if (at == std::string::npos) return lines;
  // Skips to the first line after the header. This assumes CRLF line breaks, which are what
  // ComponentToStream is expected to write.
  at = text.find("\r\n", at) + 2;
  for (;;) {
    std::size_t end = text.find("\r\n", at);
    std::string line = text.substr(at, end - at);
    // Strips only the leading spaces. An all-blank line becomes empty because erase(0, npos)
    // clears the string.
    line.erase(0, line.find_first_not_of(' '));
    // Stops at the first line that reads exactly "end", so the text must close the block that way.
    // Continuation lines such as list items are kept as separate entries.
    if (line == "end") return lines;
    lines.push_back(line);
    at = end + 2;
  }
}

std::unique_ptr<TForm> readBack(const std::string& text) {
  // Uses a fresh registry with only the standard classes, so reading depends on nothing from the
  // form that was written.
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  FormLoad loaded = loadForm(text, position, classes);
  // On failure, the parse error's message is attached to the expectation. The returned form is
  // then null, and callers stop with ASSERT_TRUE.
  EXPECT_TRUE(loaded.form) << (loaded.error ? loaded.error->what() : "");
  return std::move(loaded.form);
}

// One parameter set for the shared default test: the accessor for the class info and the header
// line expected for a control named Edit1.
struct ClassCase {
  const ClassInfo& (*cls)();
  const char* header;
};

class KREditDefaults : public testing::TestWithParam<ClassCase> {};

// A freshly placed edit writes only its position, its 101 x 21 size, the empty Keys set and
// TabOrder. Every other property sits at a default that is left out of the text.
TEST_P(KREditDefaults, NewEditWritesItsSizeAndTheAlwaysWrittenKeysOnly) {
  auto form = newForm();
  place(*form, GetParam().cls(), "Edit1");
  EXPECT_EQ(
      block(written(*form), GetParam().header),
      (std::vector<std::string>{"Left = 0", "Top = 0", "Width = 101", "Height = 21", "Keys = []", "TabOrder = 0"}));
}

INSTANTIATE_TEST_SUITE_P(KREditStreaming, KREditDefaults,
                         testing::Values(ClassCase{TKREditClass, "object Edit1: TKREdit"},
                                         ClassCase{TKRButtonEditClass, "object Edit1: TKRButtonEdit"}));

// Even at its defaults, the numeric edit also writes EditorEnabled = False and an Increment of 1.
// Floats are written with eighteen decimals.
TEST(KREditStreaming, NewNumEditWritesTheAlwaysWrittenAndTheNonZeroIncrement) {
  auto form = newForm();
  place(*form, TKRNumEditClass(), "Num1");
  EXPECT_EQ(block(written(*form), "object Num1: TKRNumEdit"),
            (std::vector<std::string>{"Left = 0", "Top = 0", "Width = 101", "Height = 21", "Keys = []", "TabOrder = 0",
                                      "EditorEnabled = False", "Increment = 1.000000000000000000"}));
}

TEST(KREditStreaming, NumEditLimitsAndClampsThroughAFile) {
  auto form = newForm();
  TControl& num = place(*form, TKRNumEditClass(), "Num1");
  // Precision is clamped into -1..6, so 9 becomes 6 and -4 becomes -1.
  num.assign("Precision", std::int64_t{9});
  EXPECT_EQ(num.ordinal("Precision"), 6);
  num.assign("Precision", std::int64_t{-4});
  EXPECT_EQ(num.ordinal("Precision"), -1);
  // TrackBarWidth is clamped into 50..300, so 20 becomes 50 and 500 becomes 300.
  num.assign("TrackBarWidth", std::int64_t{20});
  EXPECT_EQ(num.ordinal("TrackBarWidth"), 50);
  num.assign("TrackBarWidth", std::int64_t{500});
  EXPECT_EQ(num.ordinal("TrackBarWidth"), 300);
  num.assign("Value", 12.0);
  num.assign("MaxValue", 10.0);
  EXPECT_EQ(num.number("Value"), 12.0);  // the limit is not enabled yet
  // Turning the check on clamps the value that is already stored: 12 drops to the maximum of 10.
  num.assign("CheckMaxValue", true);
  EXPECT_EQ(num.number("Value"), 10.0);
  // Lowering MaxValue to 8 while the check is on also moves GaugeMaxValue to 8 and clamps Value
  // from 10 to 8.
  num.assign("MaxValue", 8.0);
  EXPECT_EQ(num.number("GaugeMaxValue"), 8.0);
  EXPECT_EQ(num.number("Value"), 8.0);
  num.assign("MinValue", 5.0);
  num.assign("CheckMinValue", true);
  // With CheckMinValue on and a minimum of 5, assigning 2 leaves the value at 5.
  num.assign("Value", 2.0);
  EXPECT_EQ(num.number("Value"), 5.0);
  num.assign("GaugeMinValue", 1.0);
  num.assign("ValueUnit", std::string("mm"));
  // The enumeration is assigned by ordinal and must come out by name in the text.
  num.assign("UpDownAction", std::int64_t{udaCtrlCursor});
  num.assign("EditorEnabled", true);
  std::string text = written(*form);
  auto lines = block(text, "object Num1: TKRNumEdit");
  for (const char* line :
       {"EditorEnabled = True", "ValueUnit = 'mm'", "CheckMaxValue = True", "CheckMinValue = True",
        "MaxValue = 8.000000000000000000", "GaugeMinValue = 1.000000000000000000", "Value = 5.000000000000000000",
        "TrackBarWidth = 300", "Precision = -1", "UpDownAction = udaCtrlCursor"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  TComponent* read = back->FindComponent("Num1");
  ASSERT_NE(read, nullptr);
  // The read-back control must hold the same numbers as the one that was written, including
  // GaugeMaxValue, which was set only indirectly through MaxValue.
  for (const char* name : {"Value", "MinValue", "MaxValue", "GaugeMinValue", "GaugeMaxValue"})
    EXPECT_EQ(read->number(name), num.number(name)) << name;
  // Writing the read-back form again must give the identical lines, order included.
  EXPECT_EQ(block(written(*back), "object Num1: TKRNumEdit"), lines);
}

TEST(KREditStreaming, ColorEditAlwaysWritesItsSelection) {
  auto form = newForm();
  TControl& edit = place(*form, TKRColorEditClass(), "Color1");
  // The colour edit always writes ItemHeight and Selection, even when Selection is still clNone.
  // Keys follows TabOrder here, unlike in the plain edit.
  EXPECT_EQ(block(written(*form), "object Color1: TKRColorEdit"),
            (std::vector<std::string>{"Left = 0", "Top = 0", "Width = 101", "Height = 21", "ItemHeight = 13",
                                      "TabOrder = 0", "Keys = []", "Selection = clNone"}));
  // The value 0x0000FF has a colour name and is written as clRed. The underline style adds Ctl3D =
  // False and ParentColor = True.
  edit.assign("Selection", std::int64_t{0x0000FF});
  edit.assign("ColorText", std::int64_t{ctRGBHex});
  edit.assign("ColorDialog", true);
  edit.assign("EditStyle", std::int64_t{esUnderline});
  std::string text = written(*form);
  auto lines = block(text, "object Color1: TKRColorEdit");
  for (const char* line :
       {"ColorDialog = True", "ColorText = ctRGBHex", "Selection = clRed", "Ctl3D = False", "ParentColor = True"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  // The named colour is read back as the same ordinal.
  EXPECT_EQ(back->FindComponent("Color1")->ordinal("Selection"), 0x0000FF);
  EXPECT_EQ(block(written(*back), "object Color1: TKRColorEdit"), lines);
}

TEST(KREditStreaming, ComboEditAsTheDesignerHoldsIt) {
  auto form = newForm();
  TControl& combo = place(*form, TKRComboEditClass(), "KRComboEdit");
  combo.assign("Width", std::int64_t{151});
  combo.assign("Visible", false);
  // Items is written as an "Items.Strings = (" line followed by one quoted line per entry.
  combo.assign("Items", StringList{"Button1Click", "FormShow"});
  combo.assign("Required", true);
  std::string text = written(*form);
  auto lines = block(text, "object KRComboEdit: TKRComboEdit");
  for (const char* line : {"Width = 151", "Height = 21", "ItemHeight = 13", "Visible = False", "Keys = []",
                           "Required = True", "Items.Strings = ("})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  // The list comes back with both entries in their original order.
  EXPECT_EQ(back->FindComponent("KRComboEdit")->lines("Items"), (StringList{"Button1Click", "FormShow"}));
  EXPECT_EQ(block(written(*back), "object KRComboEdit: TKRComboEdit"), lines);
  combo.assign("EditStyle", std::int64_t{esUnderline});  // a combo has no border style to change
  EXPECT_FALSE(combo.boolean("Ctl3D"));
  EXPECT_TRUE(combo.boolean("ParentColor"));
}

TEST(KREditStreaming, FontEditAlwaysWritesMoveUsedToTopAndItsFontName) {
  auto form = newForm();
  TControl& edit = place(*form, TKRFontEditClass(), "Font1");
  // Font edit defaults always include FontName and MoveUsedToTop = True.
  EXPECT_EQ(
      block(written(*form), "object Font1: TKRFontEdit"),
      (std::vector<std::string>{"Left = 0", "Top = 0", "Width = 101", "Height = 21", "ItemHeight = 13", "TabOrder = 0",
                                "Keys = []", "FontName = 'MS Sans Serif'", "MoveUsedToTop = True"}));
  // MoveUsedToTop is written whether it is true or false, and the other two properties are written
  // once they differ from their defaults.
  edit.assign("MoveUsedToTop", false);
  edit.assign("PreviewText", std::string("Hallo"));
  edit.assign("PopUpWidth", std::int64_t{400});
  std::string text = written(*form);
  auto lines = block(text, "object Font1: TKRFontEdit");
  for (const char* line : {"MoveUsedToTop = False", "PreviewText = 'Hallo'", "PopUpWidth = 400"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(block(written(*back), "object Font1: TKRFontEdit"), lines);
}

TEST(KREditStreaming, DateTimeEditKeepsItsDateAndIgnoresLineStyle) {
  auto form = newForm();
  TControl& edit = place(*form, TKRDateTimeEditClass(), "Date1");
  // LineStyle only takes effect in the underline style, so the assignment is dropped and bsRaised
  // remains.
  edit.assign("LineStyle", std::int64_t{bsLowered});
  EXPECT_EQ(edit.ordinal("LineStyle"), bsRaised);
  edit.assign("Date", 46000.0);  // 9 December 2025
  // Kind is assigned by ordinal, and ordinal 1 must come out as dtkTime.
  edit.assign("Kind", std::int64_t{1});
  std::string text = written(*form);
  auto lines = block(text, "object Date1: TKRDateTimeEdit");
  for (const char* line : {"Date = 46000.000000000000000000", "Kind = dtkTime", "Keys = []"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FindComponent("Date1")->number("Date"), 46000.0);
  EXPECT_EQ(block(written(*back), "object Date1: TKRDateTimeEdit"), lines);
}

TEST(KREditStreaming, DateTimeEditWritesItsPickerSettingsByNameAndReadsThemBack) {
  auto form = newForm();
  TControl& edit = place(*form, TKRDateTimeEditClass(), "Date1");
  // Ordinal 1 of CalAlignment, DateFormat and DateMode must be written as dtaRight, dfLong and
  // dmUpDown.
  edit.assign("CalAlignment", std::int64_t{1});
  // Colours of the CalColors sub-object are written as dotted paths. 0x800000 has the name clNavy;
  // 0xF0FFFF has no name and appears in decimal as 15794175.
  edit.sub("CalColors").assign("TitleBackColor", std::int64_t{0x800000});
  edit.sub("CalColors").assign("MonthBackColor", std::int64_t{0xF0FFFF});
  edit.assign("Checked", false);
  edit.assign("DateFormat", std::int64_t{1});
  edit.assign("DateMode", std::int64_t{1});
  edit.assign("Format", std::string("dd.MM.yyyy HH:mm"));
  edit.assign("MinDate", 45000.0);
  edit.assign("MaxDate", 47000.0);
  edit.assign("ShowCheckbox", true);
  edit.assign("Date", 46000.0);
  std::string text = written(*form);
  auto lines = block(text, "object Date1: TKRDateTimeEdit");
  for (const char* line :
       {"CalAlignment = dtaRight", "CalColors.TitleBackColor = clNavy", "CalColors.MonthBackColor = 15794175",
        "Checked = False", "DateFormat = dfLong", "DateMode = dmUpDown", "Format = 'dd.MM.yyyy HH:mm'",
        "MaxDate = 47000.000000000000000000", "MinDate = 45000.000000000000000000", "ShowCheckbox = True", "Keys = []"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  // Sub-object colours left at their defaults, and ParseInput while false, must not appear in the
  // text.
  for (const char* unwritten : {"CalColors.BackColor", "CalColors.TextColor", "ParseInput"})
    for (const std::string& line : lines) EXPECT_EQ(line.find(unwritten), std::string::npos) << line;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  TComponent* read = back->FindComponent("Date1");
  EXPECT_EQ(read->sub("CalColors").ordinal("TitleBackColor"), 0x800000);
  EXPECT_FALSE(read->boolean("Checked"));
  EXPECT_EQ(block(written(*back), "object Date1: TKRDateTimeEdit"), lines);
}

TEST(KREditStreaming, DateTimeEditWritesParseInputWhenSetAndListsOnUserInput) {
  auto form = newForm();
  TControl& edit = place(*form, TKRDateTimeEditClass(), "Date1");
  // OnUserInput must be published as an event of type TDTParseInputEvent so the designer can list
  // it.
  const PropInfo* event = edit.classInfo().findProperty("OnUserInput");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, PropertyKind::Event);
  EXPECT_EQ(event->typeName, "TDTParseInputEvent");
  // ParseInput starts false and is written only once it is set to true.
  EXPECT_FALSE(edit.boolean("ParseInput"));
  edit.assign("ParseInput", true);
  std::string text = written(*form);
  auto lines = block(text, "object Date1: TKRDateTimeEdit");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ParseInput = True"), lines.end()) << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->FindComponent("Date1")->boolean("ParseInput"));
}

TEST(KREditStreaming, DateTimeEditKeepsItsDateWithinItsLimits) {
  // Each case gives the limits, the assigned date and the date expected to be kept.
  struct Case {
    double minDate, maxDate, date, kept;
  };
  // A zero limit leaves that side open. For example, 0..0 keeps 90000, and a minimum of 45000 with
  // a maximum of 0 raises 10 to 45000. In the last case the minimum 45000.75 still lets 45000.25
  // through, because the limits are compared as whole days.
  const Case cases[] = {
      {45000, 47000, 46000, 46000},      {45000, 47000, 44000, 45000},
      {45000, 47000, 48000, 47000},      {45000, 0, 10, 45000},
      {0, 47000, 90000, 47000},          {0, 0, 90000, 90000},
      {45000.75, 0, 45000.25, 45000.25},  // a limit holds whole days
  };
  for (const Case& c : cases) {
    auto form = newForm();
    TControl& edit = place(*form, TKRDateTimeEditClass(), "Date1");
    edit.assign("MinDate", c.minDate);
    edit.assign("MaxDate", c.maxDate);
    edit.assign("Date", c.date);
    EXPECT_EQ(edit.number("Date"), c.kept) << c.minDate << ".." << c.maxDate << " " << c.date;
  }
  auto form = newForm();
  TControl& edit = place(*form, TKRDateTimeEditClass(), "Date1");
  edit.assign("MaxDate", 45000.0);
  // Setting a minimum above the current maximum raises the maximum to 46000 instead of rejecting
  // the minimum.
  edit.assign("MinDate", 46000.0);  // the maximum yields
  EXPECT_EQ(edit.number("MaxDate"), 46000.0);
  // A maximum below the current minimum lowers the minimum to 44000 in the same way.
  edit.assign("MaxDate", 44000.0);  // and the minimum
  EXPECT_EQ(edit.number("MinDate"), 44000.0);
}

TEST(KREditStreaming, ChangedValuesAreWrittenByNameAndReadBack) {
  auto form = newForm();
  TControl& edit = place(*form, TKRButtonEditClass(), "Edit1");
  edit.assign("Alignment", std::int64_t{taRightJustify});
  // 0xFFE0C0 has no colour name, so it is written in decimal as 16769216. RequiredColor 0x0000FF
  // has a name and is written as clRed.
  edit.assign("FocusedColor", std::int64_t{0xFFE0C0});
  // A set is written with its members in the order listed here: ksReturn first, then ksEscape.
  edit.assign("Keys", setOf({ksReturn, ksEscape}));
  edit.assign("Required", true);
  edit.assign("RequiredColor", std::int64_t{0x0000FF});
  edit.assign("FirstCharUpperCase", true);
  edit.assign("GlyphStyle1", std::int64_t{gsEllipsis});
  edit.assign("GlyphStyle2", std::int64_t{gsErase});
  edit.assign("SecondButton", true);
  std::string text = written(*form);
  auto lines = block(text, "object Edit1: TKRButtonEdit");
  for (const char* line : {"Alignment = taRightJustify", "FirstCharUpperCase = True", "FocusedColor = 16769216",
                           "Keys = [ksReturn, ksEscape]", "Required = True", "RequiredColor = clRed",
                           "GlyphStyle1 = gsEllipsis", "GlyphStyle2 = gsErase", "SecondButton = True"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;

  auto back = readBack(text);
  ASSERT_TRUE(back);
  TComponent* read = back->FindComponent("Edit1");
  ASSERT_NE(read, nullptr);
  // The read-back object must be created as the same class, not only carry matching values.
  EXPECT_EQ(read->ClassName(), "TKRButtonEdit");
  for (const char* name : {"Alignment", "FocusedColor", "RequiredColor", "GlyphStyle1", "GlyphStyle2"})
    EXPECT_EQ(read->ordinal(name), edit.ordinal(name)) << name;
  EXPECT_EQ(read->set("Keys"), edit.set("Keys"));
  EXPECT_TRUE(read->boolean("SecondButton"));
  EXPECT_EQ(block(written(*back), "object Edit1: TKRButtonEdit"), lines);
}

TEST(KREditStreaming, UnderlineStyleDropsTheBorderAndTakesTheParentColourThroughAFile) {
  auto form = newForm();
  TControl& edit = place(*form, TKREditClass(), "Edit1");
  // Before the underline style is chosen, LineStyle stays at bsRaised.
  edit.assign("LineStyle", std::int64_t{bsLowered});  // ignored: not yet underlined
  EXPECT_EQ(edit.ordinal("LineStyle"), bsRaised);
  // Switching to the underline style sets BorderStyle to bsNone, Ctl3D to false and ParentColor to
  // true. From then on a LineStyle of bsLowered is accepted.
  edit.assign("EditStyle", std::int64_t{esUnderline});
  edit.assign("LineStyle", std::int64_t{bsLowered});
  EXPECT_EQ(edit.ordinal("BorderStyle"), bsNone);
  EXPECT_FALSE(edit.boolean("Ctl3D"));
  EXPECT_TRUE(edit.boolean("ParentColor"));
  std::string text = written(*form);
  auto lines = block(text, "object Edit1: TKREdit");
  for (const char* line : {"BorderStyle = bsNone", "Ctl3D = False", "EditStyle = esUnderline", "LineStyle = bsLowered",
                           "ParentColor = True"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << text;
  auto back = readBack(text);
  ASSERT_TRUE(back);
  // Reading back keeps LineStyle, so the reader must apply EditStyle before LineStyle, or
  // LineStyle would be dropped as in the first assignment.
  EXPECT_EQ(back->FindComponent("Edit1")->ordinal("LineStyle"), bsLowered);
  EXPECT_EQ(block(written(*back), "object Edit1: TKREdit"), lines);
}

TEST(KREditStreaming, BackFromUnderlineRestoresBorderAndTheColourAssignedBefore) {
  auto form = newForm();
  TControl& edit = place(*form, TKREditClass(), "Edit1");
  // The colour is assigned before underlining, which turns ParentColor on.
  edit.assign("Color", std::int64_t{0x00FF00});
  edit.assign("EditStyle", std::int64_t{esUnderline});
  // Leaving underline for esCtl2D restores a single border and drops ParentColor. It brings back
  // 0x00FF00 and keeps Ctl3D off.
  edit.assign("EditStyle", std::int64_t{esCtl2D});
  EXPECT_EQ(edit.ordinal("BorderStyle"), bsSingle);
  EXPECT_FALSE(edit.boolean("Ctl3D"));
  EXPECT_FALSE(edit.boolean("ParentColor"));
  EXPECT_EQ(edit.ordinal("Color"), 0x00FF00);
  // Only esCtl3D turns Ctl3D back on.
  edit.assign("EditStyle", std::int64_t{esCtl3D});
  EXPECT_TRUE(edit.boolean("Ctl3D"));
}

}  // namespace
}  // namespace vn
