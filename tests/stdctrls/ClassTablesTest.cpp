// The properties and events the designer's inspector and events tab derive from
// each class's table: published names without the always-hidden ones, and the
// bindable events without the never-listed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/classes/ClassInfo.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

// Names removed from every class's inspector list. They are compared with sameText, so the
// spelling "Imename" also covers other capitalisations.
const char* const kAlwaysHidden[] = {"Action",   "Ctl3D",    "DefaultMonitor", "DockSite",    "DragCursor",
                                     "DragKind", "DragMode", "HelpContext",    "HelpFile",    "Icon",
                                     "ImeMode",  "Imename",  "ObjectMenuItem", "ParentCtl3D", "UseDockManager"};
// Hidden only for classes that inherit from TComponentControlClass.
const char* const kPlaceholderHidden[] = {"Cursor", "Height", "Hint", "Left", "Top", "Width"};
// Events left out of the events tab even when their type is bindable.
const char* const kNeverListed[] = {"OnDockDrop",    "OnDockOver",  "OnDragDrop",  "OnDragOver",
                                    "OnDrawItem",    "OnEndDock",   "OnEndDrag",   "OnGetSiteInfo",
                                    "OnMeasureItem", "OnStartDock", "OnStartDrag", "OnUnDock"};
// Only events whose type name is one of these can be bound and listed.
const char* const kBindableTypes[] = {"TNotifyEvent",       "TFieldNotifyEvent",   "TFieldGetTextEvent",
                                      "TFieldSetTextEvent", "TDataSetNotifyEvent", "TFilterRecordEvent",
                                      "TDataChangeEvent"};

// Membership test over a fixed name array, using sameText for each comparison.
template <std::size_t N>
bool listed(const char* const (&names)[N], const std::string& name) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return sameText(n, name); });
}

// A name counts as an event when it starts with "On" in any case. Names shorter than two
// characters never do.
bool isEventName(const std::string& name) {
  return name.size() >= 2 && std::toupper(static_cast<unsigned char>(name[0])) == 'O' &&
         std::toupper(static_cast<unsigned char>(name[1])) == 'N';
}

// Keeps published, non-event properties, drops the placeholder-hidden ones for component controls,
// and then the always-hidden ones. The set sorts the names, so declaration order does not matter.
std::set<std::string> shownProperties(const ClassInfo& cls) {
  std::set<std::string> names;
  const bool placeholder = cls.inheritsFrom(TComponentControlClass());
  for (const PropInfo& prop : cls.properties()) {
    if (!prop.published || isEventName(prop.name)) continue;
    if (placeholder && listed(kPlaceholderHidden, prop.name)) continue;
    if (listed(kAlwaysHidden, prop.name)) continue;
    names.insert(prop.name);
  }
  return names;
}

// Unlike shownProperties, this does not look at the published flag. A name must look like an
// event, have a bindable type and not be in kNeverListed.
std::set<std::string> listedEvents(const ClassInfo& cls) {
  std::set<std::string> names;
  for (const PropInfo& prop : cls.properties())
    if (isEventName(prop.name) && listed(kBindableTypes, prop.typeName) && !listed(kNeverListed, prop.name))
      names.insert(prop.name);
  return names;
}

// Splits a comma-and-space list into names; a trailing comma is cut off each word. Stream
// extraction never yields an empty word, so back() always has a character. "common" expands to the
// ten base names every ordinary control shows.
std::set<std::string> split(const std::string& text) {
  std::set<std::string> names;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (word.back() == ',') word.pop_back();
    if (word == "common") {
      for (const char* n :
           {"Cursor", "Height", "HelpKeyword", "HelpType", "Hint", "Left", "Name", "Tag", "Top", "Width"})
        names.insert(n);
    } else {
      names.insert(word);
    }
  }
  return names;
}

// Returns "" when both sets match. Otherwise every expected name absent from actual is reported as
// " missing X", then every extra actual name as " extra Y", so a failure shows the whole
// difference at once.
std::string difference(const std::set<std::string>& expected, const std::set<std::string>& actual) {
  std::string out;
  for (const auto& n : expected)
    if (!actual.count(n)) out += " missing " + n;
  for (const auto& n : actual)
    if (!expected.count(n)) out += " extra " + n;
  return out;
}

// One parameter row: the expected class name, the accessor returning that class's table, and the
// expected property and event lists in the text form read by split.
struct ClassExpectation {
  const char* className;
  const ClassInfo& (*cls)();
  const char* properties;
  const char* events;
};

// Defined above kExpectations because that table stores c_str() of this string and of
// kMultiEditProperties during its own initialisation. In one translation unit, namespace-scope
// objects are initialised in order of definition.
const std::string kEditProperties =
    "common, Anchors, AutoSelect, AutoSize, BevelEdges, BevelInner, BevelKind, BevelOuter, BiDiMode, BorderStyle, "
    "CharCase, Color, Constraints, Enabled, Font, HideSelection, MaxLength, OEMConvert, ParentBiDiMode, ParentColor, "
    "ParentFont, ParentShowHint, PasswordChar, PopupMenu, ReadOnly, ShowHint, TabOrder, TabStop, Text, Visible";

// The Edit list plus the eight TMultiEdit properties checked in MultiEditTable below.
const std::string kMultiEditProperties =
    kEditProperties + ", Decimals, EditType, LimitCheck, Max, Min, NextPriorStep, Precision, StringCharSet";

// One row per palette class plus TForm. TTimer has no "common": as a component control it hides
// Cursor, Height, Hint, Left, Top and Width. Of the base names this leaves HelpKeyword, HelpType,
// Name and Tag, while HelpContext is always hidden.
const ClassExpectation kExpectations[] = {
    {"TForm", TFormClass,
     "common, ActiveControl, Align, AlphaBlend, AlphaBlendValue, Anchors, AutoScroll, AutoSize, BiDiMode, "
     "BorderIcons, BorderStyle, BorderWidth, Caption, ClientHeight, ClientWidth, Color, Constraints, Enabled, Font, "
     "FormStyle, HorzScrollBar, KeyPreview, Menu, OldCreateOrder, ParentBiDiMode, ParentFont, PixelsPerInch, "
     "PopupMenu, Position, PrintScale, Scaled, ScreenSnap, ShowHint, SnapBuffer, TransparentColor, "
     "TransparentColorValue, VertScrollBar, Visible, WindowMenu, WindowState",
     "OnActivate, OnClick, OnCreate, OnDblClick, OnDeactivate, OnDestroy, OnHide, OnPaint, OnResize, OnShow"},
    {"TLabel", TLabelClass,
     "common, Align, Alignment, Anchors, AutoSize, BiDiMode, Caption, Color, Constraints, Enabled, FocusControl, "
     "Font, Layout, ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowAccelChar, ShowHint, "
     "Transparent, Visible, WordWrap",
     "OnClick, OnDblClick, OnMouseEnter, OnMouseLeave"},
    {"TEdit", TEditClass, kEditProperties.c_str(), "OnChange, OnClick, OnDblClick, OnEnter, OnExit"},
    {"TMultiEdit", TMultiEditClass, kMultiEditProperties.c_str(), "OnChange, OnClick, OnDblClick, OnEnter, OnExit"},
    {"TMemo", TMemoClass,
     "common, Align, Alignment, Anchors, BevelEdges, BevelInner, BevelKind, BevelOuter, BiDiMode, BorderStyle, Color, "
     "Constraints, Enabled, Font, HideSelection, Lines, MaxLength, OEMConvert, ParentBiDiMode, ParentColor, "
     "ParentFont, ParentShowHint, PopupMenu, ReadOnly, ScrollBars, ShowHint, TabOrder, TabStop, Visible, "
     "WantReturns, WantTabs, WordWrap",
     "OnChange, OnClick, OnDblClick, OnEnter, OnExit"},
    {"TButton", TButtonClass,
     "common, Anchors, BiDiMode, Cancel, Caption, Constraints, Default, Enabled, Font, ModalResult, ParentBiDiMode, "
     "ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible, WordWrap",
     "OnClick, OnEnter, OnExit"},
    {"TCheckBox", TCheckBoxClass,
     "common, Alignment, AllowGrayed, Anchors, BiDiMode, Caption, Checked, Color, Constraints, Enabled, Font, "
     "ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, State, TabOrder, TabStop, "
     "Visible, WordWrap",
     "OnClick, OnEnter, OnExit"},
    {"TRadioButton", TRadioButtonClass,
     "common, Alignment, Anchors, BiDiMode, Caption, Checked, Color, Constraints, Enabled, Font, ParentBiDiMode, "
     "ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible, WordWrap",
     "OnClick, OnDblClick, OnEnter, OnExit"},
    {"TListBox", TListBoxClass,
     "common, Align, Anchors, AutoComplete, BevelEdges, BevelInner, BevelKind, BevelOuter, BiDiMode, BorderStyle, "
     "Color, Columns, Constraints, Enabled, ExtendedSelect, Font, IntegralHeight, ItemHeight, Items, MultiSelect, "
     "ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ScrollWidth, ShowHint, Sorted, Style, "
     "TabOrder, TabStop, TabWidth, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit"},
    {"TComboBox", TComboBoxClass,
     "common, Anchors, AutoCloseUp, AutoComplete, AutoDropDown, BevelEdges, BevelInner, BevelKind, BevelOuter, "
     "BiDiMode, CharCase, Color, Constraints, DropDownCount, Enabled, Font, ItemHeight, ItemIndex, Items, MaxLength, "
     "ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, Sorted, Style, TabOrder, "
     "TabStop, Text, Visible",
     "OnChange, OnClick, OnCloseUp, OnDblClick, OnDropDown, OnEnter, OnExit, OnSelect"},
    {"TGroupBox", TGroupBoxClass,
     "common, Align, Anchors, BiDiMode, Caption, Color, Constraints, Enabled, Font, ParentBackground, ParentBiDiMode, "
     "ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit"},
    {"TRadioGroup", TRadioGroupClass,
     "common, Align, Anchors, BiDiMode, Caption, Color, Columns, Constraints, Enabled, Font, ItemIndex, Items, "
     "ParentBackground, ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, "
     "TabStop, Visible",
     "OnClick, OnEnter, OnExit"},
    {"TPanel", TPanelClass,
     "common, Align, Alignment, Anchors, AutoSize, BevelInner, BevelOuter, BevelWidth, BiDiMode, BorderStyle, "
     "BorderWidth, Caption, Color, Constraints, Enabled, Font, FullRepaint, Locked, ParentBackground, "
     "ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit, OnResize"},
    {"TMaskEdit", TMaskEditClass,
     "common, Anchors, AutoSelect, AutoSize, BevelEdges, BevelInner, BevelKind, BevelOuter, BevelWidth, BiDiMode, "
     "BorderStyle, CharCase, Color, Constraints, EditMask, Enabled, Font, MaxLength, ParentBiDiMode, ParentColor, "
     "ParentFont, ParentShowHint, PasswordChar, PopupMenu, ReadOnly, ShowHint, TabOrder, TabStop, Text, Visible",
     "OnChange, OnClick, OnDblClick, OnEnter, OnExit"},
    {"TStringGrid", TStringGridClass,
     "common, Align, Anchors, BiDiMode, BorderStyle, ColCount, Color, Constraints, DefaultColWidth, DefaultDrawing, "
     "DefaultRowHeight, Enabled, FixedColor, FixedCols, FixedRows, Font, GridLineWidth, Options, ParentBiDiMode, "
     "ParentColor, ParentFont, ParentShowHint, PopupMenu, RowCount, ScrollBars, ShowHint, TabOrder, TabStop, Visible",
     "OnClick, OnDblClick, OnEnter, OnExit, OnTopLeftChanged"},
    {"TImage", TImageClass,
     "common, Align, Anchors, AutoSize, Center, Constraints, Enabled, IncrementalDisplay, ParentShowHint, Picture, "
     "PopupMenu, Proportional, ShowHint, Stretch, Transparent, Visible",
     "OnClick, OnDblClick"},
    {"TCheckListBox", TCheckListBoxClass,
     "common, Align, AllowGrayed, Anchors, AutoComplete, BevelEdges, BevelInner, BevelKind, BevelOuter, BevelWidth, "
     "BiDiMode, BorderStyle, Color, Columns, Constraints, Enabled, Flat, Font, HeaderBackgroundColor, HeaderColor, "
     "IntegralHeight, ItemHeight, Items, ParentBiDiMode, ParentColor, ParentFont, ParentShowHint, PopupMenu, "
     "ShowHint, Sorted, Style, TabOrder, TabStop, TabWidth, Visible",
     "OnClick, OnClickCheck, OnDblClick, OnEnter, OnExit"},
    {"TTrackBar", TTrackBarClass,
     "common, Align, Anchors, BorderWidth, Constraints, Enabled, Frequency, LineSize, Max, Min, Orientation, "
     "PageSize, ParentShowHint, PopupMenu, Position, SelEnd, SelStart, ShowHint, SliderVisible, TabOrder, TabStop, "
     "ThumbLength, TickMarks, TickStyle, Visible",
     "OnChange, OnEnter, OnExit"},
    {"TProgressBar", TProgressBarClass,
     "common, Align, Anchors, BorderWidth, Constraints, Enabled, Max, Min, Orientation, ParentShowHint, PopupMenu, "
     "Position, ShowHint, Smooth, Step, TabOrder, TabStop, Visible",
     "OnEnter, OnExit"},
    {"TTimer", TTimerClass, "Enabled, HelpKeyword, HelpType, Interval, Name, Tag", "OnTimer"},
};

// Lets gtest print a parameter by its class name instead of as raw bytes in failure messages.
void PrintTo(const ClassExpectation& e, std::ostream* os) { *os << e.className; }

class ClassTable : public ::testing::TestWithParam<ClassExpectation> {};

TEST_P(ClassTable, ShowsTheInspectorProperties) {
  const ClassExpectation& e = GetParam();
  const ClassInfo& cls = e.cls();
  EXPECT_EQ(cls.name(), e.className);
  EXPECT_EQ(difference(split(e.properties), shownProperties(cls)), "");
}

TEST_P(ClassTable, ListsTheBindableEvents) {
  const ClassExpectation& e = GetParam();
  EXPECT_EQ(difference(split(e.events), listedEvents(e.cls())), "");
}

// Names must be unique without regard to case. Being named like an event must match the Event kind
// exactly. Every property needs a type name, enumerations and sets need their enum type, and
// object properties need their class.
TEST_P(ClassTable, DeclaresEveryNameOnceWithEventsAsEventKind) {
  const ClassInfo& cls = GetParam().cls();
  std::set<std::string> seen;
  for (const PropInfo& prop : cls.properties()) {
    std::string lower = prop.name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(seen.insert(lower).second) << prop.name << " declared twice";
    EXPECT_EQ(isEventName(prop.name), prop.kind == PropertyKind::Event) << prop.name;
    EXPECT_FALSE(prop.typeName.empty()) << prop.name;
    if (prop.kind == PropertyKind::Enumeration || prop.kind == PropertyKind::Set) {
      EXPECT_NE(prop.enumType, nullptr) << prop.name;
    }
    if (prop.kind == PropertyKind::Object) {
      EXPECT_NE(prop.objectClass, nullptr) << prop.name;
    }
  }
  EXPECT_FALSE(cls.isAbstract());
}

// Every class table starts with the same eleven base properties in this fixed order, HelpContext
// included, even though the inspector hides it.
TEST_P(ClassTable, DeclaresTheBaseControlPropertiesFirst) {
  const auto& props = GetParam().cls().properties();
  const char* const first[] = {"Name",   "Tag",  "Left",     "Top",         "Width",      "Height",
                               "Cursor", "Hint", "HelpType", "HelpKeyword", "HelpContext"};
  ASSERT_GE(props.size(), std::size(first));
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(props[i].name, first[i]);
}

// Each instance is named after its class, for example
// PaletteAndForm/ClassTable.ListsTheBindableEvents/TEdit.
INSTANTIATE_TEST_SUITE_P(PaletteAndForm, ClassTable, ::testing::ValuesIn(kExpectations),
                         [](const auto& info) { return std::string(info.param.className); });

// Events with these specific types fail the kBindableTypes check in listedEvents, which is why,
// for example, TForm's OnClose is missing from its events. OnTimer is a TNotifyEvent, so it is
// listed.
TEST(EventTypes, CarryThePlatformTypesTheFilterTellsApartBy) {
  struct Case {
    const ClassInfo& (*cls)();
    const char* event;
    const char* type;
  };
  const Case cases[] = {
      {TFormClass, "OnClose", "TCloseEvent"},
      {TFormClass, "OnCloseQuery", "TCloseQueryEvent"},
      {TFormClass, "OnKeyDown", "TKeyEvent"},
      {TFormClass, "OnMouseWheel", "TMouseWheelEvent"},
      {TEditClass, "OnKeyPress", "TKeyPressEvent"},
      {TButtonClass, "OnMouseDown", "TMouseEvent"},
      {TLabelClass, "OnDragDrop", "TDragDropEvent"},
      {TListBoxClass, "OnDrawItem", "TDrawItemEvent"},
      {TStringGridClass, "OnDrawCell", "TDrawCellEvent"},
      {TPanelClass, "OnCanResize", "TCanResizeEvent"},
      {TImageClass, "OnProgress", "TProgressEvent"},
      {TTimerClass, "OnTimer", "TNotifyEvent"},
  };
  for (const Case& c : cases) {
    const PropInfo* prop = c.cls().findProperty(c.event);
    ASSERT_NE(prop, nullptr) << c.cls().name() << "." << c.event;
    EXPECT_EQ(prop->typeName, c.type) << c.cls().name() << "." << c.event;
  }
}

// TForm is not part of the palette.
TEST(Palette, HoldsTheNineteenClassesInRegistrationOrder) {
  std::vector<std::string> names;
  for (const ClassInfo* cls : paletteClasses()) names.push_back(cls->name());
  const std::vector<std::string> expected = {
      "TLabel",   "TEdit",         "TMultiEdit", "TMemo",        "TButton", "TCheckBox", "TRadioButton",
      "TListBox", "TComboBox",     "TGroupBox",  "TRadioGroup",  "TPanel",  "TMaskEdit", "TStringGrid",
      "TImage",   "TCheckListBox", "TTrackBar",  "TProgressBar", "TTimer"};
  EXPECT_EQ(names, expected);
}

TEST(Palette, RegistersThePaletteAndTheFormForReading) {
  ClassRegistry registry;
  registerStdClasses(registry);
  for (const ClassInfo* cls : paletteClasses()) EXPECT_EQ(registry.FindClass(cls->name()), cls);
  // Lookup ignores case. T_Form is not registered, so reading finds only TForm under that name.
  EXPECT_EQ(registry.FindClass("tform"), &TFormClass());
  EXPECT_EQ(registry.FindClass("T_Form"), nullptr);
}

TEST(Traits, SeparateWindowlessControlsAndContainers) {
  struct Case {
    const ClassInfo& (*cls)();
    bool windowed;
    bool accepts;
  };
  // TRadioGroup is windowed but, unlike TGroupBox, does not accept child controls. Every case,
  // TTimer included, counts as a control.
  const Case cases[] = {
      {TLabelClass, false, false}, {TImageClass, false, false},    {TTimerClass, false, false},
      {TEditClass, true, false},   {TMultiEditClass, true, false}, {TButtonClass, true, false},
      {TPanelClass, true, true},   {TGroupBoxClass, true, true},   {TRadioGroupClass, true, false},
      {TFormClass, true, true},    {T_FormClass, true, true},      {TStringGridClass, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cls().traits().isWindowed, c.windowed) << c.cls().name();
    EXPECT_EQ(c.cls().traits().acceptsControls, c.accepts) << c.cls().name();
    EXPECT_TRUE(c.cls().traits().isControl) << c.cls().name();
  }
}

// inheritsFrom takes either a class table or a class name.
TEST(Inheritance, FollowsThePlatformClassTree) {
  EXPECT_TRUE(TMultiEditClass().inheritsFrom(TEditClass()));
  EXPECT_TRUE(T_FormClass().inheritsFrom("TForm"));
  EXPECT_TRUE(TTimerClass().inheritsFrom(TComponentControlClass()));
  EXPECT_TRUE(TButtonClass().inheritsFrom("TWinControl"));
  EXPECT_FALSE(TLabelClass().inheritsFrom("TWinControl"));
}

TEST(MultiEditTable, AddsItsEightPropertiesAfterTheEditOnesWithoutDefaults) {
  const auto& props = TMultiEditClass().properties();
  const std::size_t editCount = TEditClass().properties().size();
  // TMultiEdit's table is TEdit's table, unchanged in length and order, followed by exactly eight
  // entries of its own.
  ASSERT_EQ(props.size(), editCount + 8);
  const char* const own[] = {"Precision",  "Decimals", "EditType", "NextPriorStep",
                             "LimitCheck", "Min",      "Max",      "StringCharSet"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(props[editCount + i].name, own[i]);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(props[editCount + i].defaultValue)) << own[i];
  }
  // Index 2 of the own entries is EditType and index 7 is StringCharSet, whose value names keep
  // their declared order. Index 5, Min, is a Float property.
  EXPECT_EQ(props[editCount + 2].enumType->valueNames(),
            (std::vector<std::string>{"etBinary", "etFloat", "etHex", "etInteger", "etString"}));
  EXPECT_EQ(props[editCount + 7].enumType->valueNames(),
            (std::vector<std::string>{"scFull", "scAlpha", "scDigit", "scTime", "scDate"}));
  EXPECT_EQ(props[editCount + 5].kind, PropertyKind::Float);
}

}  // namespace
}  // namespace vn
