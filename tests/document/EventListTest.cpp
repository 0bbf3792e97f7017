/*
 * Tests TEventList, an ordered list of records each holding an event name, a handler and an event
 * type. SetEvent returns the index it wrote to. It replaces the record in place when the name is
 * already present and appends otherwise. When the handler holds only blanks and control
 * characters, it removes the record and returns -1. Names and types compare exactly, and
 * out-of-range indexes read as empty strings and are ignored by DeleteEvent.
 */
#include <gtest/gtest.h>

#include "designer/document/TEventList.h"

namespace vn {
namespace {

TEST(EventList, SetEventAppendsReplacesAndKeepsPosition) {
  TEventList list;
  EXPECT_EQ(list.SetEvent("OnClick", "Button1Click", "TNotifyEvent"), 0);
  EXPECT_EQ(list.SetEvent("OnEnter", "Button1Enter", "TNotifyEvent"), 1);
  // The name is the same, so index 0 is kept while both the handler and the type are overwritten;
  // the handler is stored untrimmed.
  EXPECT_EQ(list.SetEvent("OnClick", "  Other ", "TOtherEvent"), 0);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetEventName(0), "OnClick");
  EXPECT_EQ(list.GetHandler(0), "  Other ");  // kept as typed
  EXPECT_EQ(list.GetEventType(0), "TOtherEvent");
  EXPECT_EQ(list.GetEventName(1), "OnEnter");
}

TEST(EventList, NamesCompareExactly) {
  TEventList list;
  list.SetEvent("OnClick", "A", "TNotifyEvent");
  EXPECT_EQ(list.IndexOfEvent("onclick"), -1);
  // The lowercase name did not match, so it is appended as a second record at index 1.
  EXPECT_EQ(list.SetEvent("onclick", "B", "TNotifyEvent"), 1);
  EXPECT_EQ(list.IndexOfEvent("OnClick"), 0);
  EXPECT_EQ(list.IndexOfEvent("onclick"), 1);
  EXPECT_EQ(list.IndexOfEvent("OnExit"), -1);
}

TEST(EventList, HandlerOfBlanksAndControlCharactersUnbinds) {
  // The length-3 constructor keeps the leading NUL byte, where a plain literal would end.
  const std::string empties[] = {"", " ", "\t", "\r\n", std::string("\0 \x1F", 3), " \x01 \x20"};
  for (const std::string& empty : empties) {
    SCOPED_TRACE(testing::PrintToString(empty));
    TEventList list;
    EXPECT_EQ(list.SetEvent("OnClick", empty, "TNotifyEvent"), -1);
    EXPECT_EQ(list.Count(), 0);
    list.SetEvent("OnEnter", "Keep", "TNotifyEvent");
    list.SetEvent("OnClick", "X", "TNotifyEvent");
    // Unbinding OnClick at index 1 must leave the earlier OnEnter record in place.
    EXPECT_EQ(list.SetEvent("OnClick", empty, "TNotifyEvent"), -1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetEventName(0), "OnEnter");
  }
}

TEST(EventList, CodePageLettersAreNotBlanks) {
  TEventList list;
  // Bytes of 128 and above are characters (here a non-breaking space and an umlaut).
  EXPECT_EQ(list.SetEvent("OnClick", "\xA0", "TNotifyEvent"), 0);
  EXPECT_EQ(list.SetEvent("OnExit", "\xE4", "TNotifyEvent"), 1);
}

TEST(EventList, OutOfRangeIndexes) {
  TEventList list;
  list.SetEvent("OnClick", "A", "TNotifyEvent");
  // -1 and -100 fall below zero, while 1 and 2 sit at or past the Count() of 1.
  for (int index : {-1, 1, 2, -100}) {
    EXPECT_EQ(list.GetEventName(index), "");
    EXPECT_EQ(list.GetHandler(index), "");
    EXPECT_EQ(list.GetEventType(index), "");
    list.DeleteEvent(index);
    EXPECT_EQ(list.Count(), 1);
  }
  list.DeleteEvent(0);
  EXPECT_EQ(list.Count(), 0);
}

TEST(EventList, DeleteMovesLaterRecordsUp) {
  TEventList list;
  list.SetEvent("A", "a", "T");
  list.SetEvent("B", "b", "T");
  list.SetEvent("C", "c", "T");
  // Deleting B shifts C from index 2 to index 1.
  list.DeleteEvent(1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetEventName(1), "C");
  EXPECT_EQ(list.IndexOfEvent("C"), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(EventList, CollectHandlersAppendsMatchingTypesInOrder) {
  TEventList list;
  list.SetEvent("OnClick", "Click", "TNotifyEvent");
  list.SetEvent("OnKeyPress", "Key", "TKeyPressEvent");
  list.SetEvent("OnExit", "Leave", "TNotifyEvent");
  std::vector<std::string> strings{"existing"};
  list.CollectHandlers("TNotifyEvent", strings);
  EXPECT_EQ(strings, (std::vector<std::string>{"existing", "Click", "Leave"}));
  // Type matching is exact, so nothing is appended.
  list.CollectHandlers("tnotifyevent", strings);
  EXPECT_EQ(strings.size(), 3u);
}

}  // namespace
}  // namespace vn
