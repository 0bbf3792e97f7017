/*
 * Tests PropertiesFilterProp, the per-property callback used by the inspector. It clears include
 * for properties that must be hidden. For bindable events, it appends a row with the event name, a
 * handler from a callback and the type. inspect runs it through commonProperties over a set of
 * objects and gathers the shown property names and the listed events. classCases gives the
 * expected names for each control class. Further tests feed single made-up properties to see which
 * names and types are shown, hidden or listed, and check that a timer hides six of the ten names
 * every control has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "designer/document/PropertiesFilterProp.h"
#include "platform/inspectormodel/CommonProperties.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// Expanded from the word "common" in the tables below.
const char* const kCommon = "Cursor Height HelpKeyword HelpType Hint Left Name Tag Top Width";

// The names of a table cell, "common" standing for the ten every control has.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) {
    // Any other word stands for a name of its own.
    if (word != "common") {
      result.push_back(word);
      continue;
    }
    std::istringstream common(kCommon);
    for (std::string c; common >> c;) result.push_back(c);
  }
  // Sorted to compare with the sorted property names from inspect.
  std::sort(result.begin(), result.end());
  return result;
}

struct Shown {
  std::vector<std::string> properties;
  // Kept in the order the filter appended them, unlike the properties.
  std::vector<std::string> events;
};

Shown inspect(const std::vector<const TPersistent*>& objects) {
  Shown shown;
  std::vector<TEventData> rows;
  // The handler text is not checked here, so every event gets an empty one.
  auto handler = [](const std::string&) { return std::string{}; };
  // Binds rows and handler into the three-argument callback that commonProperties takes. rows is
  // captured by reference, so every call appends to the same list.
  auto filter = [&](const TPersistent& object, const PropInfo& prop, bool& include) {
    PropertiesFilterProp(object, prop, include, rows, handler);
  };
  // The button-and-label test below relies on this returning only the properties that every object
  // shares.
  for (const CommonProperty& p : commonProperties(objects, filter)) shown.properties.push_back(p.name);
  for (const TEventData& row : rows) shown.events.push_back(row.EventName);
  // Only the properties are sorted; the events must already arrive in alphabetical order from the
  // filter.
  std::sort(shown.properties.begin(), shown.properties.end());
  return shown;
}

struct ClassCase {
  // A function giving the class description, whose create() makes a fresh instance.
  const ClassInfo& (*cls)();
  const char* properties;
  const char* events;
};

const std::vector<ClassCase>& classCases() {
  // Built once on first use. The timer row has no "common": of those ten names it keeps only
  // HelpKeyword, HelpType, Name and Tag, and it adds Enabled and Interval.
  static const std::vector<ClassCase> cases = {
      {T_FormClass,
       "common ActiveControl Align AlphaBlend AlphaBlendValue Anchors AutoScroll AutoSize BiDiMode BorderIcons "
       "BorderStyle BorderWidth Caption ClientHeight ClientWidth Color Constraints Enabled Font FormStyle "
       "HorzScrollBar KeyPreview Menu OldCreateOrder ParentBiDiMode ParentFont PixelsPerInch PopupMenu Position "
       "PrintScale Scaled ScreenSnap ShowHint SnapBuffer TransparentColor TransparentColorValue VertScrollBar "
       "Visible WindowMenu WindowState",
       "OnActivate OnClick OnCreate OnDblClick OnDeactivate OnDestroy OnHide OnPaint OnResize OnShow"},
      {TLabelClass,
       "common Align Alignment Anchors AutoSize BiDiMode Caption Color Constraints Enabled FocusControl Font Layout "
       "ParentBiDiMode ParentColor ParentFont ParentShowHint PopupMenu ShowAccelChar ShowHint Transparent Visible "
       "WordWrap",
       "OnClick OnDblClick OnMouseEnter OnMouseLeave"},
      {TEditClass,
       "common Anchors AutoSelect AutoSize BevelEdges BevelInner BevelKind BevelOuter BiDiMode BorderStyle CharCase "
       "Color Constraints Enabled Font HideSelection MaxLength OEMConvert ParentBiDiMode ParentColor ParentFont "
       "ParentShowHint PasswordChar PopupMenu ReadOnly ShowHint TabOrder TabStop Text Visible",
       "OnChange OnClick OnDblClick OnEnter OnExit"},
      {TMultiEditClass,
       "common Anchors AutoSelect AutoSize BevelEdges BevelInner BevelKind BevelOuter BiDiMode BorderStyle CharCase "
       "Color Constraints Enabled Font HideSelection MaxLength OEMConvert ParentBiDiMode ParentColor ParentFont "
       "ParentShowHint PasswordChar PopupMenu ReadOnly ShowHint TabOrder TabStop Text Visible "
       "Decimals EditType LimitCheck Max Min NextPriorStep Precision StringCharSet",
       "OnChange OnClick OnDblClick OnEnter OnExit"},
      {TMemoClass,
       "common Align Alignment Anchors BevelEdges BevelInner BevelKind BevelOuter BiDiMode BorderStyle Color "
       "Constraints Enabled Font HideSelection Lines MaxLength OEMConvert ParentBiDiMode ParentColor ParentFont "
       "ParentShowHint PopupMenu ReadOnly ScrollBars ShowHint TabOrder TabStop Visible WantReturns WantTabs WordWrap",
       "OnChange OnClick OnDblClick OnEnter OnExit"},
      {TButtonClass,
       "common Anchors BiDiMode Cancel Caption Constraints Default Enabled Font ModalResult ParentBiDiMode ParentFont "
       "ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible WordWrap",
       "OnClick OnEnter OnExit"},
      {TCheckBoxClass,
       "common Alignment AllowGrayed Anchors BiDiMode Caption Checked Color Constraints Enabled Font ParentBiDiMode "
       "ParentColor ParentFont ParentShowHint PopupMenu ShowHint State TabOrder TabStop Visible WordWrap",
       "OnClick OnEnter OnExit"},
      {TRadioButtonClass,
       "common Alignment Anchors BiDiMode Caption Checked Color Constraints Enabled Font ParentBiDiMode ParentColor "
       "ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible WordWrap",
       "OnClick OnDblClick OnEnter OnExit"},
      {TListBoxClass,
       "common Align Anchors AutoComplete BevelEdges BevelInner BevelKind BevelOuter BiDiMode BorderStyle Color "
       "Columns Constraints Enabled ExtendedSelect Font IntegralHeight ItemHeight Items MultiSelect ParentBiDiMode "
       "ParentColor ParentFont ParentShowHint PopupMenu ScrollWidth ShowHint Sorted Style TabOrder TabStop TabWidth "
       "Visible",
       "OnClick OnDblClick OnEnter OnExit"},
      {TComboBoxClass,
       "common Anchors AutoCloseUp AutoComplete AutoDropDown BevelEdges BevelInner BevelKind BevelOuter BiDiMode "
       "CharCase Color Constraints DropDownCount Enabled Font ItemHeight ItemIndex Items MaxLength ParentBiDiMode "
       "ParentColor ParentFont ParentShowHint PopupMenu ShowHint Sorted Style TabOrder TabStop Text Visible",
       "OnChange OnClick OnCloseUp OnDblClick OnDropDown OnEnter OnExit OnSelect"},
      {TGroupBoxClass,
       "common Align Anchors BiDiMode Caption Color Constraints Enabled Font ParentBackground ParentBiDiMode "
       "ParentColor ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible",
       "OnClick OnDblClick OnEnter OnExit"},
      {TRadioGroupClass,
       "common Align Anchors BiDiMode Caption Color Columns Constraints Enabled Font ItemIndex Items "
       "ParentBackground ParentBiDiMode ParentColor ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop "
       "Visible",
       "OnClick OnEnter OnExit"},
      {TPanelClass,
       "common Align Alignment Anchors AutoSize BevelInner BevelOuter BevelWidth BiDiMode BorderStyle BorderWidth "
       "Caption Color Constraints Enabled Font FullRepaint Locked ParentBackground ParentBiDiMode ParentColor "
       "ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible",
       "OnClick OnDblClick OnEnter OnExit OnResize"},
      {TMaskEditClass,
       "common Anchors AutoSelect AutoSize BevelEdges BevelInner BevelKind BevelOuter BevelWidth BiDiMode "
       "BorderStyle CharCase Color Constraints EditMask Enabled Font MaxLength ParentBiDiMode ParentColor ParentFont "
       "ParentShowHint PasswordChar PopupMenu ReadOnly ShowHint TabOrder TabStop Text Visible",
       "OnChange OnClick OnDblClick OnEnter OnExit"},
      {TStringGridClass,
       "common Align Anchors BiDiMode BorderStyle ColCount Color Constraints DefaultColWidth DefaultDrawing "
       "DefaultRowHeight Enabled FixedColor FixedCols FixedRows Font GridLineWidth Options ParentBiDiMode "
       "ParentColor ParentFont ParentShowHint PopupMenu RowCount ScrollBars ShowHint TabOrder TabStop Visible",
       "OnClick OnDblClick OnEnter OnExit OnTopLeftChanged"},
      {TImageClass,
       "common Align Anchors AutoSize Center Constraints Enabled IncrementalDisplay ParentShowHint Picture "
       "PopupMenu Proportional ShowHint Stretch Transparent Visible",
       "OnClick OnDblClick"},
      {TCheckListBoxClass,
       "common Align AllowGrayed Anchors AutoComplete BevelEdges BevelInner BevelKind BevelOuter BevelWidth "
       "BiDiMode BorderStyle Color Columns Constraints Enabled Flat Font HeaderBackgroundColor HeaderColor "
       "IntegralHeight ItemHeight Items ParentBiDiMode ParentColor ParentFont ParentShowHint PopupMenu ShowHint "
       "Sorted Style TabOrder TabStop TabWidth Visible",
       "OnClick OnClickCheck OnDblClick OnEnter OnExit"},
      {TTrackBarClass,
       "common Align Anchors BorderWidth Constraints Enabled Frequency LineSize Max Min Orientation PageSize "
       "ParentShowHint PopupMenu Position SelEnd SelStart ShowHint SliderVisible TabOrder TabStop ThumbLength "
       "TickMarks TickStyle Visible",
       "OnChange OnEnter OnExit"},
      {TProgressBarClass,
       "common Align Anchors BorderWidth Constraints Enabled Max Min Orientation ParentShowHint PopupMenu Position "
       "ShowHint Smooth Step TabOrder TabStop Visible",
       "OnEnter OnExit"},
      {TTimerClass, "Enabled HelpKeyword HelpType Interval Name Tag", "OnTimer"},
  };
  return cases;
}

TEST(PropertiesFilterTest, EachClassShowsItsPropertiesAndListsItsEvents) {
  for (const ClassCase& c : classCases()) {
    SCOPED_TRACE(c.cls().name());
    // A fresh object per class, inspected on its own.
    auto object = c.cls().create();
    Shown shown = inspect({object.get()});
    // Names must match exactly, with hidden ones absent.
    EXPECT_EQ(shown.properties, words(c.properties));
    std::vector<std::string> expectedEvents = words(c.events);
    EXPECT_EQ(shown.events, expectedEvents);  // listed alphabetically, each once
  }
}

TEST(PropertiesFilterTest, TheInspectorListsItsPropertiesAlphabetically) {
  auto button = TButtonClass().create();
  std::vector<std::string> names;
  // A null filter leaves every property in, and the names must follow foldedText order rather than
  // plain byte order.
  for (const CommonProperty& p : commonProperties({button.get()}, nullptr)) names.push_back(p.name);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](const std::string& a, const std::string& b) { return foldedText(a) < foldedText(b); }));
  // An empty list would pass is_sorted trivially.
  EXPECT_FALSE(names.empty());
}

TEST(PropertiesFilterTest, AButtonAndALabelShareOnlyOnClick) {
  auto button = TButtonClass().create();
  auto label = TLabelClass().create();
  Shown shown = inspect({button.get(), label.get()});
  // The label lacks OnEnter and OnExit, and the button lacks OnDblClick and the mouse events, so
  // OnClick is the only event both have.
  EXPECT_EQ(shown.events, std::vector<std::string>{"OnClick"});
  // TabOrder belongs only to the button and must be left out; Caption belongs to both and appears
  // once.
  EXPECT_EQ(std::count(shown.properties.begin(), shown.properties.end(), "TabOrder"), 0);
  EXPECT_EQ(std::count(shown.properties.begin(), shown.properties.end(), "Caption"), 1);
}

struct NameCase {
  const char* name;
  const char* typeName;
  // Whether include is still true after the filter runs.
  bool shown;
  // Whether the filter appends one event row.
  bool listed;
};

TEST(PropertiesFilterTest, TheTablesDecideEachName) {
  // Events are never shown as properties, so a listed name like onclick still clears include.
  // Listing depends on both the name's first two letters and an exact match of the type.
  const NameCase cases[] = {
      {"ImeName", "TImeName", false, false},         // "Imename" in the table, letter case ignored
      {"IMEMODE", "TImeMode", false, false},         // always hidden in any case
      {"Caption", "TCaption", true, false},          // not in any table
      {"OnClose", "TCloseEvent", false, false},      // not a bindable type
      {"OnDragDrop", "TNotifyEvent", false, false},  // never listed, whatever its type
      {"onclick", "TNotifyEvent", false, true},      // an event by its first two letters
      {"OnClick", "tnotifyevent", false, false},     // event types compare exactly
      {"OnCalc", "TDataChangeEvent", false, true},   // one of the seven
      {"Height", "Integer", true, false},            // hidden only on the placeholder
  };
  auto button = TButtonClass().create();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the String kind, so only the name and the type vary.
    PropInfo prop{.name = c.name, .kind = PropertyKind::String, .typeName = c.typeName};
    std::vector<TEventData> rows;
    // include starts true, so a false result shows the filter cleared it.
    bool include = true;
    // The callback receives the event name, and the row must carry what it returns.
    PropertiesFilterProp(*button, prop, include, rows, [](const std::string& e) { return e + "Handler"; });
    EXPECT_EQ(include, c.shown);
    ASSERT_EQ(rows.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      EXPECT_EQ(rows[0].EventName, c.name);
      EXPECT_EQ(rows[0].Handler, std::string(c.name) + "Handler");
      EXPECT_EQ(rows[0].EventType, c.typeName);
    }
  }
}

TEST(PropertiesFilterTest, AnEventAlreadyListedIsNotListedAgain) {
  auto button = TButtonClass().create();
  std::vector<TEventData> rows{{"OnClick", "Old", "TNotifyEvent"}};
  bool include = true;
  // OnClick is already in rows, so the filter must neither add a second row nor replace the old
  // handler.
  PropertiesFilterProp(*button, button->property("OnClick"), include, rows, [](const std::string&) { return "New"; });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Handler, "Old");
}

TEST(PropertiesFilterTest, ThePlaceholderHidesItsSixNames) {
  auto timer = TTimerClass().create();
  auto button = TButtonClass().create();
  // The lowercase cursor checks that these names match without regard to letter case.
  for (const char* name : {"Cursor", "Height", "Hint", "Left", "Top", "Width", "cursor"}) {
    SCOPED_TRACE(name);
    PropInfo prop{.name = name, .kind = PropertyKind::Integer, .typeName = "Integer"};
    std::vector<TEventData> rows;
    bool onTimer = true, onButton = true;
    // The same names must be hidden on the timer but kept on the button.
    PropertiesFilterProp(*timer, prop, onTimer, rows, nullptr);
    PropertiesFilterProp(*button, prop, onButton, rows, nullptr);
    EXPECT_FALSE(onTimer);
    EXPECT_TRUE(onButton);
  }
}

}  // namespace
}  // namespace vn
