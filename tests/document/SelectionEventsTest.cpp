/*
 * Tests the free functions that read and set one event across a selection of components through an
 * EventTable, and the undo and redo of EventBindingCommand. The fixture builds a form owning three
 * buttons and registers the form with the table. Each test binds handlers on the buttons, then
 * checks handlers, binding counts and the order of entries.
 */
#include <gtest/gtest.h>

#include "designer/document/EventBindingCommand.h"
#include "designer/document/SelectionEvents.h"
#include "tests/document/TestClasses.h"

namespace vn {
namespace {

using namespace testclasses;

class SelectionEventsTest : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so table goes before form, which owns and frees the
  // buttons.
  SelectionEventsTest() : form(newForm("_Form")) {
    button1 = &place(*form, *form, buttonClass(), "Button1");
    button2 = &place(*form, *form, buttonClass(), "Button2");
    button3 = &place(*form, *form, buttonClass(), "Button3");
    table.RegisterComponentEvents(*form);
  }

  std::unique_ptr<TControl> form;
  TControl *button1, *button2, *button3;
  EventTable table;
};

struct HandlerCase {
  const char* what;
  std::vector<const char*> handlers;  // bound to Button1, Button2, Button3 in turn ("" = none)
  const char* expected;
};

// A selection shows a handler only when every selected component has the same nonempty one,
// compared with letter case. An empty selection, any unbound member or any difference gives "".
TEST_F(SelectionEventsTest, TheSelectionsHandlerIsTheOneAllAgreeOn) {
  const HandlerCase cases[] = {
      {"nothing selected", {}, ""},
      {"one bound", {"Go"}, "Go"},
      {"one unbound", {""}, ""},
      {"two agree", {"Go", "Go"}, "Go"},
      {"two differ", {"Go", "Stop"}, ""},
      {"differ, then agree with the first again", {"Go", "Stop", "Go"}, ""},
      {"bound and unbound", {"Go", ""}, ""},
      {"unbound and bound", {"", "Go"}, ""},
      {"letter case counts", {"Go", "go"}, ""},
  };
  TControl* buttons[] = {button1, button2, button3};
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TComponent*> selection;
    for (std::size_t i = 0; i < c.handlers.size(); ++i) {
      table.SetComponentEvent(*buttons[i], "OnClick", "TNotifyEvent", c.handlers[i]);
      selection.push_back(buttons[i]);
    }
    EXPECT_EQ(GetSelectionHandler(table, selection, "OnClick"), c.expected);
    // Unbinds all three buttons so one case's bindings do not leak into the next.
    for (TControl* b : buttons) table.SetComponentEvent(*b, "OnClick", "TNotifyEvent", "");
  }
}

TEST_F(SelectionEventsTest, SettingBindsEverySelectedComponentAndABlankHandlerUnbinds) {
  std::vector<TComponent*> selection{button1, button3};
  SetSelectionEvent(table, selection, "OnClick", "Click", "TNotifyEvent");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Click");
  EXPECT_EQ(table.GetComponentHandler(*button2, "OnClick"), "");
  EXPECT_EQ(table.GetComponentHandler(*button3, "OnClick"), "Click");
  EXPECT_EQ(table.EventBindingCount(), 2);
  // A handler of blanks alone unbinds, so both bindings go and the count drops from 2 to 0.
  SetSelectionEvent(table, selection, "OnClick", "  ", "TNotifyEvent");
  EXPECT_EQ(table.EventBindingCount(), 0);
}

// Choices gather the handlers of one event type across all components, once each regardless of
// letter case, keeping the first spelling seen ("alpha", not "Alpha"), and sort them ignoring
// case; an ASCII sort would put FormCreate and Zeta before alpha.
TEST_F(SelectionEventsTest, TheChoicesAreEveryHandlerOfTheTypeSortedAndOnce) {
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Zeta");
  table.SetComponentEvent(*button1, "OnEnter", "TNotifyEvent", "alpha");
  table.SetComponentEvent(*button2, "OnClick", "TNotifyEvent", "Alpha");  // the same, letter case aside
  table.SetComponentEvent(*button2, "OnExit", "TNotifyEvent", "Zeta");
  table.SetComponentEvent(*button3, "OnKeyDown", "TKeyEvent", "KeyDown");
  table.SetComponentEvent(*form, "OnCreate", "TNotifyEvent", "FormCreate");
  EXPECT_EQ(HandlerChoices(table, "TNotifyEvent"), (std::vector<std::string>{"alpha", "FormCreate", "Zeta"}));
  EXPECT_EQ(HandlerChoices(table, "TKeyEvent"), std::vector<std::string>{"KeyDown"});
  EXPECT_TRUE(HandlerChoices(table, "TCloseEvent").empty());
}

TEST_F(SelectionEventsTest, ABindingUndoneGivesBackTheOldBindingsInTheirOrder) {
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Old");
  table.SetComponentEvent(*button1, "OnEnter", "TNotifyEvent", "Enter");
  struct Case {
    const char* handler;
    int countAfter;
  };
  // "New" binds Button1 and Button2, giving 3 bindings with OnEnter; "" unbinds Button1's OnClick,
  // leaving only OnEnter, so 1.
  for (Case c : {Case{"New", 3}, Case{"", 1}}) {
    SCOPED_TRACE(c.handler);
    EventBindingCommand command(table, {button1, button2}, {"OnClick", c.handler, "TNotifyEvent"});
    command.redo();
    EXPECT_EQ(table.EventBindingCount(), c.countAfter);
    EXPECT_EQ(table.GetComponentHandler(*button2, "OnClick"), c.handler);
    command.undo();
    // Undo must bring back exactly the old two bindings, OnClick still before OnEnter, and Button1
    // at the same index in the table.
    ASSERT_EQ(table.EventBindingCount(), 2);
    const TEventList& events = *table.EventsOf(*button1);
    EXPECT_EQ(events.GetEventName(0), "OnClick");
    EXPECT_EQ(events.GetHandler(0), "Old");
    EXPECT_EQ(events.GetEventName(1), "OnEnter");
    EXPECT_EQ(table.IndexOfComponent(*button1), 1);  // its place in the table too
    command.redo();
    EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), c.handler);
    command.undo();
  }
}

}  // namespace
}  // namespace vn
