/*
 * Tests UndoStack with Letter commands that append to and remove from a shared log string. The log
 * shows which commands ran and in what order. Listener notices, grouping, and the clean mark are
 * checked against that log.
 */
#include "platform/designedit/UndoStack.h"

#include <gtest/gtest.h>

#include <string>

namespace vn {
namespace {

// Appends a letter on redo and takes it away on undo, so the log shows what ran.
class Letter : public UndoCommand {
 public:
  // Undo asserts that its own letter is the last in the log, so undoing out of order fails the
  // test.
  Letter(std::string& log, char c) : log_(log), c_(c) {}
  void redo() override { log_ += c_; }
  void undo() override {
    ASSERT_FALSE(log_.empty());
    ASSERT_EQ(log_.back(), c_);
    log_.pop_back();
  }

 private:
  std::string& log_;
  char c_;
};

TEST(UndoStack, UndoAndRedoWalkTheSteps) {
  std::string log;
  UndoStack stack;
  int notices = 0;
  stack.addListener([&] { ++notices; });
  EXPECT_FALSE(stack.canUndo());
  stack.push(std::make_unique<Letter>(log, 'a'));
  stack.push(std::make_unique<Letter>(log, 'b'));
  EXPECT_EQ(log, "ab");
  stack.undo();
  EXPECT_EQ(log, "a");
  EXPECT_TRUE(stack.canRedo());
  stack.redo();
  EXPECT_EQ(log, "ab");
  stack.undo();
  stack.undo();
  EXPECT_EQ(log, "");
  EXPECT_FALSE(stack.canUndo());
  stack.undo();  // nothing left: no effect
  EXPECT_EQ(log, "");
  // Six notices: two pushes, three undos and one redo. The final undo with nothing left sends
  // none.
  EXPECT_EQ(notices, 6);
}

TEST(UndoStack, ANewStepDropsTheStepsThatWereUndone) {
  std::string log;
  UndoStack stack;
  stack.push(std::make_unique<Letter>(log, 'a'));
  stack.push(std::make_unique<Letter>(log, 'b'));
  stack.undo();
  stack.push(std::make_unique<Letter>(log, 'c'));
  EXPECT_EQ(log, "ac");
  EXPECT_FALSE(stack.canRedo());
  // Pushing c after undoing b discards b, leaving two steps.
  EXPECT_EQ(stack.count(), 2u);
}

TEST(UndoStack, AGroupIsOneStepUndoneLastToFirst) {
  std::string log;
  UndoStack stack;
  int notices = 0;
  stack.addListener([&] { ++notices; });
  stack.beginGroup();
  stack.push(std::make_unique<Letter>(log, 'a'));
  stack.beginGroup();  // nested groups join the outer one
  stack.push(std::make_unique<Letter>(log, 'b'));
  stack.endGroup();
  log += 'c';
  // Record files c without running it, since c was already appended by hand.
  stack.record(std::make_unique<Letter>(log, 'c'));
  EXPECT_FALSE(stack.canUndo());
  stack.endGroup();
  // Only the outermost endGroup notifies, and only then does the group become one undoable step.
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(stack.count(), 1u);
  stack.undo();
  EXPECT_EQ(log, "");
  stack.redo();
  EXPECT_EQ(log, "abc");
}

TEST(UndoStack, AnEmptyGroupLeavesNoStep) {
  UndoStack stack;
  stack.beginGroup();
  stack.endGroup();
  EXPECT_EQ(stack.count(), 0u);
  EXPECT_FALSE(stack.canUndo());
}

TEST(UndoStack, CleanFollowsTheSavedStep) {
  std::string log;
  UndoStack stack;
  EXPECT_TRUE(stack.isClean());
  stack.push(std::make_unique<Letter>(log, 'a'));
  EXPECT_FALSE(stack.isClean());
  stack.setClean();
  EXPECT_TRUE(stack.isClean());
  stack.push(std::make_unique<Letter>(log, 'b'));
  EXPECT_FALSE(stack.isClean());
  stack.undo();
  EXPECT_TRUE(stack.isClean());
  stack.undo();
  EXPECT_FALSE(stack.isClean());
  // A new step from before the saved state: the saved state is gone for good.
  stack.push(std::make_unique<Letter>(log, 'x'));
  stack.undo();
  EXPECT_FALSE(stack.isClean());
  stack.clear();
  EXPECT_TRUE(stack.isClean());
  EXPECT_EQ(stack.count(), 0u);
}

}  // namespace
}  // namespace vn
