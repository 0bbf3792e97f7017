/*
 * Keeps Qt push buttons, check boxes and radio buttons in step with a TControl model. Each
 * constructor builds its widget, hands it to ControlView and keeps a typed pointer to it. Check
 * and radio boxes also connect their change signal to writeBack. applyAll then loads every
 * property, and apply copies only the properties the given path touches, after the common ones of
 * ControlView.
 */
#include "platform/views/ButtonViews.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qttext/QtCp1252.h"

namespace vn {

namespace {
// Ordinals of TCheckBoxState.
constexpr int cbUnchecked = 0, cbChecked = 1, cbGrayed = 2;
// Ordinal of TLeftRight's taLeftJustify: the caption stands left of the box.
constexpr int taLeftJustify = 0;

// Left-justified means the caption stands left of the box, which a right-to-left layout direction
// draws.
void applyCaptionSide(QAbstractButton* button, const TControl& model) {
  button->setLayoutDirection(model.ordinal("Alignment") == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
}  // namespace

ButtonView::ButtonView(TControl& control, QWidget* parent)
    : ControlView(control, new QPushButton(parent)), button_(static_cast<QPushButton*>(widget())) {
  applyAll();
}

void ButtonView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Caption")) button_->setText(fromCp1252(model()->text("Caption")));
  if (touches(path, "Default")) button_->setDefault(model()->boolean("Default"));
}

CheckBoxView::CheckBoxView(TControl& control, QWidget* parent)
    : ControlView(control, new QCheckBox(parent)), box_(static_cast<QCheckBox*>(widget())) {
  connect(box_, &QCheckBox::stateChanged, this, [this](int state) {
    int ordinal = state == Qt::Checked ? cbChecked : state == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
    // The comparison keeps a change that apply itself made, such as the setCheckState below, from
    // being written back again.
    if (model() && model()->ordinal("State") != ordinal) writeBack("State", std::int64_t{ordinal});
  });
  applyAll();
}

void CheckBoxView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Caption")) box_->setText(fromCp1252(model()->text("Caption")));
  if (touches(path, "Alignment")) applyCaptionSide(box_, *model());
  if (touches(path, "AllowGrayed") || touches(path, "State") || touches(path, "Checked")) {
    std::int64_t state = model()->ordinal("State");
    // A grayed State turns tristate on even without AllowGrayed, so that it can be shown: State 2
    // then gives PartiallyChecked.
    box_->setTristate(model()->boolean("AllowGrayed") || state == cbGrayed);
    box_->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  }
}

RadioButtonView::RadioButtonView(TControl& control, QWidget* parent)
    : ControlView(control, new QRadioButton(parent)), radio_(static_cast<QRadioButton*>(widget())) {
  connect(radio_, &QRadioButton::toggled, this, [this](bool on) {
    if (model() && model()->boolean("Checked") != on) writeBack("Checked", on);
  });
  applyAll();
}

void RadioButtonView::apply(const std::string& path) {
  ControlView::apply(path);
  if (touches(path, "Caption")) radio_->setText(fromCp1252(model()->text("Caption")));
  if (touches(path, "Alignment")) applyCaptionSide(radio_, *model());
  if (touches(path, "Checked")) {
    // Several buttons may be checked in a file; only exclusive groups would undo that.
    radio_->setAutoExclusive(false);
    radio_->setChecked(model()->boolean("Checked"));
    radio_->setAutoExclusive(true);
  }
}

}  // namespace vn
