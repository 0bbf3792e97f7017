// The maker's base and button edits: TKREdit and TKRButtonEdit.
#include "platform/stdctrls/KREditClasses.h"

#include <algorithm>
#include <cmath>

#include "platform/classes/BaseClasses.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

// Ordinals follow list order: esUnderline is 0, esCtl2D is 1 and esCtl3D is 2.
const EnumType& TEditStyleEnum() {
  static const EnumType type("TEditStyle", {"esUnderline", "esCtl2D", "esCtl3D"});
  return type;
}

// These are the elements of the Keys set property, published as TKeySets.
const EnumType& TKeySetEnum() {
  static const EnumType type("TKeySet", {"ksReturn", "ksEscape"});
  return type;
}

const EnumType& TBevelStyleEnum() {
  static const EnumType type("TBevelStyle", {"bsLowered", "bsRaised"});
  return type;
}

// There are sixteen glyph choices, and both button glyphs of TKRButtonEdit draw on them.
const EnumType& TGlyphStyleEnum() {
  static const EnumType type(
      "TGlyphStyle", {"gsCustom", "gsDefault", "gsCheck", "gsDate", "gsDirectory", "gsDropDown", "gsEllipsis",
                      "gsErase", "gsFile", "gsHelp", "gsHome", "gsMail", "gsOpen", "gsSave", "gsSearch", "gsTime"});
  return type;
}

const EnumType& TUpDownActionEnum() {
  static const EnumType type("TUpDownAction", {"udaNone", "udaCursor", "udaCtrlCursor"});
  return type;
}

// savedColor_ starts at clWindow, which is the colour restored when leaving the underline style if
// Color was never set under another style.
TKRCustomEdit::TKRCustomEdit(const ClassInfo& cls) : StdControl(cls), savedColor_(clWindow) {}

// A LineStyle write is ignored unless the class has EditStyle and that style is esUnderline. Any
// other property, or an EditStyle set to its current value, is stored plainly. A real EditStyle
// change rebuilds the dependent properties. For example, with esCtl3D, Color red is saved;
// switching to esUnderline sets ParentColor on and BorderStyle to bsNone; switching then to
// esCtl2D turns Ctl3D off and ParentColor off, and restores red.
void TKRCustomEdit::setValue(const PropInfo& prop, PropertyValue value) {
  // Without the underline style (the date-time edit has no styles) LineStyle stays bsRaised.
  if (sameText(prop.name, "LineStyle") &&
      (!classInfo().findProperty("EditStyle") || ordinal("EditStyle") != esUnderline))
    return;
  if (!sameText(prop.name, "EditStyle") || value == this->value(prop)) {
    StdControl::setValue(prop, std::move(value));
    // Only colours set outside the underline style are remembered, because under underline the
    // colour comes from the parent.
    if (sameText(prop.name, "Color") && ordinal("EditStyle") != esUnderline) savedColor_ = ordinal("Color");
    return;
  }
  StdControl::setValue(prop, value);
  // The enum value arrives as an int64 ordinal.
  std::int64_t style = std::get<std::int64_t>(value);
  assign("Ctl3D", style == esCtl3D);
  // Combo edits keep their border: they have none of their own.
  if (classInfo().findProperty("BorderStyle"))
    assign("BorderStyle", std::int64_t{style == esUnderline ? bsNone : bsSingle});
  if (style == esUnderline) {
    assign("ParentColor", true);
  } else {
    assign("ParentColor", false);
    // The saved colour is written through StdControl directly, which skips this override's own
    // handling of Color.
    StdControl::setValue(property("Color"), savedColor_);
  }
}

// Only the limits whose Check flag is on are applied, and the maximum is applied last. With Min
// 10, Max 5 and v 7, max gives 10 and min then gives 5, so the maximum wins a conflict.
double TKRCustomNumEdit::clamped(double v) const {
  if (boolean("CheckMinValue")) v = std::max(v, number("MinValue"));
  if (boolean("CheckMaxValue")) v = std::min(v, number("MaxValue"));
  return v;
}

// Precision is clamped to -1..6, so 9 becomes 6. TrackBarWidth is clamped to 50..300, and Value is
// clamped to the active limits. When a limit or its check flag really changes while that check is
// on, the gauge copies the new limit and Value is assigned again so it is re-clamped. For example,
// with Value 80 and CheckMaxValue on, setting MaxValue to 50 gives GaugeMaxValue 50 and Value 50.
void TKRCustomNumEdit::setValue(const PropInfo& prop, PropertyValue value) {
  const std::string& name = prop.name;
  if (sameText(name, "Precision"))
    value = std::clamp<std::int64_t>(std::get<std::int64_t>(value), -1, 6);
  else if (sameText(name, "TrackBarWidth"))
    value = std::clamp<std::int64_t>(std::get<std::int64_t>(value), 50, 300);
  else if (sameText(name, "Value"))
    value = clamped(std::get<double>(value));
  // The comparison is made after clamping, so setting Precision to 9 when it is already 6 counts
  // as no change and triggers nothing.
  bool changed = value != this->value(prop);
  TKRCustomEdit::setValue(prop, std::move(value));
  if (!changed) return;
  bool isMax = sameText(name, "MaxValue") || sameText(name, "CheckMaxValue");
  bool isMin = sameText(name, "MinValue") || sameText(name, "CheckMinValue");
  if (isMax && boolean("CheckMaxValue")) {
    if (sameText(name, "MaxValue")) assign("GaugeMaxValue", number("MaxValue"));
    assign("Value", number("Value"));
  } else if (isMin && boolean("CheckMinValue")) {
    if (sameText(name, "MinValue")) assign("GaugeMinValue", number("MinValue"));
    assign("Value", number("Value"));
  }
}

namespace {

// These traits are shared by every edit class here and mark it as a windowed control component.
constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};

// The masked edit's usual properties and the decoration, alphabetically; the
// numeric edit leaves out those of a free text.
std::vector<PropInfo> krEditProperties(bool numeric = false) {
  std::vector<PropInfo> all = declare(
      {
          alignmentProp(taLeftJustify),
          anchorsProp(),
          boolProp("AutoSelect").def(true),
          autoSizeProp(true),
          borderStyleProp(bsSingle),
          charCaseProp(),
          controlColorProp(),
          constraintsProp(),
          ctl3DProp(),
          dragCursorProp(),
          dragKindProp(),
          dragModeProp(),
          stringProp("EditMask", "TEditMask"),
          enumProp("EditStyle", TEditStyleEnum(), esCtl3D),
          enabledProp(),
          boolProp("FirstCharUpperCase").def(false),
          colorProp("FocusedColor", clWindow),
          fontProp(),
          setProp("Keys", "TKeySets", TKeySetEnum()),
          enumProp("LineStyle", TBevelStyleEnum(), bsRaised),
          intProp("MaxLength").def(0),
          parentColorProp(false),
          parentCtl3DProp(),
          parentFontProp(true),
          parentShowHintProp(),
          charProp("PasswordChar").def(0),
          popupMenuProp(),
          boolProp("ReadOnly").def(false),
          boolProp("Required").def(false),
          colorProp("RequiredColor", 0x00FFFF),
          showHintProp(),
          tabOrderProp(),
          tabStopProp(true),
          stringProp("Text", "TCaption"),
          visibleProp(),
      },
      events({"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
              "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"}));
  // The numeric edit drops five text-related properties, matched by exact name; every event stays.
  if (numeric)
    std::erase_if(all, [](const PropInfo& p) {
      for (const char* left : {"CharCase", "EditMask", "FirstCharUpperCase", "PasswordChar", "Text"})
        if (p.name == left) return true;
      return false;
    });
  return all;
}

template <typename T>
std::unique_ptr<TPersistent> createEdit(const ClassInfo& cls) {
  // Every class built through createEdit starts at 101 by 21.
  auto edit = std::make_unique<T>(cls);
  edit->setInitial("Width", 101);
  edit->setInitial("Height", 21);
  return edit;
}

}  // namespace

// The class info is a function-local static, so it is built once on the first call and the same
// object is returned afterwards.
const ClassInfo& TKREditClass() {
  static const ClassInfo cls("TKREdit", &TWinControlClass(), krEditProperties(), kWindowed, createEdit<TKRCustomEdit>);
  return cls;
}

const ClassInfo& TKRButtonEditClass() {
  static const ClassInfo cls(
      "TKRButtonEdit", &TWinControlClass(),
      [] {
        // The button properties and the two click events are appended after the shared events, so
        // they are not in alphabetical order.
        std::vector<PropInfo> props = krEditProperties();
        props.push_back(enumProp("GlyphStyle1", TGlyphStyleEnum(), gsDefault));
        props.push_back(enumProp("GlyphStyle2", TGlyphStyleEnum(), gsDefault));
        props.push_back(boolProp("SecondButton").def(false));
        props.push_back(eventProp("OnButton1Click"));
        props.push_back(eventProp("OnButton2Click"));
        return props;
      }(),
      kWindowed, createEdit<TKRCustomEdit>);
  return cls;
}

const ClassInfo& TKRNumEditClass() {
  constexpr std::int64_t clHighlight = -16777216 + 13;
  static const ClassInfo cls(
      "TKRNumEdit", &TWinControlClass(),
      [] {
        std::vector<PropInfo> props = krEditProperties(true);
        // Initializer-list elements are const, so each one is copied into p and then moved into
        // the list after the shared properties and events. Increment starts at 1.0 through init
        // rather than a def default.
        for (PropInfo p : std::initializer_list<PropInfo>{
                 boolProp("EditorEnabled"),
                 stringProp("ValueUnit"),
                 floatProp("Increment").init(1.0),
                 floatProp("IncrementGauge"),
                 floatProp("GaugeAroundCenter"),
                 boolProp("CheckMaxValue").def(false),
                 boolProp("CheckMinValue").def(false),
                 floatProp("MaxValue"),
                 floatProp("MinValue"),
                 floatProp("GaugeMaxValue"),
                 floatProp("GaugeMinValue"),
                 floatProp("Value"),
                 colorProp("GaugeBeginColor", clHighlight),
                 colorProp("GaugeEndColor", clHighlight),
                 intProp("TrackBarWidth").def(125),
                 intProp("Precision").def(2),
                 enumProp("TrackBarOrientation", TTrackBarOrientationEnum(), trHorizontal),
                 boolProp("TrackBarEnabled").def(true),
                 intProp("GaugeHeight").def(3),
                 enumProp("UpDownAction", TUpDownActionEnum(), udaCursor),
             })
          props.push_back(std::move(p));
        return props;
      }(),
      kWindowed, createEdit<TKRCustomNumEdit>);
  return cls;
}

const EnumType& TColorTextEnum() {
  static const EnumType type("TColorText", {"ctNone", "ctNumeric", "ctHex", "ctRGBNumeric", "ctRGBHex"});
  return type;
}

// The combo edit's properties without those that name the combo box's own
// items and style, and those left out as named, followed by the class's own.
static std::vector<PropInfo> listComboEditProperties(std::initializer_list<std::string_view> leftOut,
                                                     std::initializer_list<PropInfo> own) {
  // The list starts from TKRComboEditClass().properties(), which builds that class first if it
  // does not exist yet.
  std::vector<PropInfo> props;
  for (const PropInfo& p : TKRComboEditClass().properties()) {
    bool left = sameText(p.name, "Style") || sameText(p.name, "Items");
    // The names left out are matched case-insensitively, as are Style and Items.
    for (std::string_view name : leftOut) left = left || sameText(p.name, name);
    if (!left) props.push_back(p);
  }
  props.insert(props.end(), own.begin(), own.end());
  return props;
}

const ClassInfo& TKRColorEditClass() {
  static const ClassInfo cls(
      "TKRColorEdit", &TWinControlClass(),
      listComboEditProperties(
          {}, {boolProp("ColorDialog").def(false), enumProp("ColorText", TColorTextEnum(), ctHex),
               boolProp("CustomColors").def(false), colorProp("Selection").init(std::int64_t{0x1FFFFFFF})}),
      kWindowed, createEdit<TKRCustomEdit>);
  return cls;
}

// The platform's combo box with the decoration; the decoration's properties
// follow the combo's own.
const ClassInfo& TKRComboEditClass() {
  // The only properties listed are the decoration, with no events; the rest come from the
  // TComboBox parent. Because a BorderStyle property is present, TKRCustomEdit::setValue still
  // changes it with the edit style.
  static const ClassInfo cls("TKRComboEdit", &TComboBoxClass(),
                             {
                                 alignmentProp(taLeftJustify),
                                 boolProp("AutoSelect").def(true),
                                 enumProp("EditStyle", TEditStyleEnum(), esCtl3D),
                                 boolProp("FirstCharUpperCase").def(false),
                                 colorProp("FocusedColor", clWindow),
                                 setProp("Keys", "TKeySets", TKeySetEnum()),
                                 enumProp("LineStyle", TBevelStyleEnum(), bsRaised),
                                 boolProp("Required").def(false),
                                 colorProp("RequiredColor", 0x00FFFF),
                             },
                             kWindowed, createEdit<TKRCustomEdit>);
  return cls;
}

const ClassInfo& TKRFontEditClass() {
  static const ClassInfo cls("TKRFontEdit", &TWinControlClass(),
                             listComboEditProperties({"FirstCharUpperCase", "Required", "RequiredColor"},
                                                     {stringProp("FontName"), boolProp("MoveUsedToTop").init(true),
                                                      intProp("PopUpHeight").def(75), intProp("PopUpWidth").def(300),
                                                      stringProp("PreviewText")}),
                             kWindowed, [](const ClassInfo& c) {
                               auto edit = createEdit<TKRCustomEdit>(c);
                               // createEdit returns a TPersistent pointer, and the cast relies on
                               // TKRCustomEdit deriving from StdControl to reach setInitial.
                               static_cast<StdControl&>(*edit).setInitial("FontName", std::string("MS Sans Serif"));
                               return edit;
                             });
  return cls;
}

const EnumType& TDateTimeKindEnum() {
  static const EnumType type("TDateTimeKind", {"dtkDate", "dtkTime"});
  return type;
}

const EnumType& TDTDateFormatEnum() {
  static const EnumType type("TDTDateFormat", {"dfShort", "dfLong"});
  return type;
}

const EnumType& TDTDateModeEnum() {
  static const EnumType type("TDTDateMode", {"dmComboBox", "dmUpDown"});
  return type;
}

const EnumType& TDTCalAlignmentEnum() {
  static const EnumType type("TDTCalAlignment", {"dtaLeft", "dtaRight"});
  return type;
}

// The colours of the picker's calendar.
const ClassInfo& TMonthCalColorsClass() {
  // system is the base of the system-colour numbers that the commented offsets below are added to.
  constexpr std::int64_t system = -16777216;
  static const ClassInfo cls("TMonthCalColors", &TPersistentClass(),
                             {
                                 colorProp("BackColor", clWindow), colorProp("TextColor", clWindowText),
                                 colorProp("TitleBackColor", system + 2),  // clActiveCaption
                                 colorProp("TitleTextColor", 0xFFFFFF), colorProp("MonthBackColor", 0xFFFFFF),
                                 colorProp("TrailingTextColor", system + 19),  // clInactiveCaptionText
                             },
                             {}, [](const ClassInfo& c) { return std::make_unique<TPersistent>(c); });
  return cls;
}

// A MinDate or MaxDate of 0 means no limit. If a new limit crosses the other one, the other limit
// is moved onto it. For example, with MaxDate 90, setting MinDate to 100.5 also makes MaxDate
// 100.5. After a limit or Date changes, Date is pulled within the whole days of the limits.
void TKRCustomDateTimeEdit::setValue(const PropInfo& prop, PropertyValue value) {
  const std::string& name = prop.name;
  bool isMin = sameText(name, "MinDate"), isMax = sameText(name, "MaxDate");
  TKRCustomEdit::setValue(prop, std::move(value));
  // The new value is already stored at this point, so both limits are read back as they now stand.
  double min = number("MinDate"), max = number("MaxDate");
  // The other limit yields to a newly set one.
  if (isMin && min != 0 && max != 0 && max < min) assign("MaxDate", min);
  if (isMax && max != 0 && min != 0 && min > max) assign("MinDate", max);
  if (!isMin && !isMax && !sameText(name, "Date")) return;
  min = number("MinDate");
  max = number("MaxDate");
  // Limits hold whole days: the date keeps within them.
  double date = number("Date");
  // Only the floors of the limits are compared. With MinDate 100.5, a Date of 99 becomes 100,
  // while 100.2 stays as it is.
  if (min != 0 && date < std::floor(min)) assign("Date", std::floor(min));
  if (max != 0 && date > std::floor(max)) assign("Date", std::floor(max));
}

const ClassInfo& TKRDateTimeEditClass() {
  // This class declares its own list rather than using krEditProperties and has no EditStyle, so
  // TKRCustomEdit::setValue ignores every LineStyle write and leaves it at bsRaised.
  static const ClassInfo cls(
      "TKRDateTimeEdit", &TWinControlClass(),
      declare(
          {
              alignmentProp(taLeftJustify),
              anchorsProp(),
              enumProp("CalAlignment", TDTCalAlignmentEnum(), 0),
              objectProp("CalColors", TMonthCalColorsClass()),
              boolProp("Checked").def(true),
              controlColorProp(),
              constraintsProp(),
              floatProp("Date", "TDate"),
              enumProp("DateFormat", TDTDateFormatEnum(), 0),
              enumProp("DateMode", TDTDateModeEnum(), 0),
              dragCursorProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              colorProp("FocusedColor", clWindow),
              fontProp(),
              stringProp("Format"),
              setProp("Keys", "TKeySets", TKeySetEnum()),
              enumProp("Kind", TDateTimeKindEnum(), 0),
              enumProp("LineStyle", TBevelStyleEnum(), bsRaised),
              floatProp("MaxDate", "TDate"),
              floatProp("MinDate", "TDate"),
              parentColorProp(false),
              parentFontProp(true),
              parentShowHintProp(),
              boolProp("ParseInput").def(false),
              popupMenuProp(),
              boolProp("Required").def(false),
              colorProp("RequiredColor", 0x00FFFF),
              boolProp("ShowCheckbox").def(false),
              showHintProp(),
              tabOrderProp(),
              tabStopProp(true),
              floatProp("Time", "TTime"),
              visibleProp(),
          },
          [] {
            std::vector<PropInfo> list =
                events({"OnChange", "OnClick", "OnCloseUp", "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDrag",
                        "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"});
            // Typed text while ParseInput is set: the text, the date and time to take, whether to take it.
            list.push_back(eventProp("OnUserInput", "TDTParseInputEvent"));
            return list;
          }()),
      kWindowed, createEdit<TKRCustomDateTimeEdit>);
  return cls;
}

void registerKREditClasses(ClassRegistry& registry) {
  // Seven classes are registered, each with its class info built on first use; TMonthCalColors is
  // not among them.
  registry.RegisterClass(TKRDateTimeEditClass());
  registry.RegisterClass(TKRFontEditClass());
  registry.RegisterClass(TKRComboEditClass());
  registry.RegisterClass(TKRColorEditClass());
  registry.RegisterClass(TKREditClass());
  registry.RegisterClass(TKRButtonEditClass());
  registry.RegisterClass(TKRNumEditClass());
}

}  // namespace vn
