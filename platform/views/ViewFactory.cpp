/*
 * Chooses and builds the view for a control model. A name-to-maker table lists the built-in
 * control classes, and addViewMaker adds or replaces entries. makeControlView walks the model's
 * class chain from the class itself upward, so a class without its own entry gets the view of its
 * nearest listed ancestor. When no ancestor is listed, it falls back to a bordered frame.
 */
#include "platform/views/ViewFactory.h"

#include <QFrame>
#include <map>
#include <string>

#include "platform/views/ButtonViews.h"
#include "platform/views/ComCtrlViews.h"
#include "platform/views/ContainerViews.h"
#include "platform/views/EditViews.h"
#include "platform/views/GraphicViews.h"
#include "platform/views/ListViews.h"
#include "platform/views/MultiEditView.h"

namespace vn {

namespace {

class FrameView : public ControlView {
 public:
  FrameView(TControl& control, QWidget* parent) : ControlView(control, new QFrame(parent)) {
    static_cast<QFrame*>(widget())->setFrameShape(QFrame::StyledPanel);
    applyAll();
  }
};

template <typename View>
std::unique_ptr<ControlView> make(TControl& model, QWidget* parent) {
  return std::make_unique<View>(model, parent);
}

std::unique_ptr<ControlView> makeListBox(TControl& model, QWidget* parent) {
  return std::make_unique<ListBoxView>(model, parent, false);
}

std::unique_ptr<ControlView> makeCheckListBox(TControl& model, QWidget* parent) {
  return std::make_unique<ListBoxView>(model, parent, true);
}

// A function-local static, so the table is built on first use, even when addViewMaker runs before
// anything else in this file.
std::map<std::string, ViewMaker>& makers() {
  static std::map<std::string, ViewMaker> table = {
      {"TLabel", make<LabelView>},
      {"TEdit", make<LineEditView>},
      {"TMultiEdit", make<MultiEditView>},
      {"TMemo", make<MemoView>},
      {"TButton", make<ButtonView>},
      {"TCheckBox", make<CheckBoxView>},
      {"TRadioButton", make<RadioButtonView>},
      {"TListBox", makeListBox},
      {"TComboBox", make<ComboBoxView>},
      {"TGroupBox", make<GroupBoxView>},
      {"TRadioGroup", make<RadioGroupView>},
      {"TPanel", make<PanelView>},
      {"TMaskEdit", make<LineEditView>},
      {"TStringGrid", make<StringGridView>},
      {"TImage", make<ImageView>},
      {"TCheckListBox", makeCheckListBox},
      {"TTrackBar", make<TrackBarView>},
      {"TProgressBar", make<ProgressBarView>},
  };
  return table;
}

}  // namespace

// A name already in the table is overwritten, so the later registration wins.
void addViewMaker(const std::string& className, ViewMaker maker) { makers()[className] = maker; }

std::unique_ptr<ControlView> makeControlView(TControl& model, QWidget* parent) {
  // Every TComponentControl descendant is shown as the timer placeholder before the table is
  // consulted.
  if (model.classInfo().inheritsFrom("TComponentControl")) return std::make_unique<TimerView>(model, parent);
  // Example: a class derived from TEdit with no entry of its own finds "TEdit" one step up and
  // gets a LineEditView.
  for (const ClassInfo* cls = &model.classInfo(); cls; cls = cls->parent()) {
    auto it = makers().find(cls->name());
    if (it != makers().end()) return it->second(model, parent);
  }
  return std::make_unique<FrameView>(model, parent);
}

}  // namespace vn
