/*
 * Checks class metadata. Inherited properties come first in declaration order, and a redeclared
 * property keeps its place but takes its new details. ClassRegistry finds classes regardless of
 * case, ignores a second registration of the same class and can create each base class. The
 * colour, cursor and charset identifier maps translate both ways.
 */
#include <gtest/gtest.h>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/IdentMap.h"
#include "tests/classes/TestClasses.h"

namespace vn::test {
namespace {

// Property names in the order the class lists them, inherited ones included.
std::vector<std::string> names(const ClassInfo& cls) {
  std::vector<std::string> result;
  for (const PropInfo& p : cls.properties()) result.push_back(p.name);
  return result;
}

TEST(ClassInfo, InheritedPropertiesComeFirstInDeclarationOrder) {
  EXPECT_EQ(names(TControlClass()), (std::vector<std::string>{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor",
                                                              "Hint", "HelpType", "HelpKeyword", "HelpContext"}));
  // Each property's index must equal its position in the list.
  for (std::size_t i = 0; i < BoxClass().properties().size(); ++i) EXPECT_EQ(BoxClass().properties()[i].index, i);
}

TEST(ClassInfo, ARedeclaredPropertyKeepsItsPlaceAndTakesTheNewDetails) {
  // Width is redeclared with a default of 28; since it stays in its inherited place, only Extra
  // makes the list longer.
  static const ClassInfo fixed("TFixed", &TControlClass(), {intProp("Width").def(28), intProp("Extra")},
                               {.isComponent = true, .isControl = true}, makeControl);
  auto list = names(fixed);
  EXPECT_EQ(list.size(), names(TControlClass()).size() + 1);
  EXPECT_EQ(list[4], "Width");
  // The lookup by lowercase name still finds Width and returns the new default.
  EXPECT_EQ(std::get<std::int64_t>(fixed.findProperty("width")->defaultValue), 28);
  EXPECT_EQ(list.back(), "Extra");
}

TEST(ClassRegistry, FindsClassesWithoutRegardToCaseAndKnowsTheBaseClasses) {
  ClassRegistry registry;
  EXPECT_EQ(registry.FindClass("twincontrol"), &TWinControlClass());
  EXPECT_EQ(registry.FindClass("TBox"), nullptr);
  registry.RegisterClass(BoxClass());
  registry.RegisterClass(BoxClass());
  EXPECT_EQ(registry.FindClass("tbox"), &BoxClass());
  // The registry knows four base classes before any registration; the second RegisterClass adds
  // nothing, so TBox brings the count to five.
  EXPECT_EQ(registry.classes().size(), 5u);
  for (const char* base : {"TPersistent", "TComponent", "TControl", "TWinControl"}) {
    auto made = registry.FindClass(base)->create();
    auto* component = dynamic_cast<TComponent*>(made.get());
    ASSERT_NE(component, nullptr) << base;
    EXPECT_EQ(component->ClassName(), base);
    component->SetName("Named");
    EXPECT_EQ(component->Name(), "Named");
  }
  EXPECT_TRUE(dynamic_cast<TControl*>(TWinControlClass().create().get())->isWindowed());
  EXPECT_TRUE(BoxClass().inheritsFrom("TWinControl"));
  EXPECT_FALSE(LeafClass().inheritsFrom(TWinControlClass()));
}

TEST(IdentMaps, NamesAndValuesBothWays) {
  EXPECT_EQ(colorIdents().valueOf("CLBTNFACE"), -16777201);
  EXPECT_EQ(colorIdents().nameOf(-16777201), "clBtnFace");
  EXPECT_EQ(colorIdents().nameOf(12345), std::nullopt);
  // Two names map to -22, and nameOf returns crSizeAll for that value; an unknown value gives
  // nullopt.
  EXPECT_EQ(cursorIdents().valueOf("crSize"), -22);
  EXPECT_EQ(cursorIdents().nameOf(-22), "crSizeAll");
  EXPECT_EQ(charsetIdents().nameOf(1), "DEFAULT_CHARSET");
}

}  // namespace
}  // namespace vn::test
