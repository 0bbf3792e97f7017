#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "platform/classes/TControl.h"

namespace vn {

class ControlView;
class SelectionOverlay;

// The design form: a window of its own that stays above its owner window and
// shows a form model with a view for every control on it.
//
// In design mode the controls do not react to the user: an application-wide
// event filter swallows the input meant for any widget of this window, and a
// left press selects the control under it (or asks the inserter first, which
// may place a new control there). In test mode the form is a live dialog and
// the views write what the user changes back into the models.
//
// The user cannot close the window; moving it and changing its size are
// written to the form's Left, Top, ClientWidth and ClientHeight.
class FormView : public QWidget, private ComponentObserver {
  Q_OBJECT
 public:
  FormView(TControl& form, QWidget* owner);
  ~FormView() override;

  TControl* form() const { return form_; }
  ControlView* viewOf(const TControl& control) const;
  std::size_t viewCount() const { return views_.size(); }

  // Makes the views of a control placed on the form and of all controls in it.
  ControlView* addControlView(TControl& control);

  bool designing() const { return designing_; }
  // Entering design mode selects the form; leaving it clears the selection.
  void setDesigning(bool on);

  const std::vector<TControl*>& selection() const { return selection_; }
  void setSelection(std::vector<TControl*> controls);
  void select(TControl* control);  // only this one; nullptr selects nothing
  void selectNone() { select(nullptr); }
  // The form and every control on it, at every depth.
  void selectAll();

  // Asked on a left press in design mode with the container under the press and
  // the point in its coordinates; true when it placed a control there.
  using Inserter = std::function<bool(TControl& container, QPoint at)>;
  void setInserter(Inserter inserter) { inserter_ = std::move(inserter); }

  // The control whose widget is at this point of the form (the form itself when
  // no control is there).
  TControl* controlAt(QPoint formPoint) const;

 signals:
  void selectionChanged();
  // The user changed the design through the form (test mode input, new size).
  void userChanged();
  void activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void componentChanged(TComponent& component, const std::string& path) override;
  void componentDestroying(TComponent& component) override;
  void applyForm(const std::string& path);
  void buildChildren(TControl& parent);
  void dropView(ControlView* view);
  TControl* controlOfWidget(QWidget* widget) const;
  bool handleDesignPress(QWidget* target, QPoint globalPos);

  TControl* form_;
  std::unordered_map<const TControl*, std::unique_ptr<ControlView>> views_;
  std::unordered_map<const QWidget*, TControl*> controlOfWidget_;
  std::vector<TControl*> selection_;
  SelectionOverlay* overlay_;
  Inserter inserter_;
  bool designing_ = false;
  int updating_ = 0;
};

}  // namespace vn
