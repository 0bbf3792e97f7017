/*
 * Binds one control model to one Qt widget. The constructor registers the view as the model's
 * observer, and each change notice is applied to the widget under an Updating guard. writeBack
 * sends user edits the other way unless that guard is up, the model is gone, or the view is
 * designing. The widget is held through a QPointer, so a widget deleted elsewhere reads as null.
 * Both the destructor and componentDestroying delete the widget.
 */
#include "platform/views/ControlView.h"

#include "platform/classes/TextCompare.h"
#include "platform/views/ColorMap.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/FontMap.h"

namespace vn {

ControlView::ControlView(TControl& model, QWidget* widget) : model_(&model), widget_(widget) {
  widget_->setObjectName(fromCp1252(model.Name()));
  model_->addObserver(*this);
}

ControlView::~ControlView() {
  if (model_) model_->removeObserver(*this);
  delete widget_.data();
}

// While designing, every widget stays visible whatever Visible says, so controls that are hidden
// when testing can still be seen and placed.
void ControlView::setDesigning(bool on) {
  designing_ = on;
  if (widget_ && has("Visible")) widget_->setVisible(on || model_->boolean("Visible"));
}

// Matches whole property names only, using sameText. For the name "Font", "Font.Color" matches
// through its prefix before the dot. "FontSize" does not match, since the character after the
// prefix is not a dot and the whole string differs.
bool ControlView::touches(const std::string& path, std::string_view name) {
  if (path.empty()) return true;
  if (path.size() > name.size() && path[name.size()] == '.')
    return sameText(std::string_view(path).substr(0, name.size()), name);
  return sameText(path, name);
}

bool ControlView::has(std::string_view name) const { return model_ && model_->classInfo().findProperty(name); }

// An exception from assign goes to the error display and suppresses userChanged. Listeners
// therefore hear only of values the model accepted.
void ControlView::writeBack(std::string_view name, PropertyValue value) {
  if (updating() || !model_ || designing_) return;
  try {
    model_->assign(name, std::move(value));
  } catch (const std::exception& e) {
    showError(e.what());
    return;
  }
  emit userChanged(this);
}

void ControlView::apply(const std::string& path) {
  if (!widget_) return;
  if (touches(path, "Left") || touches(path, "Top") || touches(path, "Width") || touches(path, "Height"))
    widget_->setGeometry(static_cast<int>(model_->Left()), static_cast<int>(model_->Top()),
                         static_cast<int>(model_->Width()), static_cast<int>(model_->Height()));
  if (touches(path, "Enabled") && has("Enabled")) widget_->setEnabled(model_->boolean("Enabled"));
  if (touches(path, "Visible") && has("Visible")) widget_->setVisible(designing_ || model_->boolean("Visible"));
  if ((touches(path, "Hint") && has("Hint")) || (touches(path, "ShowHint") && has("ShowHint"))) {
    // Without a ShowHint property the hint is always shown. With ShowHint false the tooltip is
    // cleared.
    bool show = !has("ShowHint") || model_->boolean("ShowHint");
    widget_->setToolTip(show ? fromCp1252(model_->text("Hint")) : QString());
  }
  if (touches(path, "Color") || touches(path, "Font") || touches(path, "ParentColor") || touches(path, "ParentFont"))
    applyColorsAndFont();
  if (touches(path, "Name")) widget_->setObjectName(fromCp1252(model_->Name()));
}

// Color goes to the role the subclass names. The Window role also needs autofill, or Qt leaves the
// widget's background unpainted. A valid font colour is set on all three text roles, so whichever
// one the widget draws with uses it.
void ControlView::applyColorsAndFont() {
  QPalette pal = widget_->palette();
  if (has("Color")) {
    QColor color = toQColor(model_->ordinal("Color"));
    if (color.isValid()) {
      pal.setColor(colorRole(), color);
      if (colorRole() == QPalette::Window) widget_->setAutoFillBackground(true);
    }
  }
  if (has("Font")) {
    const TPersistent& font = model_->sub("Font");
    widget_->setFont(toQFont(font));
    QColor text = toQColor(font.ordinal("Color"));
    if (text.isValid())
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, text);
  }
  widget_->setPalette(pal);
}

void ControlView::componentChanged(TComponent&, const std::string& path) {
  Updating guard(*this);
  apply(path);
}

// model_ is cleared so the destructor skips removeObserver on a model that is going away. Deleting
// the widget also empties the QPointer.
void ControlView::componentDestroying(TComponent&) {
  model_ = nullptr;
  delete widget_.data();
  emit modelDestroyed(this);
}

}  // namespace vn
