/*
 * Checks the side effects that property setters apply when a value is assigned. Assigning a value
 * that has a Parent* flag clears that flag. Setting the flag copies the parent's value back. Font
 * Size and Height stay consistent with each other, a check box's Checked and State follow each
 * other, and a form's outer size and client size move together. A Recorder observer shows the
 * order in which the change notifications arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/StoredProperties.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {
namespace {

using namespace ordinals;

// Same ownership hand-over as in the other test files, defaulting to StdControl. Passing TForm
// gives typed access to a form.
template <typename T = StdControl>
std::unique_ptr<T> create(const ClassInfo& cls) {
  auto object = cls.create();
  auto* typed = dynamic_cast<T*>(object.get());
  EXPECT_NE(typed, nullptr);
  object.release();
  return std::unique_ptr<T>(typed);
}

// Stores the path of each componentChanged notification in arrival order, so the test can compare
// the exact order.
class Recorder : public ComponentObserver {
 public:
  void componentChanged(TComponent&, const std::string& path) override { paths.push_back(path); }
  void componentDestroying(TComponent&) override {}
  std::vector<std::string> paths;
};

TEST(ParentFlags, ClearWhenTheValueIsAssigned) {
  struct Case {
    const ClassInfo& (*cls)();
    const char* value;
    PropertyValue newValue;
    const char* flag;
  };
  // Each row gives a control whose flag starts true, the property to assign, and the flag that
  // assignment must clear. The assigned value must also be kept as given.
  const Case cases[] = {
      {TLabelClass, "Color", clWindow, "ParentColor"},
      {TCheckBoxClass, "Color", clWindow, "ParentColor"},
      {TEditClass, "ShowHint", true, "ParentShowHint"},
      {TButtonClass, "BiDiMode", std::int64_t{bdRightToLeft}, "ParentBiDiMode"},
      {TEditClass, "Ctl3D", false, "ParentCtl3D"},
  };
  for (const Case& c : cases) {
    auto control = create(c.cls());
    ASSERT_TRUE(control->boolean(c.flag)) << c.cls().name() << "." << c.flag;
    control->assign(c.value, c.newValue);
    EXPECT_FALSE(control->boolean(c.flag)) << c.cls().name() << "." << c.value;
    EXPECT_EQ(control->value(control->property(c.value)), c.newValue);
  }
}

TEST(ParentFlags, AFontChangeEndsTheParentFont) {
  auto button = create(TButtonClass());
  Recorder recorder;
  button->addObserver(recorder);
  button->sub("Font").assign("Name", std::string("Arial"));
  EXPECT_FALSE(button->boolean("ParentFont"));
  // The ParentFont notification arrives before the Font.Name change, so observers see the flag
  // cleared first.
  EXPECT_EQ(recorder.paths, (std::vector<std::string>{"ParentFont", "Font.Name"}));
  button->removeObserver(recorder);
}

TEST(ParentFlags, SettingTheFlagTakesTheParentsValue) {
  auto form = create<TForm>(TFormClass());
  form->assign("Color", clWindow);
  form->sub("Font").assign("Size", std::int64_t{12});
  auto label = create(TLabelClass());
  // The parent has to be set before the flags are turned back on, because turning them on copies
  // values from the parent form.
  label->SetParent(form.get());
  label->assign("Color", std::int64_t{255});
  label->sub("Font").assign("Name", std::string("Arial"));
  ASSERT_FALSE(label->boolean("ParentColor"));
  ASSERT_FALSE(label->boolean("ParentFont"));

  label->assign("ParentColor", true);
  EXPECT_TRUE(label->boolean("ParentColor"));
  // Turning ParentColor on replaces the label's own 255 with the form's clWindow.
  EXPECT_EQ(label->ordinal("Color"), clWindow);

  label->assign("ParentFont", true);
  EXPECT_TRUE(label->boolean("ParentFont"));
  EXPECT_EQ(label->sub("Font").text("Name"), "MS Sans Serif");
  // The form's font was set to size 12, so the label gets height -16 and size 12. Its own Arial is
  // replaced by the form's MS Sans Serif.
  EXPECT_EQ(label->sub("Font").ordinal("Height"), -16);
  EXPECT_EQ(label->sub("Font").ordinal("Size"), 12);
  label->SetParent(nullptr);
}

TEST(ParentFlags, AFormKeepsItsHintFlagItself) {
  auto form = create<TForm>(TFormClass());
  // Before the assignment ShowHint is not among the stored properties; assigning it on a form
  // makes it one.
  const auto before = storedProperties(*form);
  EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const auto& p) { return p.path == "ShowHint"; }));
  form->assign("ShowHint", false);
  const auto after = storedProperties(*form);
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const auto& p) { return p.path == "ShowHint"; }));
}

TEST(CheckBoxState, FollowsChecked) {
  auto box = create(TCheckBoxClass());
  box->assign("Checked", true);
  EXPECT_EQ(box->ordinal("State"), cbChecked);
  box->assign("State", std::int64_t{cbGrayed});
  EXPECT_FALSE(box->boolean("Checked"));
  box->assign("State", std::int64_t{cbChecked});
  EXPECT_TRUE(box->boolean("Checked"));
  box->assign("Checked", false);
  EXPECT_EQ(box->ordinal("State"), cbUnchecked);

  auto radio = create(TRadioButtonClass());
  radio->assign("Checked", true);
  EXPECT_TRUE(radio->boolean("Checked"));
}

TEST(FontSize, AndHeightDescribeTheSameSize) {
  struct Case {
    std::int64_t size;
    std::int64_t height;
  };
  // Every row is checked both ways. Size 12 must give height -16, and assigning -16 must give back
  // size 12. The row -20 with 27 shows a negative size becoming a positive height.
  for (Case c : {Case{8, -11}, Case{10, -13}, Case{12, -16}, Case{-20, 27}}) {
    auto edit = create(TEditClass());
    TPersistent& font = edit->sub("Font");
    font.assign("Size", c.size);
    EXPECT_EQ(font.ordinal("Height"), c.height) << c.size;
    // Height is first set to another value so that assigning c.height is a real change, including
    // for the first row whose height is already -11.
    font.assign("Height", std::int64_t{-11});
    font.assign("Height", c.height);
    EXPECT_EQ(font.ordinal("Size"), c.size) << c.height;
  }
}

TEST(FormSize, KeepsOuterAndClientSizeInStep) {
  auto form = create<TForm>(TFormClass());
  form->assign("ClientWidth", std::int64_t{600});
  // Assigning ClientWidth 600 sets Width to 600 + kFrameWidth. Assigning Height 400 sets
  // ClientHeight to 400 - kFrameHeight.
  EXPECT_EQ(form->Width(), 600 + TForm::kFrameWidth);
  form->assign("Height", std::int64_t{400});
  EXPECT_EQ(form->ordinal("ClientHeight"), 400 - TForm::kFrameHeight);
}

TEST(ConstructionValues, LeaveTheParentFlagsAlone) {
  auto label = create(TLabelClass());
  EXPECT_TRUE(label->boolean("ParentColor"));
  EXPECT_TRUE(label->boolean("ParentFont"));
  auto form = create<TForm>(T_FormClass());
  // Construction values do not clear Parent flags. T_Form starts with ParentShowHint set and
  // ParentColor clear.
  EXPECT_TRUE(form->parentFlag("ParentShowHint"));
  EXPECT_FALSE(form->parentFlag("ParentColor"));
}

}  // namespace
}  // namespace vn
