// The maker's base and button edits: TKREdit and TKRButtonEdit.
#include "platform/stdctrls/KREditClasses.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

using namespace ordinals;

const EnumType& TEditStyleEnum() {
  static const EnumType type("TEditStyle", {"esUnderline", "esCtl2D", "esCtl3D"});
  return type;
}

const EnumType& TKeySetEnum() {
  static const EnumType type("TKeySet", {"ksReturn", "ksEscape"});
  return type;
}

const EnumType& TBevelStyleEnum() {
  static const EnumType type("TBevelStyle", {"bsLowered", "bsRaised"});
  return type;
}

const EnumType& TGlyphStyleEnum() {
  static const EnumType type(
      "TGlyphStyle", {"gsCustom", "gsDefault", "gsCheck", "gsDate", "gsDirectory", "gsDropDown", "gsEllipsis",
                      "gsErase", "gsFile", "gsHelp", "gsHome", "gsMail", "gsOpen", "gsSave", "gsSearch", "gsTime"});
  return type;
}

TKRCustomEdit::TKRCustomEdit(const ClassInfo& cls) : StdControl(cls), savedColor_(clWindow) {}

void TKRCustomEdit::setValue(const PropInfo& prop, PropertyValue value) {
  if (sameText(prop.name, "LineStyle") && ordinal("EditStyle") != esUnderline) return;
  if (!sameText(prop.name, "EditStyle") || value == this->value(prop)) {
    StdControl::setValue(prop, std::move(value));
    if (sameText(prop.name, "Color") && ordinal("EditStyle") != esUnderline) savedColor_ = ordinal("Color");
    return;
  }
  StdControl::setValue(prop, value);
  std::int64_t style = std::get<std::int64_t>(value);
  assign("Ctl3D", style == esCtl3D);
  assign("BorderStyle", std::int64_t{style == esUnderline ? bsNone : bsSingle});
  if (style == esUnderline) {
    assign("ParentColor", true);
  } else {
    assign("ParentColor", false);
    StdControl::setValue(property("Color"), savedColor_);
  }
}

namespace {

constexpr ClassTraits kWindowed{.isComponent = true, .isControl = true, .isWindowed = true};

std::vector<PropInfo> krEditProperties() {
  return declare(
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
}

template <typename T>
std::unique_ptr<TPersistent> createEdit(const ClassInfo& cls) {
  auto edit = std::make_unique<T>(cls);
  edit->setInitial("Width", 101);
  edit->setInitial("Height", 21);
  return edit;
}

}  // namespace

const ClassInfo& TKREditClass() {
  static const ClassInfo cls("TKREdit", &TWinControlClass(), krEditProperties(), kWindowed, createEdit<TKRCustomEdit>);
  return cls;
}

const ClassInfo& TKRButtonEditClass() {
  static const ClassInfo cls(
      "TKRButtonEdit", &TWinControlClass(),
      [] {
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

void registerKREditClasses(ClassRegistry& registry) {
  registry.RegisterClass(TKREditClass());
  registry.RegisterClass(TKRButtonEditClass());
}

}  // namespace vn
