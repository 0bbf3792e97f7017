/*
 * Ties a FormView to the undo history and turns selection, grid, lock and editing requests into
 * history steps. Each editing method opens a group, records or pushes its commands and emits
 * modified inside that group, so the owner's commands join the same step. Undo and redo change the
 * form without the surface, so historyChanged, called through the history listener, resyncs the
 * views, prunes the selection and refreshes the overlay. The selection holds only controls on the
 * current form, and the overlay draws it from the widgets the FormView maps them to.
 */
#include "platform/designsurface/DesignSurface.h"

#include <algorithm>
#include <unordered_set>

#include "platform/classes/TControl.h"
#include "platform/designedit/ComponentReferences.h"
#include "platform/designedit/ControlsCommand.h"
#include "platform/designedit/DesignRules.h"
#include "platform/designedit/PropertyCommand.h"
#include "platform/designedit/UndoStack.h"
#include "platform/designsurface/SurfaceOverlay.h"
#include "platform/views/ControlView.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/FormView.h"

namespace vn {

DesignSurface::DesignSurface(UndoStack& history, QObject* parent) : QObject(parent), history_(history) {
  // The id is kept so the destructor can take the listener off, since the listener captures this.
  listener_ = history_.addListener([this] { historyChanged(); });
}

DesignSurface::~DesignSurface() {
  history_.removeListener(listener_);
  if (form_) form_->setDesignInput(nullptr);
}

void DesignSurface::setDesignControl(FormView* form) {
  // Switching forms while active is refused. The old form loses the input hook, and the selection,
  // locks and drag are reset because they point into the old form.
  if (active_) return;
  if (form_) form_->setDesignInput(nullptr);
  delete overlay_;
  overlay_ = nullptr;
  form_ = form;
  selection_.clear();
  locks_.clear();
  drag_ = Drag::None;
  if (!form_) return;
  // Created hidden; setActive shows it.
  overlay_ = new SurfaceOverlay(form_);
  overlay_->hide();
  form_->setGrid(gridVisible_, gridStepX_, gridStepY_, gridColor_);
  form_->setDesignInput([this](QWidget* target, QEvent* event) { designInput(target, event); });
}

void DesignSurface::setActive(bool on) {
  if (active_ == on || !form_) return;
  active_ = on;
  drag_ = Drag::None;
  if (on) {
    form_->setDesigning(true);
    overlay_->show();
    overlay_->raise();
    select(form_->form());
  } else {
    selectNone();
    overlay_->hide();
    form_->setDesigning(false);
  }
}

bool DesignSurface::onForm(const TControl* control) const {
  if (!form_ || !form_->form() || !control) return false;
  // Only the form itself and the components it owns directly count as on the form.
  return control == form_->form() || control->Owner() == form_->form();
}

std::vector<TControl*> DesignSurface::allControls() const {
  std::vector<TControl*> all;
  if (!form_ || !form_->form()) return all;
  all.push_back(form_->form());
  // Uses an index, not iterators, because push_back grows the vector while it is walked; the
  // result is breadth-first, with the form first.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (TControl* child : all[i]->Children()) all.push_back(child);
  return all;
}

void DesignSurface::setSelection(std::vector<TControl*> controls) {
  // Controls not on the form are dropped without a message.
  std::erase_if(controls, [this](TControl* c) { return !onForm(c); });
  selection_ = std::move(controls);
  updateOverlay();
  emit changeSelection();
}

void DesignSurface::select(TControl* control) {
  setSelection(control ? std::vector<TControl*>{control} : std::vector<TControl*>{});
}

void DesignSurface::selectNone() { setSelection({}); }

void DesignSurface::selectAll() { setSelection(allControls()); }

void DesignSurface::updateOverlay() {
  if (!overlay_ || !form_) return;
  std::vector<QWidget*> widgets;
  widgets.reserve(selection_.size());
  for (TControl* c : selection_)
    if (QWidget* w = form_->widgetOf(*c)) widgets.push_back(w);
  overlay_->setSelected(widgets);
}

QRect DesignSurface::formRectOf(const TControl& control) const {
  if (!form_) return {};
  // The form has no rectangle within itself, so the overlay measures it.
  if (&control == form_->form()) return overlay_->markedRect(form_);
  return form_->formRect(control);
}

QWidget* DesignSurface::containerWidget(TControl& container) const {
  if (&container == form_->form()) return form_;
  ControlView* v = form_->viewOf(container);
  // A container without a view falls back to the form widget.
  return v ? v->containerWidget() : form_.data();
}

void DesignSurface::historyChanged() {
  if (!form_ || !form_->form()) return;
  // Undo and redo put controls onto the form and take them off without the
  // surface: the views and the selection follow here.
  form_->syncViews();
  if (overlay_) overlay_->raise();
  const std::size_t before = selection_.size();
  std::erase_if(selection_, [this](TControl* c) { return !onForm(c); });
  if (selection_.size() != before) {
    // While active, the selection never stays empty after pruning and falls back to the form.
    if (selection_.empty() && active_) selection_.push_back(form_->form());
    emit changeSelection();
  }
  updateOverlay();
}

// While inactive, no control counts as locked.
int DesignSurface::lockFlags(const TControl& control) const { return active_ ? locks_.flags(control) : 0; }

void DesignSurface::setLockFlags(const TControl& control, int flags) {
  locks_.setFlags(control, flags);
  if (overlay_) overlay_->update();
}

void DesignSurface::setGridStepX(int step) {
  gridStepX_ = clampGridStep(step);
  if (form_) form_->setGrid(gridVisible_, gridStepX_, gridStepY_, gridColor_);
}

void DesignSurface::setGridStepY(int step) {
  gridStepY_ = clampGridStep(step);
  if (form_) form_->setGrid(gridVisible_, gridStepX_, gridStepY_, gridColor_);
}

void DesignSurface::setGridVisible(bool on) {
  gridVisible_ = on;
  if (form_) form_->setGrid(gridVisible_, gridStepX_, gridStepY_, gridColor_);
}

void DesignSurface::setGridColor(QColor color) {
  gridColor_ = color;
  if (form_) form_->setGrid(gridVisible_, gridStepX_, gridStepY_, gridColor_);
}

void DesignSurface::commitBounds(std::vector<BoundsCommand::Change> changes, bool report) {
  // Unchanged entries are dropped first; with none left and no report asked for, there is no step
  // and no signal.
  std::erase_if(changes, [](const BoundsCommand::Change& c) { return c.before == c.after; });
  if (changes.empty() && !report) return;
  // The group makes the bounds command, and anything the owner records in reply to modified, one
  // step.
  history_.beginGroup();
  if (!changes.empty()) history_.record(std::make_unique<BoundsCommand>(std::move(changes)));
  emit modified();
  history_.endGroup();
}

void DesignSurface::alignToGrid() {
  if (!active_ || !form_) return;
  std::vector<BoundsCommand::Change> changes;
  for (TControl* c : selection_) {
    if (c == form_->form()) continue;
    Bounds before = boundsOf(*c);
    Bounds after = before;
    after.left = vn::alignToGrid(before.left, gridStepX_);
    after.top = vn::alignToGrid(before.top, gridStepY_);
    // The bounds are applied here, so the command is recorded, not pushed.
    applyBounds(*c, after);
    changes.push_back({c, before, after});
  }
  commitBounds(std::move(changes), true);
}

void DesignSurface::deleteSelection() {
  if (!active_ || !form_) return;
  TControl& form = *form_->form();
  std::vector<TControl*> taken = outermostControls(selection_, form);
  if (taken.empty()) return;
  std::vector<TControl*> selected;
  for (TControl* c : selection_)
    if (c != &form) selected.push_back(c);
  // The lock check covers every selected control, not only the outermost ones, so a locked nested
  // control refuses the whole delete.
  std::vector<TControl*> locked = locks_.lockedBy(selected, lockNoDelete);
  if (!locked.empty()) {
    showError(LockTable::deleteRefusal(locked));
    return;
  }
  history_.beginGroup();
  std::unordered_set<const TComponent*> leaving;
  for (TControl* c : taken)
    for (TControl* inside : controlTree(*c)) leaving.insert(inside);
  std::vector<PropertyCommand::Change> emptied;
  // Only references held by controls that stay are emptied; references among the leaving controls
  // are kept, since those controls come back together on undo.
  for (const TComponent* c : leaving)
    for (const ComponentReference& ref : referencesTo(form, c->Name()))
      if (!leaving.contains(ref.holder)) emptied.push_back({ref.holder, ref.path, ref.named, std::string()});
  // Pushed before the ControlsCommand, so undo restores the controls first and then the references
  // that point at them.
  if (!emptied.empty()) history_.push(std::make_unique<PropertyCommand>(std::move(emptied)));
  for (TControl* c : taken)
    for (TControl* inside : controlTree(*c)) {
      emit notification(inside, Operation::opRemove);
      locks_.forget(*inside);
    }
  // Pushing runs takeOff, and the command holds the controls from then on.
  history_.push(std::make_unique<ControlsCommand>(form, std::move(taken), ControlsCommand::Kind::Removed));
  form_->syncViews();
  select(&form);
  emit modified();
  history_.endGroup();
}

void DesignSurface::placeNew(std::vector<TControl*> controls, bool inserted) {
  TControl& form = *form_->form();
  history_.beginGroup();
  // The controls are already on the form, so the command is recorded, not pushed.
  history_.record(std::make_unique<ControlsCommand>(form, controls, ControlsCommand::Kind::Added));
  form_->syncViews();
  // Raised after syncViews, which may create widgets above the overlay.
  overlay_->raise();
  // Only the top controls are announced, not those inside them.
  for (TControl* c : controls) emit notification(c, Operation::opInsert);
  setSelection(std::move(controls));
  if (inserted) emit controlInserted();
  emit modified();
  history_.endGroup();
}

}  // namespace vn
