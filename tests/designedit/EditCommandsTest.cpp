/*
 * Tests undoable design edits. Each check compares the form serialized by ComponentToStream, so an
 * undo must restore every property and the component order exactly, not just presence. Commands go
 * through an UndoStack: push runs the command at once, while record files a change that was
 * already made.
 */
#include <gtest/gtest.h>

#include "designer/objecttext/VNFormLib.h"
#include "platform/designedit/BoundsCommand.h"
#include "platform/designedit/ControlsCommand.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/designedit/UndoStack.h"
#include "tests/designedit/SmallForm.h"

namespace vn {
namespace {

// Serializes the whole form as text. A failed stream marks the test failed but still returns what
// was written.
std::string textOf(const TControl& form) {
  std::string out;
  EXPECT_TRUE(ComponentToStream(form, out, true));
  return out;
}

// Each case builds a fresh form and goes undo, redo, undo, so a command must be repeatable and not
// just reversible once.
TEST(ControlsCommand, AnUndoneDeleteGivesTheSameFormBack) {
  struct Case {
    const char* name;
    std::vector<const char*> taken;
  } cases[] = {
      {"first of three", {"Button1"}},
      {"container with its contents", {"GroupBox1"}},
      {"control inside a container", {"Edit1"}},
      {"several, in selection order", {"Label1", "Button1"}},
      {"windowed ones against their tab order", {"GroupBox1", "Button1"}},
      {"all", {"GroupBox1", "Label1", "Button1"}},
  };
  for (const Case& c : cases) {
    test::SmallForm f;
    const std::string before = textOf(*f.form);
    std::vector<TControl*> taken;
    for (const char* n : c.taken) taken.push_back(static_cast<TControl*>(f.form->FindComponent(n)));
    UndoStack stack;
    // Push runs the removal immediately, so the named components are already gone on the next
    // line.
    stack.push(std::make_unique<ControlsCommand>(*f.form, taken, ControlsCommand::Kind::Removed));
    for (const char* n : c.taken) EXPECT_EQ(f.form->FindComponent(n), nullptr) << c.name;
    const std::string after = textOf(*f.form);
    EXPECT_NE(after, before) << c.name;
    stack.undo();
    EXPECT_EQ(textOf(*f.form), before) << c.name;
    stack.redo();
    EXPECT_EQ(textOf(*f.form), after) << c.name;
    stack.undo();
    EXPECT_EQ(textOf(*f.form), before) << c.name;
  }
}

TEST(ControlsCommand, AContainerTakesItsContentsOffTheForm) {
  test::SmallForm f;
  UndoStack stack;
  stack.push(
      std::make_unique<ControlsCommand>(*f.form, std::vector<TControl*>{f.group}, ControlsCommand::Kind::Removed));
  EXPECT_EQ(f.form->FindComponent("Edit1"), nullptr);
  EXPECT_EQ(f.group->Owner(), nullptr);
  // The removed group keeps Edit1 as its child even though neither is owned by the form any more.
  EXPECT_EQ(f.inner->Parent(), f.group);  // held together, ready to come back
  stack.undo();
  EXPECT_EQ(f.form->FindComponent("Edit1"), f.inner);
  EXPECT_EQ(f.inner->Parent(), f.group);
  EXPECT_EQ(f.group->Parent(), f.form.get());
}

// The control is added first and then recorded, so record must not run it again.
TEST(ControlsCommand, AnUndoneInsertionTakesTheNewControlsOff) {
  test::SmallForm f;
  const std::string before = textOf(*f.form);
  TControl& added = f.add(TButtonClass(), "Button2", *f.group, 5, 5);
  const std::string after = textOf(*f.form);
  UndoStack stack;
  stack.record(
      std::make_unique<ControlsCommand>(*f.form, std::vector<TControl*>{&added}, ControlsCommand::Kind::Added));
  stack.undo();
  EXPECT_EQ(textOf(*f.form), before);
  // After the undo, the name Button2 is free again.
  EXPECT_EQ(f.form->UniqueName("Button"), "Button2");
  stack.redo();
  EXPECT_EQ(textOf(*f.form), after);
  // Dropping the history frees a control that is off the form, and only that one.
  stack.undo();
  // Clearing after the undo frees the control that is off the form. GroupBox1 then still holds
  // only Edit1.
  stack.clear();
  EXPECT_EQ(f.form->FindComponent("Button2"), nullptr);
  EXPECT_EQ(f.group->Controls().size(), 1u);
}

TEST(BoundsCommand, MovesAndResizesBackAndForth) {
  test::SmallForm f;
  UndoStack stack;
  Bounds b = boundsOf(*f.button);
  // Each change lists the control, its old bounds and its new bounds. The label's new bounds
  // replace its original 10, 60, 65, 17.
  stack.push(std::make_unique<BoundsCommand>(std::vector<BoundsCommand::Change>{
      {f.button, b, {20, 30, b.width, b.height}}, {f.label, boundsOf(*f.label), {0, 0, 40, 13}}}));
  EXPECT_EQ(boundsOf(*f.button), (Bounds{20, 30, b.width, b.height}));
  EXPECT_EQ(boundsOf(*f.label), (Bounds{0, 0, 40, 13}));
  stack.undo();
  EXPECT_EQ(boundsOf(*f.button), b);
  EXPECT_EQ(boundsOf(*f.label), (Bounds{10, 60, 65, 17}));
}

TEST(PropertySnapshot, FindsWhatChangedAndTheCommandTakesItBack) {
  test::SmallForm f;
  const std::string before = textOf(*f.form);
  // The snapshot is taken before the edits, and changes() reports the differences made since then.
  PropertySnapshot snapshot(*f.form);
  f.inner->assign("Text", std::string("typed"));
  f.form->assign("ClientWidth", std::int64_t{640});
  std::vector<PropertyCommand::Change> changes = snapshot.changes();
  ASSERT_FALSE(changes.empty());
  bool sawText = false;
  for (const auto& c : changes) sawText = sawText || (c.component == f.inner && c.name == "Text");
  EXPECT_TRUE(sawText);
  const std::string after = textOf(*f.form);
  UndoStack stack;
  stack.record(std::make_unique<PropertyCommand>(std::move(changes)));
  stack.undo();
  EXPECT_EQ(textOf(*f.form), before);
  stack.redo();
  EXPECT_EQ(textOf(*f.form), after);
}

}  // namespace
}  // namespace vn
