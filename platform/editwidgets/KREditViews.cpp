/*
 * Binds model controls (TControl) to the edit widgets. Each view constructor creates its widget,
 * connects the widget's user-edit signals to writeBack of the matching property, and ends with
 * applyAll. apply(path) then pushes the properties that the path touches into the widget.
 * applyDecoration handles the decoration properties shared by all views: requires-expressions
 * choose which setters the widget has, and has() checks which properties the model's class
 * declares. registerEditViews maps each class name to a maker of its view.
 */
#include "platform/editwidgets/KREditViews.h"

#include <cmath>

#include "platform/editwidgets/KRButtonEditWidget.h"
#include "platform/editwidgets/KRColorEditWidget.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/stdctrls/StdEnumTypes.h"
#include "platform/views/ViewFactory.h"

namespace vn {

namespace {

// The decoration's properties, shown by an edit widget or a combo edit widget.
template <typename Widget, typename Touched>
void applyDecoration(TControl& m, Widget& edit, Touched touched) {
  EditDecoration& deco = edit.decoration();
  auto color = [&](const char* name) { return static_cast<std::int32_t>(m.ordinal(name)); };
  auto has = [&](const char* name) { return m.classInfo().findProperty(name) != nullptr; };
  if (touched("Alignment")) edit.setTextAlignment(static_cast<int>(m.ordinal("Alignment")));
  // These setters are compiled only for widgets that have them, and they are applied only when the
  // model's class has the property.
  if constexpr (requires { edit.setItemHeight(0); })
    if (has("ItemHeight") && touched("ItemHeight")) edit.setItemHeight(static_cast<int>(m.ordinal("ItemHeight")));
  if constexpr (requires { edit.setAutoSelect(true); })
    if (has("AutoSelect") && touched("AutoSelect")) edit.setAutoSelect(m.boolean("AutoSelect"));
  // The parent's colour is set before Color, so it is already in place when the control's colour
  // is passed on. If the parent has no Color property, the edit keeps the parent colour it had.
  if (touched("Color") || touched("ParentColor")) {
    if (TControl* parent = m.Parent(); parent && parent->classInfo().findProperty("Color"))
      edit.setParentColorCode(static_cast<std::int32_t>(parent->ordinal("Color")));
    edit.setControlColor(color("Color"));
  }
  if constexpr (requires { edit.setEditStyle(TEditStyle{}); })
    if (has("EditStyle") && touched("EditStyle")) edit.setEditStyle(static_cast<TEditStyle>(m.ordinal("EditStyle")));
  if (touched("LineStyle")) deco.SetLineStyle(static_cast<TBevelStyle>(m.ordinal("LineStyle")));
  if (touched("FocusedColor")) deco.SetFocusedColor(color("FocusedColor"));
  if (has("Required")) {
    if (touched("RequiredColor")) deco.SetRequiredColor(color("RequiredColor"));
    if (touched("Required")) deco.SetRequired(m.boolean("Required"));
  }
  if (has("FirstCharUpperCase") && touched("FirstCharUpperCase"))
    deco.SetFirstCharUpperCase(m.boolean("FirstCharUpperCase"));
  if (touched("Keys")) {
    SetValue keys = m.set("Keys");
    // Only Return and Escape are carried over from the model's set into the decoration's flag
    // bits; any other member is ignored.
    deco.SetKeys((keys.contains(ordinals::ksReturn) ? ksReturn : 0u) |
                 (keys.contains(ordinals::ksEscape) ? ksEscape : 0u));
  }
}

}  // namespace

// Only this outermost constructor calls applyAll. Views that pass in their own widget call
// applyAll themselves, after their own members are set, so that their override of apply runs.
KREditView::KREditView(TControl& model, QWidget* parent) : KREditView(model, new KREditWidget(parent)) { applyAll(); }

KREditView::KREditView(TControl& model, KREditWidget* edit) : ControlView(model, edit), edit_(edit) {
  // textEdited is emitted only for the user's edits, never for setText, so values applied from the
  // model are not written back.
  if (has("Text"))
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { writeBack("Text", toCp1252(text)); });
}

void KREditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  if (has("Text") && touches(path, "Text")) {
    QString text = fromCp1252(m.text("Text"));
    // The text is replaced only when it differs, so echoing the user's own text back leaves the
    // cursor alone.
    if (edit_->QLineEdit::text() != text) edit_->setText(text);
  }
  if (touches(path, "ReadOnly")) edit_->setReadOnly(m.boolean("ReadOnly"));
  if (has("MaxLength") && touches(path, "MaxLength")) {
    auto max = m.ordinal("MaxLength");
    // A value of 0 or below means no limit from the model, and the edit's maximum of 32767 is
    // used.
    edit_->setMaxLength(max > 0 ? static_cast<int>(max) : 32767);
  }
  if (has("PasswordChar") && touches(path, "PasswordChar"))
    edit_->setEchoMode(m.ordinal("PasswordChar") ? QLineEdit::Password : QLineEdit::Normal);
  applyDecoration(m, *edit_, [&](std::string_view name) { return touches(path, name); });
}

KRButtonEditView::KRButtonEditView(TControl& model, QWidget* parent)
    : KREditView(model, new KRButtonEditWidget(parent)), edit_(static_cast<KRButtonEditWidget*>(widget())) {
  applyAll();
}

void KRButtonEditView::apply(const std::string& path) {
  KREditView::apply(path);
  TControl& m = *model();
  if (touches(path, "GlyphStyle1")) edit_->setGlyphStyle(1, static_cast<int>(m.ordinal("GlyphStyle1")));
  if (touches(path, "GlyphStyle2")) edit_->setGlyphStyle(2, static_cast<int>(m.ordinal("GlyphStyle2")));
  if (touches(path, "SecondButton")) edit_->setSecondButton(m.boolean("SecondButton"));
}

KRNumEditView::KRNumEditView(TControl& model, QWidget* parent)
    : KREditView(model, new KRNumEditWidget(parent)), edit_(static_cast<KRNumEditWidget*>(widget())) {
  connect(edit_, &KRNumEditWidget::valueEdited, this, [this] { writeBack("Value", edit_->core().Value()); });
  applyAll();
}

void KRNumEditView::apply(const std::string& path) {
  KREditView::apply(path);
  TControl& m = *model();
  NumEditCore& core = edit_->core();
  auto n = [&](const char* name) { return m.number(name); };
  if (touches(path, "Precision")) core.SetPrecision(static_cast<int>(m.ordinal("Precision")));
  if (touches(path, "ValueUnit")) core.SetValueUnit(m.text("ValueUnit"));
  if (touches(path, "MinValue")) core.SetMinValue(n("MinValue"));
  if (touches(path, "MaxValue")) core.SetMaxValue(n("MaxValue"));
  if (touches(path, "CheckMinValue")) core.SetCheckMinValue(m.boolean("CheckMinValue"));
  if (touches(path, "CheckMaxValue")) core.SetCheckMaxValue(m.boolean("CheckMaxValue"));
  if (touches(path, "GaugeMinValue") || touches(path, "GaugeMaxValue") || touches(path, "GaugeAroundCenter"))
    core.SetGaugeBounds(n("GaugeMinValue"), n("GaugeMaxValue"), n("GaugeAroundCenter"));
  if (touches(path, "Increment")) core.SetIncrement(n("Increment"));
  if (touches(path, "IncrementGauge")) core.SetIncrementGauge(n("IncrementGauge"));
  if (touches(path, "UpDownAction")) core.SetUpDownAction(static_cast<TUpDownAction>(m.ordinal("UpDownAction")));
  if (touches(path, "GaugeBeginColor") || touches(path, "GaugeEndColor"))
    edit_->setGaugeColors(static_cast<std::int32_t>(m.ordinal("GaugeBeginColor")),
                          static_cast<std::int32_t>(m.ordinal("GaugeEndColor")));
  if (touches(path, "GaugeHeight")) edit_->setGaugeHeight(static_cast<int>(m.ordinal("GaugeHeight")));
  if (touches(path, "TrackBarEnabled")) edit_->setTrackBarEnabled(m.boolean("TrackBarEnabled"));
  if (touches(path, "TrackBarWidth")) edit_->setTrackBarWidth(static_cast<int>(m.ordinal("TrackBarWidth")));
  if (touches(path, "TrackBarOrientation")) edit_->setTrackBarVertical(m.ordinal("TrackBarOrientation") != 0);
  if (touches(path, "EditorEnabled")) edit_->setEditorEnabled(m.boolean("EditorEnabled"));
  // The value is set only when it differs, so the echo of a user edit does not set the core again.
  if (touches(path, "Value") && core.Value() != n("Value")) core.SetValue(n("Value"));
  // A height below the edit's lowest is raised, in the model too once this update is over.
  if (m.Height() < edit_->minHeight() &&
      (touches(path, "Height") || touches(path, "GaugeHeight") || touches(path, "Font")))
    QMetaObject::invokeMethod(
        this, [this] { writeBack("Height", std::int64_t{edit_->minHeight()}); }, Qt::QueuedConnection);
}

KRComboEditView::KRComboEditView(TControl& model, QWidget* parent)
    : ControlView(model, new KRComboEditWidget(parent)), edit_(static_cast<KRComboEditWidget*>(widget())) {
  connect(edit_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // editTextChanged also fires for the view's own changes, so writing back is skipped during
    // updates and when the model already has the text.
    if (!updating() && this->model()->text("Text") != toCp1252(text)) writeBack("Text", toCp1252(text));
  });
  connect(edit_, &QComboBox::activated, this, [this](int index) {
    writeBack("ItemIndex", std::int64_t{index});
    // A list-only combo has no edit text signal, so the chosen item's text is written as Text
    // here.
    if (!edit_->isEditable()) writeBack("Text", toCp1252(edit_->itemText(index)));
  });
  applyAll();
}

void KRComboEditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  // The drop-down list and the owner-drawn styles have no text part to type into.
  if (touches(path, "Style")) {
    auto style = m.ordinal("Style");
    // csDropDownList is neither editable nor owner-drawn. setTextEditable creates a new line edit,
    // which is why MaxLength is applied again below.
    edit_->setTextEditable(style == ordinals::csDropDown || style == ordinals::csSimple);
    edit_->setOwnerDrawn(style == ordinals::csOwnerDrawFixed || style == ordinals::csOwnerDrawVariable);
  }
  if (touches(path, "Items") || touches(path, "Sorted")) {
    QStringList items;
    for (const std::string& item : m.lines("Items")) items << fromCp1252(item);
    // Only the shown list is sorted; ItemIndex counts in that sorted list.
    if (m.boolean("Sorted")) items.sort(Qt::CaseInsensitive);
    edit_->clear();
    edit_->addItems(items);
  }
  bool list = touches(path, "Items") || touches(path, "Sorted") || touches(path, "ItemIndex") || touches(path, "Style");
  // Filling the list clears the current index, so ItemIndex is set again after every change to the
  // items.
  if (list) edit_->setCurrentIndex(static_cast<int>(m.ordinal("ItemIndex")));
  // Text is applied after the index, so in an editable combo it wins over the chosen item's text.
  if ((touches(path, "Items") || touches(path, "Text") || touches(path, "Style")) && edit_->isEditable()) {
    QString text = fromCp1252(m.text("Text"));
    if (edit_->currentText() != text) edit_->setEditText(text);
  }
  // A list to pick from shows the item the program names by Text (an index set
  // with it wins), or nothing when no item has that text; the model follows.
  if (!edit_->isEditable() && (path == "Text" || (list && edit_->currentIndex() < 0 && !m.text("Text").empty()))) {
    edit_->selectText(fromCp1252(m.text("Text")));
    // The model is corrected only after this apply finishes, and only for values that differ.
    QMetaObject::invokeMethod(
        this,
        [this] {
          std::int64_t index = edit_->currentIndex();
          std::string text = toCp1252(edit_->currentText());
          if (model()->ordinal("ItemIndex") != index) writeBack("ItemIndex", index);
          if (model()->text("Text") != text) writeBack("Text", text);
        },
        Qt::QueuedConnection);
  }
  if (touches(path, "DropDownCount")) edit_->setMaxVisibleItems(static_cast<int>(m.ordinal("DropDownCount")));
  if ((touches(path, "MaxLength") || touches(path, "Style")) && edit_->lineEdit()) {
    auto max = m.ordinal("MaxLength");
    // This is the same no-limit rule as in KREditView, and it is applied only when there is a text
    // part.
    edit_->lineEdit()->setMaxLength(max > 0 ? static_cast<int>(max) : 32767);
  }
  applyDecoration(m, *edit_, [&](std::string_view name) { return touches(path, name); });
}

KRFontEditView::KRFontEditView(TControl& model, QWidget* parent)
    : ControlView(model, new KRFontEditWidget(parent)), edit_(static_cast<KRFontEditWidget*>(widget())) {
  connect(edit_, &KRFontEditWidget::fontChosen, this,
          [this](const QString& name) { writeBack("FontName", toCp1252(name)); });
  applyAll();
}

void KRFontEditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  if (touches(path, "FontName")) edit_->setFontName(fromCp1252(m.text("FontName")));
  if (touches(path, "PreviewText")) edit_->setPreviewText(fromCp1252(m.text("PreviewText")));
  // Width and height are always passed together, read fresh from the model.
  if (touches(path, "PopUpWidth") || touches(path, "PopUpHeight"))
    edit_->setPopUpSize(static_cast<int>(m.ordinal("PopUpWidth")), static_cast<int>(m.ordinal("PopUpHeight")));
  if (touches(path, "MoveUsedToTop")) edit_->list().SetMoveUsedToTop(m.boolean("MoveUsedToTop"));
  if (touches(path, "DropDownCount")) edit_->setMaxVisibleItems(static_cast<int>(m.ordinal("DropDownCount")));
  applyDecoration(m, *edit_, [&](std::string_view name) { return touches(path, name); });
}

KRDateTimeEditView::KRDateTimeEditView(TControl& model, QWidget* parent)
    : ControlView(model, new KRDateTimeEditWidget(parent)), edit_(static_cast<KRDateTimeEditWidget*>(widget())) {
  // Only what the edit shows is the user's: a date edit keeps the model's time.
  connect(edit_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& at) {
    QDateTimeEdit::Sections shown = edit_->displayedSections();
    // For example, 2.75 days writes Date 2 and Time 0.75. A time-only edit writes only Time, so
    // the model's Date is kept.
    if (shown & QDateTimeEdit::DateSections_Mask) writeBack("Date", std::floor(KRDateTimeEditWidget::toDays(at)));
    if (shown & QDateTimeEdit::TimeSections_Mask) writeBack("Time", at.time().msecsSinceStartOfDay() / 86400000.0);
  });
  connect(edit_, &KRDateTimeEditWidget::checkedEdited, this, [this](bool on) { writeBack("Checked", on); });
  applyAll();
}

void KRDateTimeEditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  auto ord = [&](const char* name) { return static_cast<int>(m.ordinal(name)); };
  if (touches(path, "Kind")) edit_->setKind(ord("Kind"));
  if (touches(path, "DateFormat")) edit_->setDateFormat(ord("DateFormat"));
  if (touches(path, "Format")) edit_->setPickerFormat(fromCp1252(m.text("Format")));
  if (touches(path, "DateMode")) edit_->setDateMode(ord("DateMode"));
  if (touches(path, "CalAlignment")) edit_->setCalAlignment(ord("CalAlignment"));
  if (touches(path, "CalColors")) {
    TPersistent& colors = m.sub("CalColors");
    KRDateTimeEditWidget::CalColors shown{};
    const char* names[] = {"BackColor",      "TextColor",      "TitleBackColor",
                           "TitleTextColor", "MonthBackColor", "TrailingTextColor"};
    // The property names follow the order of the CalColors array.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = static_cast<std::int32_t>(colors.ordinal(names[i]));
    edit_->setCalColors(shown);
  }
  if (touches(path, "MinDate") || touches(path, "MaxDate"))
    edit_->setDateLimits(m.number("MinDate"), m.number("MaxDate"));
  // A date of 0 is one never set: the edit keeps today.
  if ((touches(path, "Date") || touches(path, "Time")) && m.number("Date") != 0)
    edit_->setDateTime(KRDateTimeEditWidget::fromDays(m.number("Date") + m.number("Time")));
  // The check box is shown before Checked is applied, so setChecked acts on the visible box.
  if (touches(path, "ShowCheckbox")) edit_->setShowCheckbox(m.boolean("ShowCheckbox"));
  if (touches(path, "Checked")) edit_->setChecked(m.boolean("Checked"));
  if (touches(path, "ParseInput")) edit_->setParseInput(m.boolean("ParseInput"));
  applyDecoration(m, *edit_, [&](std::string_view name) { return touches(path, name); });
}

KRColorEditView::KRColorEditView(TControl& model, QWidget* parent)
    : ControlView(model, new KRColorEditWidget(parent)), edit_(static_cast<KRColorEditWidget*>(widget())) {
  connect(edit_, &KRColorEditWidget::selectionEdited, this,
          [this] { writeBack("Selection", std::int64_t{edit_->list().Selection()}); });
  applyAll();
}

void KRColorEditView::apply(const std::string& path) {
  ControlView::apply(path);
  TControl& m = *model();
  ColorEditList& list = edit_->list();
  if (touches(path, "CustomColors")) list.SetCustomColors(m.boolean("CustomColors"));
  if (touches(path, "ColorDialog")) list.SetColorDialog(m.boolean("ColorDialog"));
  if (touches(path, "ColorText")) list.SetColorText(static_cast<TColorText>(m.ordinal("ColorText")));
  if (touches(path, "DropDownCount")) edit_->setMaxVisibleItems(static_cast<int>(m.ordinal("DropDownCount")));
  // The selection is applied again after CustomColors, which was set on the same list first.
  if (touches(path, "Selection") || touches(path, "CustomColors"))
    list.SetSelection(static_cast<std::int32_t>(m.ordinal("Selection")));
  // This runs on every apply, whatever the path, so every change made through list() reaches the
  // shown list.
  edit_->showList();
  applyDecoration(m, *edit_, [&](std::string_view name) { return touches(path, name); });
}

namespace {
// Adapts each view's constructor to the common maker signature.
template <typename View>
std::unique_ptr<ControlView> make(TControl& model, QWidget* parent) {
  return std::make_unique<View>(model, parent);
}
}  // namespace

// Each class name gets the maker for its view; these are the names in the model that produce these
// views.
void registerEditViews() {
  addViewMaker("TKREdit", make<KREditView>);
  addViewMaker("TKRButtonEdit", make<KRButtonEditView>);
  addViewMaker("TKRNumEdit", make<KRNumEditView>);
  addViewMaker("TKRColorEdit", make<KRColorEditView>);
  addViewMaker("TKRComboEdit", make<KRComboEditView>);
  addViewMaker("TKRFontEdit", make<KRFontEditView>);
  addViewMaker("TKRDateTimeEdit", make<KRDateTimeEditView>);
}

}  // namespace vn
