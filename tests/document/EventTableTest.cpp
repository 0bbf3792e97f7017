/*
 * Tests EventTable, which keeps one entry per registered component, each with its own event list.
 * Registering a component returns the index of its entry and finds an existing entry instead of
 * adding one. Registering a windowed control also registers the controls placed on it, window-less
 * ones first. Bindings are set through the component object or its current name and are ignored
 * for unregistered components. An entry disappears when its component is destroyed. The fixture
 * builds one form whose six controls, two of them inside Panel1, are shared by every test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "designer/document/EventTable.h"
#include "tests/document/TestClasses.h"

namespace vn {
namespace {

using namespace testclasses;

// Returns names in table order, so the tests can check the order that registration produced.
std::vector<std::string> registeredNames(const EventTable& table) {
  std::vector<std::string> names;
  for (const auto& entry : table.Entries()) names.push_back(entry.component->Name());
  return names;
}

class EventTableTest : public testing::Test {
 protected:
  // Label2 and Button2 go on Panel1; the others go directly on the form.
  EventTableTest() : form(newForm("_Form")) {
    // Placing order mixes windowed and window-less controls on purpose.
    button1 = &place(*form, *form, buttonClass(), "Button1");
    label1 = &place(*form, *form, labelClass(), "Label1");
    panel1 = &place(*form, *form, panelClass(), "Panel1");
    label2 = &place(*form, *panel1, labelClass(), "Label2");
    button2 = &place(*form, *panel1, buttonClass(), "Button2");
    label3 = &place(*form, *form, labelClass(), "Label3");
  }

  std::unique_ptr<TControl> form;
  TControl *button1, *label1, *panel1, *label2, *button2, *label3;
};

TEST_F(EventTableTest, RegisteringTheFormBringsChildControlsWindowLessFirst) {
  EventTable table;
  EXPECT_EQ(table.RegisterComponentEvents(*form), 0);
  // Trace: the form comes first, then its window-less children Label1 and Label3, then its
  // windowed Button1 and Panel1, with Panel1 followed by its own Label2 and Button2.
  EXPECT_EQ(registeredNames(table),
            (std::vector<std::string>{"_Form", "Label1", "Label3", "Button1", "Panel1", "Label2", "Button2"}));
}

TEST_F(EventTableTest, RegisteringAgainFindsTheEntry) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Go");
  // Button1 sits at index 3 in that order; registering it or the form again adds nothing and keeps
  // its binding.
  EXPECT_EQ(table.RegisterComponentEvents(*button1), 3);
  EXPECT_EQ(table.RegisterComponentEvents(*form), 0);
  EXPECT_EQ(table.Count(), 7);
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Go");
}

TEST_F(EventTableTest, WindowLessControlsBringNoChildren) {
  EventTable table;
  EXPECT_EQ(table.RegisterComponentEvents(*label2), 0);
  // Label2 already holds index 0, so Panel1 takes index 1 and brings only Button2 after it.
  EXPECT_EQ(table.RegisterComponentEvents(*panel1), 1);
  EXPECT_EQ(registeredNames(table), (std::vector<std::string>{"Label2", "Panel1", "Button2"}));
}

TEST_F(EventTableTest, UnregisterDropsOneEntryAndKeepsChildren) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  table.SetComponentEvent(*panel1, "OnClick", "TNotifyEvent", "PanelClick");
  table.SetComponentEvent(*button2, "OnClick", "TNotifyEvent", "Button2Click");
  // Only Panel1's entry and binding go: the count of entries drops from 7 to 6, and Button2's
  // binding survives.
  table.UnregisterComponentEvents(*panel1);
  EXPECT_EQ(registeredNames(table),
            (std::vector<std::string>{"_Form", "Label1", "Label3", "Button1", "Label2", "Button2"}));
  EXPECT_EQ(table.GetComponentHandler(*panel1, "OnClick"), "");
  EXPECT_EQ(table.GetComponentHandler(*button2, "OnClick"), "Button2Click");
  EXPECT_EQ(table.EventBindingCount(), 1);
  // A second unregister of a component that is no longer there changes nothing.
  table.UnregisterComponentEvents(*panel1);
  EXPECT_EQ(table.Count(), 6);
}

TEST_F(EventTableTest, BindingCountAndHandlers) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  EXPECT_EQ(table.EventBindingCount(), 0);
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Click");
  table.SetComponentEvent(*button1, "OnEnter", "TNotifyEvent", "Enter");
  table.SetComponentEvent(*form, "OnCreate", "TNotifyEvent", "Create");
  EXPECT_EQ(table.EventBindingCount(), 3);
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnEnter"), "Enter");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnExit"), "");
  // A blank handler removes the binding, taking the count from 3 to 2.
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", " ");
  EXPECT_EQ(table.EventBindingCount(), 2);
  table.ClearEventTable();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.GetComponentHandler(*form, "OnCreate"), "");
}

TEST_F(EventTableTest, UnregisteredComponentsCannotBeBound) {
  EventTable table;
  table.RegisterComponentEvents(*label1);
  // Only Label1 is registered, so neither the object form nor the name form binds Button1.
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Click");
  table.SetComponentEventByName("Button1", "OnClick", "TNotifyEvent", "Click");
  EXPECT_EQ(table.EventBindingCount(), 0);
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "");
}

TEST_F(EventTableTest, ByNameMatchesTheCurrentNameExactly) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  // Name matching is exact, so the lowercase name finds no component.
  table.SetComponentEventByName("button1", "OnClick", "TNotifyEvent", "Wrong");
  EXPECT_EQ(table.EventBindingCount(), 0);
  table.SetComponentEventByName("Button1", "OnClick", "TNotifyEvent", "Click");
  table.SetComponentEventByName("_Form", "OnCreate", "TNotifyEvent", "Create");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Click");
  EXPECT_EQ(table.GetComponentHandler(*form, "OnCreate"), "Create");
}

TEST_F(EventTableTest, BindingsFollowTheObjectAcrossARename) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Click");
  // The entry is tied to the object, not to its name: the old name stops matching and the new one
  // starts.
  button1->SetName("cmdOk");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Click");
  table.SetComponentEventByName("Button1", "OnClick", "TNotifyEvent", "Stale");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Click");
  table.SetComponentEventByName("cmdOk", "OnClick", "TNotifyEvent", "Fresh");
  EXPECT_EQ(table.GetComponentHandler(*button1, "OnClick"), "Fresh");
}

TEST_F(EventTableTest, DestroyingAComponentDropsItsEntry) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  table.SetComponentEvent(*button1, "OnClick", "TNotifyEvent", "Click");
  table.SetComponentEvent(*label3, "OnClick", "TNotifyEvent", "LabelClick");
  // RemoveComponent hands the control back and reset destroys it. That must drop Button1's entry
  // and binding, leaving Label3's binding as the only one.
  form->RemoveComponent(*button1).reset();
  EXPECT_EQ(registeredNames(table),
            (std::vector<std::string>{"_Form", "Label1", "Label3", "Panel1", "Label2", "Button2"}));
  EXPECT_EQ(table.EventBindingCount(), 1);
  // A new control at the same place in memory must not inherit anything.
  TControl& fresh = place(*form, *form, buttonClass(), "Button1");
  EXPECT_EQ(table.GetComponentHandler(fresh, "OnClick"), "");
}

TEST_F(EventTableTest, DestroyingTheFormEmptiesTheTable) {
  EventTable table;
  table.RegisterComponentEvents(*form);
  table.SetComponentEvent(*form, "OnCreate", "TNotifyEvent", "Create");
  // Destroying the form must remove its own entry and those of all its controls.
  form.reset();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.EventBindingCount(), 0);
}

TEST_F(EventTableTest, ATableGoneBeforeItsComponentsLeavesThemUnwatched) {
  alignas(EventTable) unsigned char storage[sizeof(EventTable)];
  // Placement new lets the test end the table's life explicitly while the form still lives.
  auto* table = new (storage) EventTable;
  table->RegisterComponentEvents(*form);
  EXPECT_EQ(table->Count(), 7);
  table->~EventTable();
  // Wipe the dead table: a component still calling it would crash here.
  std::memset(storage, 0, sizeof storage);
  form.reset();
  // Getting here means that destroying the form did not reach the destroyed table.
  EXPECT_EQ(form, nullptr);
}

TEST_F(EventTableTest, BindingManyByNameActsLikeOneByOne) {
  // Two registered components may share a name when they belong to different owners.
  auto other = newForm("Other");
  TControl& twin = place(*other, *other, buttonClass(), "Button1");
  // Trace for each Button1: OnClick is set to First and then replaced by Second, and OnEnter is
  // set and then unbound by the blank handler. The Nobody line finds no component. With the form's
  // OnCreate, that leaves 3 bindings, and both components named Button1 get every Button1 line.
  const std::vector<EventBindingLine> lines{
      {"Button1", "OnClick", "First", "TNotifyEvent"}, {"Nobody", "OnClick", "Lost", "TNotifyEvent"},
      {"Button1", "OnEnter", "Enter", "TNotifyEvent"}, {"Button1", "OnClick", "Second", "TNotifyEvent"},
      {"_Form", "OnCreate", "Create", "TNotifyEvent"}, {"Button1", "OnEnter", " ", "TNotifyEvent"}};
  EventTable bulk, single;
  for (EventTable* table : {&bulk, &single}) {
    table->RegisterComponentEvents(*form);
    table->RegisterComponentEvents(twin);
  }
  // The bulk call must produce the same table as applying each line in order.
  bulk.SetComponentEventsByName(lines);
  for (const auto& l : lines) single.SetComponentEventByName(l.componentName, l.eventName, l.eventType, l.handler);
  for (const EventTable* table : {&bulk, &single}) {
    EXPECT_EQ(table->EventBindingCount(), 3);
    for (const TControl* button : {button1, &twin}) {
      const TEventList* events = table->EventsOf(*button);
      ASSERT_NE(events, nullptr);
      ASSERT_EQ(events->Count(), 1);
      EXPECT_EQ(events->GetHandler(0), "Second");
    }
    EXPECT_EQ(table->GetComponentHandler(*form, "OnCreate"), "Create");
  }
}

}  // namespace
}  // namespace vn
