/*
 * Checks which properties storedProperties() reports for writing, in what order and with what
 * values. Each StoredProperty has a dotted path (Font.Name for a sub-object), a value pointer, the
 * holder object and the property descriptor. Tests build controls, change them through assign()
 * and compare the path list against expected sequences. A property is reported when it differs
 * from its default or construction value, when it holds content, or when a class rule forces it. A
 * custom TKinds class covers kinds the palette does not use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/IdentMap.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/StoredProperties.h"
#include "platform/classes/TControl.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {
namespace {

using namespace ordinals;
using Paths = std::vector<std::string>;

// Reduces the stored list to its paths in order, so whole sequences can be compared.
Paths paths(const TPersistent& object) {
  Paths out;
  for (const StoredProperty& p : storedProperties(object)) out.push_back(p.path);
  return out;
}

template <typename T = TControl>
std::unique_ptr<T> create(const ClassInfo& cls) {
  auto object = cls.create();
  auto* typed = dynamic_cast<T*>(object.get());
  EXPECT_NE(typed, nullptr);
  object.release();
  return std::unique_ptr<T>(typed);
}

TEST(DesignFormWrites, ExactlyTheNewFormLinesOnceHidden) {
  auto form = create(T_FormClass());
  form->assign("Visible", false);  // as saving does before it writes
  const auto stored = storedProperties(*form);
  Paths got;
  for (const auto& p : stored) got.push_back(p.path);
  // Sub-object properties appear inline as Font.* after Color, in the order of the class's
  // declaration.
  EXPECT_EQ(got,
            (Paths{"Left", "Top", "Width", "Height", "Caption", "Color", "Font.Charset", "Font.Color", "Font.Height",
                   "Font.Name", "Font.Style", "OldCreateOrder", "Scaled", "PixelsPerInch", "TextHeight"}));
  // Checking the size first keeps the index reads below in range.
  ASSERT_EQ(stored.size(), 15u);
  EXPECT_EQ(*stored[0].value, PropertyValue(std::int64_t{726}));
  EXPECT_EQ(*stored[4].value, PropertyValue(std::string("Varnel Form")));
  EXPECT_EQ(*stored[5].value, PropertyValue(clBtnFace));
  EXPECT_EQ(stored[5].prop->identMap->nameOf(clBtnFace), "clBtnFace");
  EXPECT_EQ(stored[6].holder, &form->sub("Font"));
  EXPECT_EQ(*stored[9].value, PropertyValue(std::string("MS Sans Serif")));
  // An empty Font.Style set is still written, and so is OldCreateOrder at false.
  EXPECT_EQ(*stored[10].value, PropertyValue(SetValue{}));
  EXPECT_EQ(*stored[11].value, PropertyValue(false));
  // TextHeight is written even though its descriptor is not published.
  EXPECT_FALSE(stored[14].prop->published);
}

TEST(DesignFormWrites, VisibleInItsDeclaredPlaceWhileShown) {
  auto form = create(T_FormClass());
  const Paths got = paths(*form);
  // A shown T_Form adds Visible between Scaled and PixelsPerInch, making 16 entries. Plain TForm
  // starts hidden, and that is what the 15-entry test above relies on.
  ASSERT_EQ(got.size(), 16u);
  EXPECT_EQ(got[12], "Scaled");
  EXPECT_EQ(got[13], "Visible");
  EXPECT_EQ(got[14], "PixelsPerInch");
  EXPECT_EQ(got[15], "TextHeight");
}

// With AutoScroll off, the form writes its client size in place of its outer size, and writes
// AutoScroll itself.
TEST(FormWrites, ClientSizeInsteadOfOuterSizeWithoutAutoScroll) {
  auto form = create(TFormClass());
  form->assign("AutoScroll", false);
  const Paths got = paths(*form);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Width"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Height"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "ClientWidth"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "ClientHeight"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "AutoScroll"), 1);
}

TEST(ButtonWrites, TheLinesOfTheExampleButton) {
  auto button = create(TButtonClass());
  button->SetBounds(40, 30, 75, 25);
  button->assign("Caption", std::string("Button1"));
  button->assign("TabOrder", std::int64_t{0});
  button->assign("OnClick", std::string("Button1Click"));
  // The OnClick handler name is not among the stored paths. TabOrder 0 is written because the
  // button is built with -1. The 75 by 25 size is written although it matches the construction
  // size.
  EXPECT_EQ(paths(*button), (Paths{"Left", "Top", "Width", "Height", "Caption", "TabOrder"}));
}

TEST(TimerWrites, OnlyPositionWhileAtDefaults) {
  auto timer = create(TTimerClass());
  timer->assign("Width", std::int64_t{50});
  // Width stays 28 as PlaceholderSize shows, so only the position is written.
  EXPECT_EQ(paths(*timer), (Paths{"Left", "Top"}));
  timer->assign("Tag", std::int64_t{7});
  timer->assign("Enabled", false);
  timer->assign("Interval", std::int64_t{250});
  // Tag is listed before Left and Top, and Enabled and Interval are written once they leave true
  // and 1000.
  EXPECT_EQ(paths(*timer), (Paths{"Tag", "Left", "Top", "Enabled", "Interval"}));
}

TEST(MultiEditWrites, ItsOrdinalsAlwaysAndFloatsWhenNotZeroOrConstructedOtherwise) {
  auto edit = create(TMultiEditClass());
  // The ordinal properties are written at their construction values, Max is written because it
  // differs from 0, and Min at 0 is not.
  EXPECT_EQ(paths(*edit), (Paths{"Left", "Top", "Width", "Height", "Font.Charset", "Font.Color", "Font.Height",
                                 "Font.Name", "Font.Style", "ParentFont", "Precision", "Decimals", "EditType",
                                 "NextPriorStep", "LimitCheck", "Max", "StringCharSet"}));
  edit->assign("Min", -1.5);
  edit->assign("Max", 0.0);  // constructed with 2147483647, so 0 must be written
  const Paths got = paths(*edit);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Min"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Max"), 1);
  // Returning Min to 0 removes it again, because Min was constructed at zero.
  edit->assign("Min", 0.0);
  const Paths again = paths(*edit);
  EXPECT_EQ(std::count(again.begin(), again.end(), "Min"), 0);
}

TEST(ListsAndPictures, AreWrittenOnlyWithContent) {
  auto memo = create(TMemoClass());
  EXPECT_EQ(paths(*memo), (Paths{"Left", "Top", "Width", "Height"}));
  memo->assign("Lines", StringList{"Memo1"});
  EXPECT_EQ(paths(*memo), (Paths{"Left", "Top", "Width", "Height", "Lines.Strings"}));

  auto combo = create(TComboBoxClass());
  combo->assign("Items", StringList{"a", "b"});
  const Paths comboPaths = paths(*combo);
  EXPECT_EQ(comboPaths.back(), "Items.Strings");  // declared after the events
  EXPECT_NE(std::find(comboPaths.begin(), comboPaths.end(), "ItemHeight"), comboPaths.end());

  auto image = create(TImageClass());
  EXPECT_EQ(paths(*image), (Paths{"Left", "Top", "Width", "Height"}));
  // An empty picture writes nothing; any non-empty byte content adds Picture.Data.
  image->assign("Picture", Bytes{});
  EXPECT_EQ(paths(*image), (Paths{"Left", "Top", "Width", "Height"}));
  image->assign("Picture", Bytes{7, 'T', 'B', 'i', 't', 'm', 'a', 'p'});
  EXPECT_EQ(paths(*image), (Paths{"Left", "Top", "Width", "Height", "Picture.Data"}));
}

TEST(References, AreWrittenWhenSet) {
  auto label = create(TLabelClass());
  label->assign("FocusControl", std::string("Edit1"));
  label->assign("PopupMenu", std::string());
  // A reference is written only when it holds a name; the empty PopupMenu reference is left out.
  EXPECT_EQ(paths(*label), (Paths{"Left", "Top", "Width", "Height", "FocusControl"}));
}

TEST(ParentedValues, AreWrittenOnlyOnceTheyLeaveTheParent) {
  auto label = create(TLabelClass());
  EXPECT_EQ(paths(*label), (Paths{"Left", "Top", "Width", "Height"}));
  label->sub("Font").assign("Style", setOf({fsBold}));
  label->assign("Color", clWindow);
  // A single change to Font.Style writes all five font fields plus ParentFont. Changing Color adds
  // ParentColor, and the flags are listed after the values.
  EXPECT_EQ(paths(*label), (Paths{"Left", "Top", "Width", "Height", "Color", "Font.Charset", "Font.Color",
                                  "Font.Height", "Font.Name", "Font.Style", "ParentColor", "ParentFont"}));
}

TEST(CheckBoxWrites, CheckedAndState) {
  auto box = create(TCheckBoxClass());
  box->assign("Checked", true);
  EXPECT_EQ(paths(*box), (Paths{"Left", "Top", "Width", "Height", "Checked", "State"}));
}

// The rules for kinds the palette tables leave out: collections, single and
// currency values, characters.
const ClassInfo& itemClass() {
  static const ClassInfo cls("TItem", &TPersistentClass(), {stringProp("Text")}, {},
                             [](const ClassInfo& c) { return std::make_unique<TPersistent>(c); });
  return cls;
}

// Each property exercises one rule. Ratio and Price start at 0.0, Separator has the default ','.
// Items is a collection of TItem, Later is marked streamedLast, and Hidden's stored predicate
// always returns false.
const ClassInfo& kindsClass() {
  static const ClassInfo cls("TKinds", &TPersistentClass(),
                             {
                                 PropBuilder("Ratio", PropertyKind::Single, "Single").init(0.0),
                                 PropBuilder("Price", PropertyKind::Currency, "Currency").init(0.0),
                                 charProp("Separator").def(','),
                                 PropBuilder("Items", PropertyKind::Collection, "TItems").objectClass(itemClass()),
                                 intProp("Later").streamedLast(),
                                 intProp("Hidden").stored([](const TPersistent&) { return false; }),
                             },
                             {}, [](const ClassInfo& c) { return std::make_unique<TPersistent>(c); });
  return cls;
}

TEST(StoredRules, CoverEveryKindOfValue) {
  TPersistent object(kindsClass());
  // At defaults the collection and the integer are reported, but Hidden never is.
  EXPECT_EQ(paths(object), (Paths{"Items", "Later"}));
  object.assign("Ratio", 0.5);
  object.assign("Price", 2.0);
  object.assign("Separator", std::int64_t{';'});
  object.addItem(object.property("Items"));
  const auto stored = storedProperties(object);
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[0].path, "Ratio");
  EXPECT_EQ(stored[1].path, "Price");
  EXPECT_EQ(stored[2].path, "Separator");
  EXPECT_EQ(stored[3].path, "Items");
  // A collection has no single value: the StoredProperty's value is null, and its items are read
  // from the holder through the descriptor.
  EXPECT_EQ(stored[3].value, nullptr);
  EXPECT_EQ(stored[3].holder->items(*stored[3].prop).size(), 1u);
  EXPECT_EQ(stored[4].path, "Later");
}

}  // namespace
}  // namespace vn
