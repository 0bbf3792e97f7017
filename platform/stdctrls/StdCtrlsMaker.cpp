// The maker's controls: TLabel3D and TGradientFill.
#include "platform/classes/PropertyBuilders.h"
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/MakerControls.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

namespace {

// Graphic traits for the maker's controls. Both classes name TControl as their parent.
constexpr ClassTraits kGraphic{.isComponent = true, .isControl = true};
// These colors keep red in the low byte and blue in the high byte, as in a Windows COLORREF. clRed
// is the default BorderColor of TLabel3D, and clBlue is the default BeginColor of TGradientFill.
constexpr std::int64_t clRed = 0x0000FF;
constexpr std::int64_t clBlue = 0xFF0000;

// Adds two special cases to StdControl for properties as they are set. All other properties go
// straight through to the base class.
class Label3DControl : public StdControl {
 public:
  using StdControl::StdControl;

  // An integer Escapement is folded into the range 0 to 360 before it is stored; for example -90
  // becomes 270. A value of any other variant type passes through unchanged. The base store runs
  // before the EllipsesStyle check so that ordinal() reads the new value. Any style other than
  // esNone then sets AutoSize to false.
  void setValue(const PropInfo& prop, PropertyValue value) override {
    if (prop.name == "Escapement") {
      if (const auto* degrees = std::get_if<std::int64_t>(&value)) value = std::int64_t{normalizedEscapement(*degrees)};
    }
    StdControl::setValue(prop, value);
    if (prop.name == "EllipsesStyle" && ordinal("EllipsesStyle") != maker::esNone) assign("AutoSize", false);
  }
};

// Factory for TLabel3D. The control starts at 65 by 17 with Font.Name set to Arial and ParentFont
// set to false, even though the class declares parentFontProp(true). The pointer to the derived
// control converts to unique_ptr<TPersistent> on return.
std::unique_ptr<TPersistent> createLabel3D(const ClassInfo& cls) {
  auto label = std::make_unique<Label3DControl>(cls);
  label->setInitial("Width", 65);
  label->setInitial("Height", 17);
  label->setInitial("Font.Name", std::string("Arial"));
  label->setInitial("ParentFont", false);
  return label;
}

}  // namespace

// Each loop steps by 360 until the value is in range, so the result lies in 0..360 inclusive. For
// example, -30 gives 330, and 725 gives 365 and then 5. 360 and 720 both give 360, because only
// values above 360 are reduced. Once the value is in that range, the cast to int cannot overflow.
int normalizedEscapement(long long degrees) {
  while (degrees < 0) degrees += 360;
  while (degrees > 360) degrees -= 360;
  return static_cast<int>(degrees);
}

// Each maker enum is built once, on its first call. TLabel3DClass and TGradientFillClass pass
// these references to enumProp together with maker:: defaults.
const EnumType& TTextStyleEnum() {
  static const EnumType type("TTextStyle",
                             {"tsNone", "tsRaised", "tsLightRaised", "tsRecessed", "tsHeavyRecessed", "tsShadow"});
  return type;
}

const EnumType& TLabelStyleEnum() {
  static const EnumType type("TLabelStyle", {"lsDefault", "lsWWWAddress", "lsEMailAddress"});
  return type;
}

const EnumType& TEllipsesStyleEnum() {
  static const EnumType type("TEllipsesStyle", {"esNone", "esEnd", "esPath"});
  return type;
}

const EnumType& TBorderTypeEnum() {
  static const EnumType type("TBorderType", {"btDefault", "btRecessed", "btRaised"});
  return type;
}

const EnumType& TPenStyleEnum() {
  static const EnumType type("TPenStyle",
                             {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
  return type;
}

const EnumType& TFillDirectionEnum() {
  static const EnumType type("TFillDirection", {"fdTopToBottom", "fdBottomToTop", "fdLeftToRight", "fdRightToLeft"});
  return type;
}

// TLabel3D declares its own properties first, then a set like TLabel's without BiDiMode, DragKind,
// Constraints or Anchors. OnMouseExit is appended through eventProp after the events() call, so it
// follows OnMouseEnter. The factory is createLabel3D.
const ClassInfo& TLabel3DClass() {
  static const ClassInfo cls(
      "TLabel3D", &TControlClass(),
      declare(
          {
              enumProp("TextStyle", TTextStyleEnum(), maker::tsRaised),
              intProp("Shift").def(1),
              intProp("Escapement").def(0),
              enumProp("LabelStyle", TLabelStyleEnum(), maker::lsDefault),
              stringProp("Address"),
              enumProp("EllipsesStyle", TEllipsesStyleEnum(), maker::esNone),
              boolProp("Border").def(false),
              enumProp("BorderType", TBorderTypeEnum(), maker::btDefault),
              colorProp("BorderColor", clRed),
              intProp("BorderWidth").def(1),
              enumProp("BorderPenStyle", TPenStyleEnum(), maker::psSolid),
              alignProp(),
              alignmentProp(taLeftJustify),
              autoSizeProp(true),
              captionProp(),
              colorProp("Color").init(clBtnFace).stored(colorStored),
              dragCursorProp(),
              dragModeProp(),
              enabledProp(),
              componentProp("FocusControl", "TWinControl"),
              fontProp(),
              enumProp("Layout", TTextLayoutEnum(), tlTop),
              parentColorProp(true),
              parentFontProp(true),
              parentShowHintProp(),
              popupMenuProp(),
              boolProp("ShowAccelChar").def(true),
              showHintProp(),
              boolProp("Transparent").def(false),
              visibleProp(),
              boolProp("WordWrap").def(false),
          },
          [] {
            auto list = events({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                                "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnMouseEnter"});
            list.push_back(eventProp("OnMouseExit"));
            return list;
          }()),
      kGraphic, createLabel3D);
  return cls;
}

// TGradientFill defaults to a clBlue to clBlack fill from top to bottom. NumberOfColors carries
// the type name Byte, is sized with bytes(1, false) and defaults to 0. The factory is given 105 by
// 105.
const ClassInfo& TGradientFillClass() {
  static const ClassInfo cls("TGradientFill", &TControlClass(),
                             declare(
                                 {
                                     colorProp("BeginColor", clBlue),
                                     colorProp("EndColor", clBlack),
                                     enumProp("FillDirection", TFillDirectionEnum(), maker::fdTopToBottom),
                                     intProp("NumberOfColors", "Byte").bytes(1, false).def(0),
                                     autoSizeProp(false),
                                     alignProp(),
                                     dragCursorProp(),
                                     dragModeProp(),
                                     enabledProp(),
                                     parentShowHintProp(),
                                     popupMenuProp(),
                                     showHintProp(),
                                     visibleProp(),
                                 },
                                 events({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                                         "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"})),
                             kGraphic, createSized<105, 105>);
  return cls;
}

}  // namespace vn
