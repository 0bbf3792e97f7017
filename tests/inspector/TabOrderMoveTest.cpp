#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/inspectormodel/TabOrderMove.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// A form with the buttons A, B, C, D (tab orders 0 to 3), the label L and the
// panel P (tab order 4) holding the buttons E and F.
class TabOrderForm {
 public:
  TabOrderForm() : formObject_(TFormClass().create()), form_(static_cast<TControl*>(formObject_.get())) {
    for (const char* name : {"A", "B", "C", "D"}) place(TButtonClass(), name, form_);
    place(TLabelClass(), "L", form_);
    TControl* panel = place(TPanelClass(), "P", form_);
    for (const char* name : {"E", "F"}) place(TButtonClass(), name, panel);
  }
  TControl* operator[](const std::string& name) const { return static_cast<TControl*>(form_->FindComponent(name)); }
  TControl* form() const { return form_; }

  // The names of the parent's windowed controls in their tab order, after the changes.
  std::string tabOrder(const std::string& parent, const std::vector<TabOrderChange>& changes) const {
    std::map<std::int64_t, std::string> byOrder;
    for (TControl* c : (parent.empty() ? form_ : (*this)[parent])->Controls()) {
      if (!c->isWindowed()) continue;
      std::int64_t order = c->ordinal("TabOrder");
      for (const TabOrderChange& change : changes)
        if (change.control == c) order = change.after;
      EXPECT_TRUE(byOrder.emplace(order, c->Name()).second) << "two controls at " << order;
    }
    std::string names;
    std::int64_t expected = 0;
    for (const auto& [order, name] : byOrder) {
      EXPECT_EQ(order, expected++) << "the orders have a gap before " << name;
      names += name;
    }
    return names;
  }

 private:
  TControl* place(const ClassInfo& cls, const char* name, TControl* parent) {
    auto& control = static_cast<TControl&>(
        form_->InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(cls.create().release()))));
    control.SetName(name);
    control.SetParent(parent);
    return &control;
  }

  std::unique_ptr<TPersistent> formObject_;
  TControl* form_;
};

struct MoveCase {
  const char* moved;  // control names, in selection order
  std::int64_t place;
  const char* formOrder;
  const char* panelOrder;
  std::size_t changed;
};

TEST(TabOrderMove, TheMovedControlsTakeTheirPlaceAndTheSiblingsCloseUp) {
  const MoveCase cases[] = {
      {"C", 0, "CABDP", "EF", 3},  {"A", 3, "BCDAP", "EF", 4},
      {"A", 4, "BCDPA", "EF", 5},  {"A", 99, "BCDPA", "EF", 5},  // after the last: the last
      {"D", -5, "DABCP", "EF", 4},                               // before the first: the first
      {"B", 1, "ABCDP", "EF", 0},                                // where it is
      {"AB", 0, "BACDP", "EF", 2},                               // one after the other
      {"AF", 0, "ABCDP", "FE", 2},                               // each in its own parent
      {"AE", 1, "BACDP", "FE", 4}, {"L", 0, "ABCDP", "EF", 0},   // a label has no tab order
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.moved) + " to " + std::to_string(c.place));
    TabOrderForm form;
    std::vector<TControl*> moved;
    for (const char* name = c.moved; *name; ++name) moved.push_back(form[std::string(1, *name)]);
    std::vector<TabOrderChange> changes = moveInTabOrder(moved, c.place);
    EXPECT_EQ(form.tabOrder("", changes), c.formOrder);
    EXPECT_EQ(form.tabOrder("P", changes), c.panelOrder);
    EXPECT_EQ(changes.size(), c.changed);
    for (const TabOrderChange& change : changes) {
      EXPECT_EQ(change.before, change.control->ordinal("TabOrder")) << "the model is left as it was";
      EXPECT_NE(change.before, change.after);
    }
  }
}

TEST(TabOrderMove, OrdersAFileGaveWithGapsAndTiesBecomeDense) {
  TabOrderForm form;
  form["A"]->assign("TabOrder", std::int64_t{5});
  form["B"]->assign("TabOrder", std::int64_t{5});
  form["C"]->assign("TabOrder", std::int64_t{9});
  form["D"]->assign("TabOrder", std::int64_t{0});
  form["P"]->assign("TabOrder", std::int64_t{7});
  std::vector<TabOrderChange> changes = moveInTabOrder({form["C"]}, 1);
  EXPECT_EQ(form.tabOrder("", changes), "DCABP");  // ties keep the placing order
}

TEST(TabOrderMove, TheFormHasNoPlaceToMoveTo) {
  TabOrderForm form;
  EXPECT_TRUE(moveInTabOrder({form.form()}, 0).empty());
}

}  // namespace
}  // namespace vn
