// The maker's list combo edits publish the combo edit's properties without
// the combo box's items and style; the font edit also without the first
// upper-case character and the required field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/ClassInfo.h"
#include "platform/stdctrls/KREditClasses.h"

namespace vn {
namespace {

struct ListEditCase {
  const ClassInfo& (*cls)();
  std::vector<std::string> leftOut;
  std::vector<std::string> own;
};

class ListComboEdits : public testing::TestWithParam<ListEditCase> {};

TEST_P(ListComboEdits, PublishTheComboEditsPropertiesLessTheLeftOutOnesAndTheirOwn) {
  const ListEditCase& c = GetParam();
  const ClassInfo& cls = c.cls();
  for (const PropInfo& p : TKRComboEditClass().properties()) {
    bool leftOut = p.name == "Style" || p.name == "Items";
    for (const std::string& name : c.leftOut) leftOut = leftOut || p.name == name;
    EXPECT_EQ(cls.findProperty(p.name) == nullptr, leftOut) << cls.name() << "." << p.name;
  }
  for (const std::string& name : c.own) EXPECT_NE(cls.findProperty(name), nullptr) << cls.name() << "." << name;
  for (const char* name : {"ItemHeight", "Sorted", "MaxLength", "Text", "OnDrawItem", "OnMeasureItem", "AutoSelect",
                           "EditStyle", "FocusedColor", "Keys", "LineStyle"})
    EXPECT_NE(cls.findProperty(name), nullptr) << cls.name() << "." << name;
}

INSTANTIATE_TEST_SUITE_P(
    KREditClasses, ListComboEdits,
    testing::Values(ListEditCase{TKRColorEditClass, {}, {"ColorDialog", "ColorText", "CustomColors", "Selection"}},
                    ListEditCase{TKRFontEditClass,
                                 {"FirstCharUpperCase", "Required", "RequiredColor"},
                                 {"FontName", "MoveUsedToTop", "PopUpHeight", "PopUpWidth", "PreviewText"}}));

}  // namespace
}  // namespace vn
