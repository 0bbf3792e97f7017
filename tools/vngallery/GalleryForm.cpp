/*
 * Builds the gallery form by creating each control from its class description and stacking them
 * top to bottom, one row per control: a label on the left, the control on the right. A `Builder`
 * keeps the running top position and a naming counter across calls. `row` places and positions
 * both controls, then applies that row's settings by property name. `multi` and `gap` adjust
 * height or spacing around `row`. `makeGalleryForm` calls the builder in the order the rows should
 * appear, then sizes the form's client area from the builder's final bottom.
 */
#include "tools/vngallery/GalleryForm.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/classes/PropertyBuilders.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/stdctrls/TMultiEdit.h"

namespace vn {

using namespace ordinals;

namespace {

using Settings = std::initializer_list<std::pair<const char*, PropertyValue>>;

// Holds a reference to the form being filled, so it must not outlive it; the fields below carry
// layout and naming state from one call to the next.
class Builder {
 public:
  explicit Builder(TForm& form) : form_(form) {}

  // Places a label and then the control in one row, positioned from `top_`, then assigns each
  // setting in list order. E.g. on the first row `top_` is 12, so the label sits at top 16 and the
  // control at 12, and the next row starts at 42.
  void row(const char* caption, const ClassInfo& cls, Settings settings) {
    TControl& label = place(TLabelClass());
    label.assign("Caption", std::string(caption));
    label.assign("Left", std::int64_t{12});
    label.assign("Top", std::int64_t{top_ + 4});
    label.assign("Width", std::int64_t{200});
    TControl& control = place(cls);
    // Remembered so `multi` can adjust the control just placed.
    last_ = &control;
    control.assign("Left", std::int64_t{215});
    control.assign("Top", std::int64_t{top_});
    control.assign("Width", std::int64_t{195});
    for (const auto& [name, value] : settings) {
      std::string_view path(name);
      std::size_t dot = path.find('.');
      // Only the first dot splits a name. "Font.Size" assigns "Size" on the control's "Font"
      // sub-object, and "CalColors.TitleBackColor" goes to "CalColors"; a name without a dot goes
      // to the control itself.
      TPersistent& target = dot == std::string_view::npos ? control : control.sub(path.substr(0, dot));
      target.assign(dot == std::string_view::npos ? path : path.substr(dot + 1), value);
    }
    // Fixed 30-pixel pitch per row, whatever height the control ends up with.
    top_ += 30;
  }
  // A multi-purpose edit at the height its platform edit takes for the font.
  void multi(const char* caption, const ClassInfo& cls, Settings settings) {
    row(caption, cls, settings);
    // Assigned after `row` has applied the settings, so this height wins over any "Height" given
    // in them.
    last_->assign("Height", std::int64_t{21});
  }
  // Room for a control that makes itself higher than asked once it is shown.
  void gap(int pixels) { top_ += pixels; }
  int bottom() const { return top_; }

 private:
  // Creates an object from the class description, hands ownership to the form, and parents it
  // there so it is shown inside the form. The name is the class name without its first character
  // plus the shared counter. Because labels and controls draw from the same counter, every
  // placement gets a distinct number, and a control's number is one above its label's.
  TControl& place(const ClassInfo& cls) {
    auto object = cls.create();
    std::unique_ptr<TControl> control(dynamic_cast<TControl*>(object.release()));
    control->SetName(cls.name().substr(1) + std::to_string(++count_));
    auto& placed = dynamic_cast<TControl&>(form_.InsertComponent(std::move(control)));
    placed.SetParent(&form_);
    return placed;
  }

  TForm& form_;
  TControl* last_ = nullptr;
  // The margin above the first row; each row adds 30 to it.
  int top_ = 12;
  int count_ = 0;
};

// Wraps a literal as a `std::string` value, so text settings are passed as strings.
PropertyValue text(const char* s) { return std::string(s); }
// Passes enum constants and plain numbers as 64-bit integer values.
PropertyValue ord(std::int64_t v) { return v; }

}  // namespace

// Creates the form, fills it row by row, and returns it with ownership passing to the caller.
// Reordering the calls below changes both the vertical order and the generated names.
std::unique_ptr<TForm> makeGalleryForm() {
  auto object = TFormClass().create();
  std::unique_ptr<TForm> form(dynamic_cast<TForm*>(object.release()));
  form->SetName("Gallery");
  form->assign("Caption", std::string("Varnel Edit-Bibliothek"));
  Builder b(*form);
  b.multi("TMultiEdit ganzzahlig, 0 bis 100", TMultiEditClass(),
          {{"EditType", ord(etInteger)},
           {"LimitCheck", true},
           {"Max", 100.0},
           {"NextPriorStep", ord(10)},
           {"Text", text("42")}});
  b.multi("TMultiEdit Gleitkomma", TMultiEditClass(),
          {{"EditType", ord(etFloat)}, {"Decimals", ord(3)}, {"Text", text("3")}});
  b.multi("TMultiEdit hex, 4 Stellen", TMultiEditClass(),
          {{"EditType", ord(etHex)}, {"MaxLength", ord(4)}, {"Text", text("FF")}});
  b.multi("TMultiEdit Datumszeichen", TMultiEditClass(),
          {{"StringCharSet", ord(scDate)}, {"Text", text("24.12.2025")}});
  b.row("TKREdit (3D)", TKREditClass(), {{"Text", text("Eingabe")}});
  b.row("TKREdit Pflichtfeld", TKREditClass(),
        {{"Required", true}, {"FocusedColor", ord(0xFFE0C0)}, {"Keys", setOf({ksReturn, ksEscape})}});
  b.row("TKREdit 2D, rechtsb\xFCndig", TKREditClass(),
        {{"EditStyle", ord(esCtl2D)}, {"Alignment", ord(taRightJustify)}, {"Text", text("1234")}});
  b.row("TKREdit unterstrichen", TKREditClass(),
        {{"EditStyle", ord(esUnderline)}, {"LineStyle", ord(bsLowered)}, {"FirstCharUpperCase", true}});
  b.row("TKRButtonEdit", TKRButtonEditClass(), {{"GlyphStyle1", ord(gsEllipsis)}, {"Text", text("C:\\Daten")}});
  b.row("TKRButtonEdit, zwei Kn\xF6pfe", TKRButtonEditClass(),
        {{"GlyphStyle1", ord(gsSearch)}, {"GlyphStyle2", ord(gsErase)}, {"SecondButton", true}});
  b.row("TKRButtonEdit flach", TKRButtonEditClass(),
        {{"EditStyle", ord(esCtl2D)},
         {"GlyphStyle1", ord(gsDate)},
         {"GlyphStyle2", ord(gsTime)},
         {"SecondButton", true}});
  b.row("TKRButtonEdit unterstrichen", TKRButtonEditClass(),
        {{"EditStyle", ord(esUnderline)}, {"GlyphStyle1", ord(gsOpen)}, {"Required", true}});
  b.row("TKRNumEdit mm, 0 bis 100", TKRNumEditClass(),
        {{"ValueUnit", text("mm")},
         {"MaxValue", 100.0},
         {"CheckMaxValue", true},
         {"CheckMinValue", true},
         {"Value", 42.0},
         {"IncrementGauge", 5.0}});
  b.row("TKRNumEdit um 0, rot bis gr\xFCn", TKRNumEditClass(),
        {{"MinValue", -50.0},
         {"MaxValue", 50.0},
         {"GaugeAroundCenter", 0.0},
         {"GaugeMinValue", -50.0},
         {"GaugeMaxValue", 50.0},
         {"GaugeBeginColor", ord(0x0000FF)},
         {"GaugeEndColor", ord(0x00C000)},
         {"Value", 20.0},
         {"GaugeHeight", ord(5)},
         {"Precision", ord(-1)},
         {"UpDownAction", ord(udaCtrlCursor)}});
  b.row("TKRNumEdit senkrecht, 2D", TKRNumEditClass(),
        {{"MaxValue", 1.0},
         {"Increment", 0.1},
         {"Precision", ord(3)},
         {"TrackBarOrientation", ord(trVertical)},
         {"EditStyle", ord(esCtl2D)},
         {"Value", 0.25},
         {"EditorEnabled", true}});
  b.row("TKRNumEdit ohne Schieber", TKRNumEditClass(),
        {{"TrackBarEnabled", false}, {"EditStyle", ord(esUnderline)}, {"Value", -7.5}, {"ValueUnit", text("kg")}});
  b.row(
      "TKRNumEdit gro\xDF"
      "e Schrift",
      TKRNumEditClass(),
      {{"ParentFont", false}, {"Font.Size", ord(16)}, {"Height", ord(21)}, {"Value", 3.5}, {"ValueUnit", text("cm")}});
  // Adds 14 pixels below the previous row before the next row is placed.
  b.gap(14);
  b.row("TKRColorEdit hex, Weitere...", TKRColorEditClass(), {{"ColorDialog", true}, {"Selection", ord(0x0000FF)}});
  b.row("TKRColorEdit R:G:B, 2D", TKRColorEditClass(),
        {{"ColorText", ord(ctRGBNumeric)}, {"Selection", ord(0x808000)}, {"EditStyle", ord(esCtl2D)}});
  b.row("TKRColorEdit eigene Farben", TKRColorEditClass(),
        {{"CustomColors", true}, {"ColorText", ord(ctNone)}, {"Selection", ord(0x0080FF)}});
  b.row("TKRColorEdit Pflichtfeld", TKRColorEditClass(),
        {{"CustomColors", true},
         {"ColorDialog", true},
         {"Required", true},
         {"FocusedColor", ord(0xFFE0C0)},
         {"Keys", setOf({ksReturn, ksEscape})}});
  b.row("TKRComboEdit Pflichtfeld", TKRComboEditClass(),
        {{"Items", StringList{"Button1Click", "FormShow", "FormClose"}},
         {"Required", true},
         {"Keys", setOf({ksReturn})}});
  b.row("TKRComboEdit unterstrichen", TKRComboEditClass(),
        {{"Items", StringList{"Montag", "Dienstag", "Mittwoch"}},
         {"Text", text("Dienstag")},
         {"EditStyle", ord(esUnderline)},
         {"LineStyle", ord(bsLowered)}});
  b.row("TKRComboEdit Liste, Zeilenh\xF6he 24", TKRComboEditClass(),
        {{"Items", StringList{"Montag", "Dienstag", "Mittwoch"}},
         {"Style", ord(csOwnerDrawFixed)},
         {"ItemHeight", ord(24)},
         {"Text", text("mittwoch")}});
  b.row("TKRFontEdit", TKRFontEditClass(), {{"FontName", text("DejaVu Sans")}});
  b.row("TKRFontEdit eigene Vorschau", TKRFontEditClass(),
        {{"FontName", text("DejaVu Serif")},
         {"PreviewText", text("Varnel 123")},
         {"PopUpWidth", ord(260)},
         {"EditStyle", ord(esUnderline)},
         {"FocusedColor", ord(0xFFE0C0)}});
  b.row("TKRDateTimeEdit Datum", TKRDateTimeEditClass(),
        {{"Date", 46000.0}, {"FocusedColor", ord(0xFFE0C0)}, {"Keys", setOf({ksReturn})}});
  b.row("TKRDateTimeEdit Zeit, rechts", TKRDateTimeEditClass(),
        {{"Date", 46000.0}, {"Time", 0.5}, {"Kind", ord(1)}, {"Alignment", ord(taRightJustify)}});
  b.row("TKRDateTimeEdit freie Eingabe (F2)", TKRDateTimeEditClass(), {{"Date", 46000.0}, {"ParseInput", true}});
  b.row("TKRDateTimeEdit lang, K\xE4stchen", TKRDateTimeEditClass(),
        {{"Date", 46000.0},
         {"DateFormat", ord(1)},
         {"ShowCheckbox", true},
         {"CalAlignment", ord(1)},
         {"CalColors.TitleBackColor", ord(0x800000)},
         {"CalColors.MonthBackColor", ord(0xF0FFFF)}});
  b.row("TKRDateTimeEdit Format, Pfeile", TKRDateTimeEditClass(),
        {{"Date", 46000.0},
         {"Time", 0.75},
         {"Format", text("dd.MM.yyyy 'um' HH:mm")},
         {"DateMode", ord(1)},
         {"MinDate", 45658.0},
         {"MaxDate", 46022.0}});
  // 420 leaves 10 pixels to the right of each control, which ends at 215 + 195 = 410.
  form->assign("ClientWidth", std::int64_t{420});
  // With 31 rows and one 14-pixel gap, `bottom()` is 12 + 31 × 30 + 14 = 956, so the client height
  // is 962.
  form->assign("ClientHeight", std::int64_t{b.bottom() + 6});
  return form;
}

}  // namespace vn
