/*
 * Tests the pure design rules: grid rounding and clamping, which controls a copy or paste acts on,
 * and the lock table that refuses deletes. They run against the shared SmallForm tree, with form >
 * Button1, GroupBox1 > Edit1, Label1.
 */
#include "platform/designedit/DesignRules.h"

#include <gtest/gtest.h>

#include "platform/designedit/LockTable.h"
#include "tests/designedit/SmallForm.h"

namespace vn {
namespace {

// Value divided by step, with an exact half going to the even multiple: 15/10 = 1.5 gives 20,
// 25/10 = 2.5 gives 20, -15/10 = -1.5 gives -20, 5/2 = 2.5 gives 4.
TEST(DesignRules, AlignToGridRoundsAnExactHalfToEven) {
  struct Case {
    std::int64_t value, step, expected;
  } cases[] = {
      {15, 10, 20}, {25, 10, 20},   {35, 10, 40},   {14, 10, 10}, {16, 10, 20}, {0, 10, 0},
      {-5, 10, 0},  {-15, 10, -20}, {-16, 10, -20}, {7, 2, 8},    {5, 2, 4},    {33, 32, 32},
  };
  for (const Case& c : cases) EXPECT_EQ(alignToGrid(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

TEST(DesignRules, GridStepIsKeptBetweenTwoAndThirtyTwo) {
  EXPECT_EQ(clampGridStep(1), 2);
  EXPECT_EQ(clampGridStep(2), 2);
  EXPECT_EQ(clampGridStep(10), 10);
  EXPECT_EQ(clampGridStep(32), 32);
  EXPECT_EQ(clampGridStep(50), 32);
  EXPECT_EQ(clampGridStep(100), 32);
}

// The parent of the last selected control decides the scope. In all, the last is Label1 under the
// form, so only the form's selected children remain. In endsInside, the last is Edit1 under
// GroupBox1, so Button1 drops out.
TEST(DesignRules, CopyTakesTheSelectedControlsOfTheLastOnesParent) {
  test::SmallForm f;
  // Select all: form first, then every control at every depth; the last is inside the group box.
  std::vector<TControl*> all{f.form.get(), f.button, f.group, f.inner, f.label};
  EXPECT_EQ(copyableSelection(all, *f.form), (std::vector<TControl*>{f.button, f.group, f.label}));
  std::vector<TControl*> endsInside{f.button, f.inner};
  EXPECT_EQ(copyableSelection(endsInside, *f.form), std::vector<TControl*>{f.inner});
  EXPECT_TRUE(copyableSelection({f.form.get()}, *f.form).empty());
  EXPECT_TRUE(copyableSelection({}, *f.form).empty());
}

// A selected container takes the paste itself, and any other control passes it to its parent. An
// empty selection or the form alone gives the form.
TEST(DesignRules, PasteGoesIntoTheNearestContainerOfTheLastSelected) {
  test::SmallForm f;
  EXPECT_EQ(&pasteContainer({}, *f.form), f.form.get());
  EXPECT_EQ(&pasteContainer({f.group}, *f.form), f.group);
  EXPECT_EQ(&pasteContainer({f.group, f.button}, *f.form), f.form.get());
  EXPECT_EQ(&pasteContainer({f.inner}, *f.form), f.group);
  EXPECT_EQ(&pasteContainer({f.form.get()}, *f.form), f.form.get());
}

TEST(DesignRules, OutermostControlsLeaveOutTheFormAndWhatLiesInsideAnother) {
  test::SmallForm f;
  std::vector<TControl*> all{f.form.get(), f.button, f.group, f.inner, f.label};
  EXPECT_EQ(outermostControls(all, *f.form), (std::vector<TControl*>{f.button, f.group, f.label}));
  EXPECT_EQ(outermostControls({f.inner}, *f.form), std::vector<TControl*>{f.inner});
}

// GroupBox1 counts as locked because its direct child Edit1 is. A single refused control gets a
// message naming it, and several get the general message.
TEST(LockTable, DeleteIsRefusedForALockedControlOrALockedDirectChild) {
  test::SmallForm f;
  LockTable locks;
  EXPECT_TRUE(locks.lockedBy({f.button, f.group}, lockNoDelete).empty());
  locks.setFlags(*f.inner, lockNoDelete | lockNoMove);
  EXPECT_EQ(locks.flags(*f.inner), lockNoDelete | lockNoMove);
  EXPECT_EQ(locks.lockedBy({f.button, f.group}, lockNoDelete), std::vector<TControl*>{f.group});
  EXPECT_TRUE(locks.lockedBy({f.button, f.group}, lockNoCopy).empty());
  EXPECT_EQ(LockTable::deleteRefusal({f.group}),
            "Control \"GroupBox1\" or some of it chidrens can not\r be deleted becouse they are locked");
  locks.setFlags(*f.button, lockNoDelete);
  EXPECT_EQ(LockTable::deleteRefusal(locks.lockedBy({f.button, f.group}, lockNoDelete)),
            "Some controls is locked. Can not delete controls.");
  locks.setFlags(*f.button, 0);
  EXPECT_EQ(locks.flags(*f.button), 0);
}

}  // namespace
}  // namespace vn
