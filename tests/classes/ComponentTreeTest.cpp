/*
 * Exercises the component tree on a form made from TBox. It covers name uniqueness per owner, and
 * keeping FindComponent and UniqueName current through renaming and removal. It also covers child
 * order, tab order bookkeeping, parenting rules, clearing links when a parent is destroyed, change
 * notices to observers, and typed property access. Each test gets a fresh form from the fixture;
 * addControl gives the owner, the class, the name and the parent.
 */
#include <gtest/gtest.h>

#include "platform/classes/PropertyError.h"
#include "tests/classes/TestClasses.h"

namespace vn::test {
namespace {

// Collects the dotted path of every change notice and counts destroy notices.
struct Recorder : ComponentObserver {
  std::vector<std::string> paths;
  int destroyed = 0;
  void componentChanged(TComponent&, const std::string& path) override { paths.push_back(path); }
  void componentDestroying(TComponent&) override { ++destroyed; }
};

class ComponentTree : public ::testing::Test {
 protected:
  // create returns a base-typed owner, which is cast to TControl here.
  std::unique_ptr<TControl> form = std::unique_ptr<TControl>(static_cast<TControl*>(BoxClass().create().release()));
};

TEST_F(ComponentTree, NamesAreUniquePerOwnerWithoutRegardToCase) {
  addControl(*form, LeafClass(), "Button1", form.get());
  // A name that differs only in case is rejected with PropertyError, and nothing is added.
  EXPECT_THROW(addControl(*form, LeafClass(), "BUTTON1", form.get()), PropertyError);
  EXPECT_EQ(form->Components().size(), 1u);
  TControl& other = addControl(*form, LeafClass(), "Button2", form.get());
  // A rejected rename keeps the old name; names starting with a digit or containing a space are
  // rejected too.
  EXPECT_THROW(other.SetName("button1"), PropertyError);
  EXPECT_EQ(other.Name(), "Button2");
  EXPECT_THROW(other.SetName("1abc"), PropertyError);
  EXPECT_THROW(other.SetName("a b"), PropertyError);
}

TEST_F(ComponentTree, RenamingAndRemovingKeepTheNameLookupInStep) {
  TControl& button = addControl(*form, LeafClass(), "Button1", form.get());
  button.SetName("Okay");
  EXPECT_EQ(form->FindComponent("okay"), &button);
  EXPECT_EQ(form->FindComponent("Button1"), nullptr);
  // UniqueName gives the prefix plus the lowest free number, and the rename has freed Button1.
  EXPECT_EQ(form->UniqueName("Button"), "Button1");  // the old name is free again
  addControl(*form, LeafClass(), "Button1", form.get());
  EXPECT_EQ(form->UniqueName("Button"), "Button2");

  std::unique_ptr<TComponent> removed = form->RemoveComponent(button);
  ASSERT_EQ(removed.get(), &button);
  EXPECT_EQ(form->FindComponent("Okay"), nullptr);
  // Removing the same component again returns null, since the form no longer owns it.
  EXPECT_EQ(form->RemoveComponent(button), nullptr);
}

TEST_F(ComponentTree, ChildrenListWindowLessControlsFirstInPlacingOrder) {
  TControl& edit = addControl(*form, WinLeafClass(), "Edit1", form.get());
  TControl& label = addControl(*form, LeafClass(), "Label1", form.get());
  TControl& box = addControl(*form, BoxClass(), "Box1", form.get());
  TControl& label2 = addControl(*form, LeafClass(), "Label2", form.get());
  EXPECT_EQ(form->Controls(), (std::vector<TControl*>{&edit, &label, &box, &label2}));
  // Controls keeps the order of placing; Children lists window-less controls first and then
  // windowed ones, each in placing order.
  EXPECT_EQ(form->Children(), (std::vector<TControl*>{&label, &label2, &edit, &box}));

  label.SetParent(&box);
  EXPECT_EQ(form->Children(), (std::vector<TControl*>{&label2, &edit, &box}));
  // Reparenting moves the label out of the form's children and into the box's children.
  EXPECT_EQ(box.Children(), (std::vector<TControl*>{&label}));
}

TEST_F(ComponentTree, WindowedControlsTakeTheNextTabOrderAndCloseGapsWhenTheyLeave) {
  TControl& a = addControl(*form, WinLeafClass(), "A", form.get());
  addControl(*form, LeafClass(), "Label", form.get());  // window-less: no place in the tab order
  TControl& b = addControl(*form, WinLeafClass(), "B", form.get());
  TControl& c = addControl(*form, WinLeafClass(), "C", form.get());
  TControl& box = addControl(*form, BoxClass(), "Box", form.get());
  EXPECT_EQ(a.ordinal("TabOrder"), 0);
  EXPECT_EQ(b.ordinal("TabOrder"), 1);
  EXPECT_EQ(c.ordinal("TabOrder"), 2);

  b.SetParent(&box);  // leaves a gap in the form, starts a new order in the box
  EXPECT_EQ(b.ordinal("TabOrder"), 0);
  EXPECT_EQ(c.ordinal("TabOrder"), 1);

  form->RemoveComponent(a).reset();  // destroyed: the form's order closes up again
  EXPECT_EQ(c.ordinal("TabOrder"), 0);
  c.SetParent(nullptr);
  // A control without a parent reports a tab order of -1.
  EXPECT_EQ(c.ordinal("TabOrder"), -1);
}

TEST_F(ComponentTree, ParentingRulesAreEnforced) {
  TControl& leaf = addControl(*form, LeafClass(), "Leaf", form.get());
  TControl& box = addControl(*form, BoxClass(), "Box", form.get());
  TControl& inner = addControl(*form, BoxClass(), "Inner", &box);
  // A leaf control cannot take children, so adding into it throws PropertyError.
  EXPECT_THROW(addControl(*form, LeafClass(), "X", &leaf), PropertyError);
  EXPECT_THROW(box.SetParent(&inner), PropertyError);  // a control cannot go into its own child
  EXPECT_THROW(box.SetParent(&box), PropertyError);
  EXPECT_EQ(inner.Parent(), &box);
}

TEST_F(ComponentTree, DestroyingAParentLeavesNoDanglingLinks) {
  TControl& box = addControl(*form, BoxClass(), "Box", form.get());
  TControl& leaf = addControl(*form, LeafClass(), "Leaf", &box);
  std::unique_ptr<TComponent> owned = form->RemoveComponent(box);
  owned.reset();
  EXPECT_EQ(leaf.Parent(), nullptr);
  // The form still owns the leaf, but its parent was the box, so destroying the box clears the
  // leaf's parent and the form lists no controls.
  EXPECT_EQ(form->Controls().size(), 0u);  // the leaf was placed in the box, not in the form
}

TEST_F(ComponentTree, SubObjectChangesReachObserversAsDottedPaths) {
  TControl& box = addControl(*form, BoxClass(), "Box", form.get());
  Recorder recorder;
  box.addObserver(recorder);
  box.sub("Sub").assign("Size", std::int64_t{12});
  box.assign("Left", std::int64_t{5});
  box.assign("Left", std::int64_t{5});  // unchanged: no notice
  EXPECT_EQ(recorder.paths, (std::vector<std::string>{"Sub.Size", "Left"}));
  // A sub-object reports the component that holds it as its owner.
  EXPECT_EQ(box.sub("Sub").ownerComponent(), &box);
  form.reset();
  // Resetting the form destroys the box with it, and the observer gets exactly one destroy notice.
  EXPECT_EQ(recorder.destroyed, 1);
}

TEST_F(ComponentTree, TypedAccessRejectsUnknownNamesAndOtherKinds) {
  EXPECT_THROW(form->ordinal("NoSuchProperty"), PropertyError);
  // Reading an integer property as text throws PropertyError; lookup by lowercase name works and
  // returns Left's value, 0.
  EXPECT_THROW(form->text("Left"), PropertyError);
  EXPECT_EQ(form->ordinal("left"), 0);
}

}  // namespace
}  // namespace vn::test
