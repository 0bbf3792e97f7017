/*
 * Connects the models of the maker's two controls to live widgets. Each view's constructor creates
 * its widget and hands it to ControlView. The member initialiser then keeps a typed pointer to
 * that widget, and only after that does the body call applyAll, so apply never sees an unset
 * pointer. apply(path) first lets ControlView handle the shared properties. It then copies each
 * property named by path from the model into the widget, decoding text from Cp1252 and turning
 * colour ordinals into QColor. registerMakerViews enters both makers with the view factory under
 * the models' class names.
 */
#include "shared/about/MakerViews.h"

#include "platform/qttext/QtCp1252.h"
#include "platform/views/ColorMap.h"
#include "platform/views/FontMap.h"
#include "platform/views/ViewFactory.h"
#include "shared/about/TGradientFill.h"
#include "shared/about/TLabel3D.h"

namespace vn {

namespace {

// The model's ordinals are cut down to int for the widget setters, which all take int.
int ordinalOf(const TControl& m, std::string_view name) { return static_cast<int>(m.ordinal(name)); }

// One function shape for every view, as addViewMaker expects; the model is passed on by reference.
template <typename View>
std::unique_ptr<ControlView> make(TControl& model, QWidget* parent) {
  return std::make_unique<View>(model, parent);
}

}  // namespace

// The static_cast relies on widget() returning the TLabel3D just given to ControlView.
Label3DView::Label3DView(TControl& model, QWidget* parent)
    : ControlView(model, new TLabel3D(parent)), label_(static_cast<TLabel3D*>(widget())) {
  applyAll();
}

// Only the properties touched by path are pushed. AutoSize is the exception: it is set on every
// call, after the rest, so the label is measured with the caption, font and angle already applied.
void Label3DView::apply(const std::string& path) {
  ControlView::apply(path);
  const TControl& m = *model();
  if (touches(path, "Caption")) label_->setCaption(fromCp1252(m.text("Caption")));
  if (touches(path, "TextStyle")) label_->setTextStyle(ordinalOf(m, "TextStyle"));
  if (touches(path, "Shift")) label_->setShift(ordinalOf(m, "Shift"));
  if (touches(path, "Escapement")) label_->setEscapement(ordinalOf(m, "Escapement"));
  if (touches(path, "LabelStyle")) label_->setLabelStyle(ordinalOf(m, "LabelStyle"));
  if (touches(path, "Address")) label_->setAddress(fromCp1252(m.text("Address")));
  if (touches(path, "EllipsesStyle")) label_->setEllipsesStyle(ordinalOf(m, "EllipsesStyle"));
  if (touches(path, "Border")) label_->setBorder(m.boolean("Border"));
  if (touches(path, "BorderType")) label_->setBorderType(ordinalOf(m, "BorderType"));
  // The colour is handed to toQColor as the full ordinal, not through ordinalOf's int cut.
  if (touches(path, "BorderColor")) label_->setBorderColor(toQColor(m.ordinal("BorderColor")));
  if (touches(path, "BorderWidth")) label_->setBorderWidth(ordinalOf(m, "BorderWidth"));
  if (touches(path, "BorderPenStyle")) label_->setBorderPenStyle(ordinalOf(m, "BorderPenStyle"));
  if (touches(path, "Alignment")) label_->setAlignment(ordinalOf(m, "Alignment"));
  if (touches(path, "Layout")) label_->setTextLayout(ordinalOf(m, "Layout"));
  if (touches(path, "WordWrap")) label_->setWordWrap(m.boolean("WordWrap"));
  if (touches(path, "ShowAccelChar")) label_->setShowAccelChar(m.boolean("ShowAccelChar"));
  if (touches(path, "Transparent")) label_->setTransparent(m.boolean("Transparent"));
  // A change of ParentColor also reloads Color, because the widget only knows the resulting
  // colour.
  if (touches(path, "Color") || touches(path, "ParentColor")) label_->setColor(toQColor(m.ordinal("Color")));
  // The font and its colour come from the Font sub-object; the colour is a separate setter because
  // TLabel3D paints with its own font colour.
  if (touches(path, "Font") || touches(path, "ParentFont")) {
    label_->setFont(toQFont(m.sub("Font")));
    label_->setFontColor(toQColor(m.sub("Font").ordinal("Color")));
  }
  // Last: the size follows the caption, the font and the angle.
  label_->setAutoSize(m.boolean("AutoSize"));
}

GradientFillView::GradientFillView(TControl& model, QWidget* parent)
    : ControlView(model, new TGradientFill(parent)), fill_(static_cast<TGradientFill*>(widget())) {
  applyAll();
}

void GradientFillView::apply(const std::string& path) {
  ControlView::apply(path);
  const TControl& m = *model();
  if (touches(path, "BeginColor")) fill_->setBeginColor(toQColor(m.ordinal("BeginColor")));
  if (touches(path, "EndColor")) fill_->setEndColor(toQColor(m.ordinal("EndColor")));
  if (touches(path, "FillDirection")) fill_->setFillDirection(ordinalOf(m, "FillDirection"));
  if (touches(path, "NumberOfColors")) fill_->setNumberOfColors(ordinalOf(m, "NumberOfColors"));
  // Unlike the label, the fill's AutoSize is only pushed when touched, and the widget stores it
  // without resizing.
  if (touches(path, "AutoSize")) fill_->setAutoSize(m.boolean("AutoSize"));
}

void registerMakerViews() {
  addViewMaker("TLabel3D", make<Label3DView>);
  addViewMaker("TGradientFill", make<GradientFillView>);
}

}  // namespace vn
