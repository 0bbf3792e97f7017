/*
 * Checks that controls built from their class descriptors start with the expected bounds and
 * property values. The local create() turns the base object each ClassInfo::create() returns into
 * a TControl. The parameterised suite compares width, height and a zero origin for each palette
 * class. Table tests compare single named properties through the generic property(), value(),
 * ordinal(), boolean(), number() and text() accessors, and the form's Font and scroll bars through
 * sub(). The other tests cover the design form's construction values and the fixed size of timer
 * and component placeholders.
 */
#include <gtest/gtest.h>

#include "platform/classes/TControl.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {
namespace {

using namespace ordinals;

// Creates an instance of cls and returns it as a TControl. If the object is not a TControl, the
// expectation fails and names the class. The original pointer is released before the typed
// unique_ptr takes the object, so only one owner deletes it.
std::unique_ptr<TControl> create(const ClassInfo& cls) {
  auto object = cls.create();
  auto* control = dynamic_cast<TControl*>(object.get());
  EXPECT_NE(control, nullptr) << cls.name();
  object.release();
  return std::unique_ptr<TControl>(control);
}

// The class is held as a function returning the ClassInfo, not as a reference, so the static
// descriptor is only reached when the test runs.
struct SizeCase {
  const ClassInfo& (*cls)();
  std::int64_t width;
  std::int64_t height;
};

class NewControlSize : public ::testing::TestWithParam<SizeCase> {};

// Every palette class is placed at the origin on construction, so Left and Top are 0 in all cases.
TEST_P(NewControlSize, IsThePlatformConstructionSize) {
  auto control = create(GetParam().cls());
  EXPECT_EQ(control->Width(), GetParam().width);
  EXPECT_EQ(control->Height(), GetParam().height);
  EXPECT_EQ(control->Left(), 0);
  EXPECT_EQ(control->Top(), 0);
}

// Each case is named after its class, so a failure shows the control, for example TMemo for the
// 185 by 89 case. TTimer and TComponentControl are both 28 by 28, which PlaceholderSize shows to
// be a fixed size.
INSTANTIATE_TEST_SUITE_P(Palette, NewControlSize,
                         ::testing::Values(SizeCase{TLabelClass, 65, 17}, SizeCase{TEditClass, 121, 21},
                                           SizeCase{TMultiEditClass, 36, 13}, SizeCase{TMemoClass, 185, 89},
                                           SizeCase{TButtonClass, 75, 25}, SizeCase{TCheckBoxClass, 97, 17},
                                           SizeCase{TRadioButtonClass, 113, 17}, SizeCase{TListBoxClass, 121, 97},
                                           SizeCase{TComboBoxClass, 145, 21}, SizeCase{TGroupBoxClass, 185, 105},
                                           SizeCase{TRadioGroupClass, 185, 105}, SizeCase{TPanelClass, 185, 41},
                                           SizeCase{TMaskEditClass, 121, 21}, SizeCase{TStringGridClass, 320, 120},
                                           SizeCase{TImageClass, 105, 105}, SizeCase{TCheckListBoxClass, 121, 97},
                                           SizeCase{TTrackBarClass, 150, 45}, SizeCase{TProgressBarClass, 150, 16},
                                           SizeCase{TTimerClass, 28, 28}, SizeCase{TComponentControlClass, 28, 28}),
                         [](const auto& info) { return info.param.cls().name(); });

TEST(NewControl, StartsWithThePlatformValues) {
  struct Case {
    const ClassInfo& (*cls)();
    const char* name;
    PropertyValue value;
  };
  // Expected values carry their variant alternative: integers are written std::int64_t{...} and
  // flags as bool. A PropertyValue holding a different alternative would not compare equal even
  // when the number matched.
  const Case cases[] = {
      {TButtonClass, "TabOrder", std::int64_t{-1}},
      {TButtonClass, "TabStop", true},
      {TLabelClass, "AutoSize", true},
      {TLabelClass, "ParentColor", true},
      {TLabelClass, "Color", clBtnFace},
      {TEditClass, "Color", clWindow},
      {TEditClass, "ParentColor", false},
      {TEditClass, "ParentFont", true},
      {TPanelClass, "BevelOuter", std::int64_t{bvRaised}},
      {TPanelClass, "BevelInner", std::int64_t{bvNone}},
      {TPanelClass, "Alignment", std::int64_t{taCenter}},
      {TCheckBoxClass, "Alignment", std::int64_t{taRightJustify}},
      {TComboBoxClass, "ItemIndex", std::int64_t{-1}},
      {TComboBoxClass, "DropDownCount", std::int64_t{8}},
      {TListBoxClass, "ItemHeight", std::int64_t{13}},
      {TMemoClass, "WordWrap", true},
      {TStringGridClass, "Options", SetValue{0b11111}},
      {TTrackBarClass, "Max", std::int64_t{10}},
      {TProgressBarClass, "Max", std::int64_t{100}},
      {TTimerClass, "Enabled", true},
      {TTimerClass, "Interval", std::int64_t{1000}},
      {TFormClass, "Visible", false},
      {TFormClass, "Scaled", true},
      {TFormClass, "AutoScroll", true},
  };
  for (const Case& c : cases) {
    auto control = create(c.cls());
    // The streamed tag names both the class and the property, so a failing row can be found among
    // the many rows for the same class.
    EXPECT_EQ(control->value(control->property(c.name)), c.value) << c.cls().name() << "." << c.name;
  }
}

TEST(NewMultiEdit, HasItsConstructionValues) {
  auto edit = create(TMultiEditClass());
  // Checks that TMultiEditClass builds a real TMultiEdit and not only a generic TControl with the
  // same properties.
  EXPECT_NE(dynamic_cast<TMultiEdit*>(edit.get()), nullptr);
  EXPECT_EQ(edit->ordinal("Precision"), 15);
  EXPECT_EQ(edit->ordinal("Decimals"), 2);
  EXPECT_EQ(edit->ordinal("EditType"), etString);
  EXPECT_EQ(edit->ordinal("NextPriorStep"), 1);
  EXPECT_FALSE(edit->boolean("LimitCheck"));
  EXPECT_EQ(edit->number("Min"), 0.0);
  // Max starts at 2147483647 while Min starts at 0. The stored-property tests depend on this split
  // when they decide which float is written.
  EXPECT_EQ(edit->number("Max"), 2147483647.0);
  EXPECT_EQ(edit->ordinal("StringCharSet"), scFull);
  EXPECT_TRUE(edit->boolean("AutoSelect"));
  EXPECT_FALSE(edit->boolean("ParentFont"));
}

// T_Form is built with values that differ from a plain TForm. Its Visible and Scaled are the
// opposite of TForm's construction values, and it is placed at 726,297 rather than the origin.
TEST(NewDesignForm, CarriesTheFormResource) {
  auto form = create(T_FormClass());
  EXPECT_EQ(form->ClassName(), "T_Form");
  EXPECT_EQ(form->Name(), "_Form");
  EXPECT_EQ(form->Left(), 726);
  EXPECT_EQ(form->Top(), 297);
  EXPECT_EQ(form->Width(), 508);
  EXPECT_EQ(form->Height(), 427);
  // Client size is derived from the outer size minus the frame constants, so 508 wide gives 508 -
  // kFrameWidth.
  EXPECT_EQ(form->ordinal("ClientWidth"), 508 - TForm::kFrameWidth);
  EXPECT_EQ(form->ordinal("ClientHeight"), 427 - TForm::kFrameHeight);
  EXPECT_EQ(form->text("Caption"), "Varnel Form");
  EXPECT_EQ(form->ordinal("Color"), clBtnFace);
  const TPersistent& font = form->sub("Font");
  EXPECT_EQ(font.text("Name"), "MS Sans Serif");
  EXPECT_EQ(font.ordinal("Size"), 8);
  // Size 8 and Height -11 describe the same font; FontSize in the setter tests converts between
  // the two.
  EXPECT_EQ(font.ordinal("Height"), -11);
  EXPECT_EQ(font.ordinal("Charset"), DEFAULT_CHARSET);
  EXPECT_EQ(font.ordinal("Color"), clWindowText);
  EXPECT_FALSE(form->boolean("Scaled"));
  EXPECT_FALSE(form->boolean("OldCreateOrder"));
  EXPECT_TRUE(form->boolean("Visible"));
  EXPECT_FALSE(form->boolean("ParentFont"));
  EXPECT_EQ(form->ordinal("PixelsPerInch"), 96);
  EXPECT_EQ(form->ordinal("TextHeight"), 13);
}

// Neither assign() nor SetBounds() changes a placeholder's 28 by 28 size. SetBounds still moves
// it, so Left and Top take 10 and 20 while the size is ignored.
TEST(PlaceholderSize, StaysTwentyEightWhateverIsAssigned) {
  for (auto cls : {TComponentControlClass, TTimerClass}) {
    auto control = create(cls());
    control->assign("Width", std::int64_t{50});
    control->assign("Height", std::int64_t{3});
    EXPECT_EQ(control->Width(), 28);
    EXPECT_EQ(control->Height(), 28);
    control->SetBounds(10, 20, 100, 100);
    EXPECT_EQ(control->Left(), 10);
    EXPECT_EQ(control->Top(), 20);
    EXPECT_EQ(control->Width(), 28);
    EXPECT_EQ(control->Height(), 28);
  }
}

TEST(SubObjects, AreCreatedWithTheirDefaults) {
  auto edit = create(TEditClass());
  EXPECT_EQ(edit->sub("Font").ClassName(), "TFont");
  EXPECT_EQ(edit->sub("Constraints").ClassName(), "TSizeConstraints");
  EXPECT_EQ(edit->sub("Constraints").ordinal("MaxWidth"), 0);
  auto form = create(TFormClass());
  const TPersistent& bar = form->sub("HorzScrollBar");
  EXPECT_EQ(bar.ClassName(), "TControlScrollBar");
  EXPECT_EQ(bar.ordinal("Increment"), 8);
  EXPECT_TRUE(bar.boolean("Visible"));
  // Each scroll bar is its own sub-object: the horizontal and vertical ones have different
  // addresses.
  EXPECT_NE(&form->sub("VertScrollBar"), &bar);
}

}  // namespace
}  // namespace vn
