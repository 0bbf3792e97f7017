/*
 * Implements the form class and the designer's form class derived from it. TForm::setValue keeps
 * the outer and client size pairs in step through kFrameWidth and kFrameHeight. The stored
 * predicates choose which pair is written from AutoScroll and the two scroll bar ranges.
 * createForm and createDesignForm set a new form's starting values with setInitial, and use
 * setSize so that all four size properties start out in agreement.
 */
#include "platform/stdctrls/TForm.h"

#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/ControlProps.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/stdctrls/SubObjectClasses.h"

namespace vn {

using namespace ordinals;

TForm::TForm(const ClassInfo& cls) : StdControl(cls) {}

void TForm::setValue(const PropInfo& prop, PropertyValue value) {
  struct Pair {
    std::string_view outer, client;
    std::int64_t frame;
  };
  // Each entry ties an outer property to its client property and the frame between them; the loop
  // tests both names of the width pair before it tests the height pair.
  static constexpr Pair kPairs[] = {{"Width", "ClientWidth", kFrameWidth}, {"Height", "ClientHeight", kFrameHeight}};
  const std::int64_t* number = std::get_if<std::int64_t>(&value);
  for (const Pair& pair : kPairs) {
    if (number && sameText(prop.name, pair.outer)) {
      // Width 508 stores ClientWidth 508 - 8 = 500; Height 427 stores ClientHeight 427 - 34 = 393.
      const std::int64_t client = *number - pair.frame;
      StdControl::setValue(prop, std::move(value));
      // The counterpart is set through StdControl::setValue, so this override is not entered again
      // and the two values cannot keep resetting each other.
      StdControl::setValue(property(pair.client), client);
      return;
    }
    if (number && sameText(prop.name, pair.client)) {
      const std::int64_t outer = *number + pair.frame;
      StdControl::setValue(prop, std::move(value));
      StdControl::setValue(property(pair.outer), outer);
      return;
    }
  }
  // Values that are not integers, and every other property, go straight to the base.
  StdControl::setValue(prop, std::move(value));
}

namespace {

// The outer size is written when AutoScroll is true or either scroll bar's Range is non-zero;
// clientSizeStored is the exact opposite, so a form writes one of the two pairs, never both.
bool formSizeStored(const TPersistent& form) {
  return form.boolean("AutoScroll") || form.sub("HorzScrollBar").ordinal("Range") != 0 ||
         form.sub("VertScrollBar").ordinal("Range") != 0;
}

bool clientSizeStored(const TPersistent& form) { return !formSizeStored(form); }

// Traits shared by TForm and T_Form; unlike the string grid, a form accepts child controls.
constexpr ClassTraits kFormTraits{.isComponent = true, .isControl = true, .isWindowed = true, .acceptsControls = true};

// Sets all four size properties together, with the client values derived from the frame constants:
// 320 x 240 gives a client area of 312 x 206.
void setSize(TForm& form, std::int64_t width, std::int64_t height) {
  form.setInitial("Width", width);
  form.setInitial("Height", height);
  form.setInitial("ClientWidth", width - TForm::kFrameWidth);
  form.setInitial("ClientHeight", height - TForm::kFrameHeight);
}

std::unique_ptr<TPersistent> createForm(const ClassInfo& cls) {
  auto form = std::make_unique<TForm>(cls);
  setSize(*form, 320, 240);
  return form;
}

// The starting values of a new designer form. The font values are set one by one, and Height -11
// agrees with Size 8 as it does in TFont.
std::unique_ptr<TPersistent> createDesignForm(const ClassInfo& cls) {
  auto form = std::make_unique<TForm>(cls);
  form->setInitial("Name", std::string("_Form"));
  form->setInitial("Left", 726);
  form->setInitial("Top", 297);
  setSize(*form, 508, 427);
  form->setInitial("Caption", std::string("Varnel Form"));
  form->setInitial("Color", clBtnFace);
  form->setInitial("Font.Charset", DEFAULT_CHARSET);
  form->setInitial("Font.Color", clWindowText);
  form->setInitial("Font.Height", -11);
  form->setInitial("Font.Size", 8);
  form->setInitial("Font.Name", std::string("MS Sans Serif"));
  form->setInitial("Font.Style", SetValue{});
  form->setInitial("OldCreateOrder", false);
  form->setInitial("Scaled", false);
  form->setInitial("PixelsPerInch", 96);
  form->setInitial("TextHeight", 13);
  form->setInitial("Visible", true);
  return form;
}

}  // namespace

const ClassInfo& TFormClass() {
  // Properties keep their listed order, and the events follow them. PixelsPerInch and TextHeight
  // are marked streamedLast, and TextHeight is unpublished. Height, Width, ClientHeight and
  // ClientWidth have stored predicates in place of defaults.
  static const ClassInfo cls(
      "TForm", &TWinControlClass(),
      declare(
          {
              actionProp(),
              componentProp("ActiveControl", "TWinControl"),
              alignProp(),
              boolProp("AlphaBlend").def(false),
              intProp("AlphaBlendValue", "Byte").bytes(1, false).def(255),
              anchorsProp(),
              boolProp("AutoScroll").def(true),
              autoSizeProp(false),
              bidiModeProp(),
              setProp("BorderIcons", "TBorderIcons", TBorderIconEnum(), {biSystemMenu, biMinimize, biMaximize}),
              enumProp("BorderStyle", TFormBorderStyleEnum(), bsSizeable),
              borderWidthProp(),
              captionProp(),
              intProp("ClientHeight").stored(clientSizeStored),
              intProp("ClientWidth").stored(clientSizeStored),
              controlColorProp().init(clBtnFace),
              boolProp("TransparentColor").def(false),
              colorProp("TransparentColorValue", clBlack),
              constraintsProp(),
              boolProp("Ctl3D").def(true),
              boolProp("UseDockManager").def(false),
              enumProp("DefaultMonitor", TDefaultMonitorEnum(), dmActiveForm),
              dockSiteProp(),
              dragKindProp(),
              dragModeProp(),
              enabledProp(),
              parentFontProp(false),
              fontProp(),
              enumProp("FormStyle", TFormStyleEnum(), fsNormal),
              intProp("Height").stored(formSizeStored),
              stringProp("HelpFile"),
              objectProp("HorzScrollBar", TControlScrollBarClass()),
              pictureProp("Icon", "TIcon"),
              boolProp("KeyPreview").def(false),
              componentProp("Menu", "TMainMenu"),
              componentProp("ObjectMenuItem", "TMenuItem"),
              boolProp("OldCreateOrder"),
              parentBiDiModeProp(),
              intProp("PixelsPerInch").init(96).streamedLast(),
              popupMenuProp(),
              enumProp("Position", TPositionEnum(), poDesigned),
              enumProp("PrintScale", TPrintScaleEnum(), poProportional),
              boolProp("Scaled").def(true),
              boolProp("ScreenSnap").def(false),
              showHintProp(),
              intProp("SnapBuffer").def(10),
              objectProp("VertScrollBar", TControlScrollBarClass()),
              boolProp("Visible").def(false),
              intProp("Width").stored(formSizeStored),
              enumProp("WindowState", TWindowStateEnum(), wsNormal),
              componentProp("WindowMenu", "TMenuItem"),
              // Kept by the form beside its published properties, after all of them.
              intProp("TextHeight").init(13).unpublished().streamedLast(),
          },
          events({"OnActivate",          "OnCanResize",      "OnClick",        "OnClose",     "OnCloseQuery",
                  "OnConstrainedResize", "OnContextPopup",   "OnCreate",       "OnDblClick",  "OnDestroy",
                  "OnDeactivate",        "OnDockDrop",       "OnDockOver",     "OnDragDrop",  "OnDragOver",
                  "OnEndDock",           "OnGetSiteInfo",    "OnHide",         "OnHelp",      "OnKeyDown",
                  "OnKeyPress",          "OnKeyUp",          "OnMouseDown",    "OnMouseMove", "OnMouseUp",
                  "OnMouseWheel",        "OnMouseWheelDown", "OnMouseWheelUp", "OnPaint",     "OnResize",
                  "OnShortCut",          "OnShow",           "OnStartDock",    "OnUnDock"})),
      kFormTraits, createForm);
  return cls;
}

const ClassInfo& T_FormClass() {
  // A reader builds a plain form, so a plain form's values are the ones a
  // saved design form is compared with; the resource values are the designer's.
  static const ClassInfo cls("T_Form", &TFormClass(), {}, kFormTraits, createDesignForm, createForm);
  return cls;
}

}  // namespace vn
