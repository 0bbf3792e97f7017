// The maker's TLabel3D and TGradientFill as models: defaults, construction
// values, setter rules and registration for reading.
#include <gtest/gtest.h>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/TPersistent.h"
#include "platform/stdctrls/MakerControls.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// Reads TLabel3D's construction values through the generic accessors, plus the type names and enum
// tables of its property descriptors.
TEST(MakerControls, Label3DDefaultsAndConstruction) {
  auto label = TLabel3DClass().create();
  EXPECT_EQ(label->ordinal("TextStyle"), maker::tsRaised);
  EXPECT_EQ(label->ordinal("Shift"), 1);
  EXPECT_EQ(label->ordinal("Escapement"), 0);
  EXPECT_EQ(label->ordinal("LabelStyle"), maker::lsDefault);
  EXPECT_EQ(label->text("Address"), "");
  EXPECT_EQ(label->ordinal("EllipsesStyle"), maker::esNone);
  EXPECT_FALSE(label->boolean("Border"));
  EXPECT_EQ(label->ordinal("BorderType"), maker::btDefault);
  EXPECT_EQ(label->ordinal("BorderColor"), 0x0000FF);
  EXPECT_EQ(label->ordinal("BorderWidth"), 1);
  EXPECT_EQ(label->ordinal("BorderPenStyle"), maker::psSolid);
  EXPECT_EQ(label->sub("Font").text("Name"), "Arial");
  EXPECT_TRUE(label->boolean("AutoSize"));
  // typeName records the declared type of a property, so TextStyle reports TTextStyle and the
  // mouse-exit event reports TNotifyEvent.
  EXPECT_EQ(TLabel3DClass().findProperty("TextStyle")->typeName, "TTextStyle");
  EXPECT_EQ(TLabel3DClass().findProperty("OnMouseExit")->typeName, "TNotifyEvent");
  EXPECT_EQ(TLabel3DClass().findProperty("BorderPenStyle")->enumType->nameOf(maker::psInsideFrame), "psInsideFrame");
}

TEST(MakerControls, EscapementIsNormalised) {
  struct Case {
    long long given;
    int stored;
  };
  // Worked values: -30 becomes 330, 361 becomes 1 and -721 becomes 359. Positive multiples of 360
  // such as 720 are kept as 360, while -360 becomes 0. The setter and normalizedEscapement must
  // agree on every row.
  const Case cases[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {-360, 0}, {-721, 359}, {361, 1}, {45, 45}};
  auto label = TLabel3DClass().create();
  for (const Case& c : cases) {
    label->assign("Escapement", std::int64_t{c.given});
    EXPECT_EQ(label->ordinal("Escapement"), c.stored) << c.given;
    EXPECT_EQ(normalizedEscapement(c.given), c.stored) << c.given;
  }
}

// Choosing an ellipsis style other than esNone clears AutoSize; esNone leaves it set.
TEST(MakerControls, EllipsesTurnAutoSizeOff) {
  auto label = TLabel3DClass().create();
  label->assign("EllipsesStyle", std::int64_t{maker::esNone});
  EXPECT_TRUE(label->boolean("AutoSize"));
  label->assign("EllipsesStyle", std::int64_t{maker::esPath});
  EXPECT_FALSE(label->boolean("AutoSize"));
}

TEST(MakerControls, GradientFillDefaults) {
  auto fill = TGradientFillClass().create();
  EXPECT_EQ(fill->ordinal("BeginColor"), 0xFF0000);
  EXPECT_EQ(fill->ordinal("EndColor"), 0);
  EXPECT_EQ(fill->ordinal("FillDirection"), maker::fdTopToBottom);
  EXPECT_EQ(fill->ordinal("NumberOfColors"), 0);
  EXPECT_FALSE(fill->boolean("AutoSize"));
  // TGradientFill starts 105 by 105 with AutoSize off.
  EXPECT_EQ(fill->ordinal("Width"), 105);
  EXPECT_EQ(fill->ordinal("Height"), 105);
  // ordinalBytes is the stored width of the ordinal; NumberOfColors uses one byte.
  EXPECT_EQ(TGradientFillClass().findProperty("NumberOfColors")->ordinalBytes, 1);
  EXPECT_EQ(TGradientFillClass().findProperty("FillDirection")->enumType->nameOf(maker::fdRightToLeft),
            "fdRightToLeft");
}

TEST(MakerControls, RegisteredForReading) {
  ClassRegistry registry;
  registerStdClasses(registry);
  EXPECT_EQ(registry.FindClass("TLabel3D"), &TLabel3DClass());
  // The lookup ignores case: an all-lower-case name still finds TGradientFill.
  EXPECT_EQ(registry.FindClass("tgradientfill"), &TGradientFillClass());
}

}  // namespace
}  // namespace vn
