#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/classes/TControl.h"

namespace vn {

class ControlView;

// To be called before the QApplication exists. Before Qt moves an opaque widget
// by scrolling its pixels it checks every sibling above it for overlap; a design
// form moving a thousand controls at once would pay that check a million times,
// and it repaints what moved anyway.
void preferRepaintingMovedControls();

// The design form: a window of its own that stays above its owner window and
// shows a form model with a view for every control on it.
//
// In design mode the controls do not react to the user: an application-wide
// event filter takes the input meant for any widget of this window and hands it
// to the design input (the design surface). In test mode the form is a live
// dialog and the views write what the user changes back into the models.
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
  // Brings the views in line with the controls on the form after controls came
  // onto it or went off it: views of controls no longer on the form go, the
  // missing ones are made.
  void syncViews();

  bool designing() const { return designing_; }
  void setDesigning(bool on);

  // Gets every input event meant for a widget of this window while designing;
  // the event is swallowed whatever it answers.
  using DesignInput = std::function<void(QWidget* target, QEvent* event)>;
  void setDesignInput(DesignInput input) { designInput_ = std::move(input); }

  // The dotted grid painted on the form's own area while designing.
  void setGrid(bool visible, int stepX, int stepY, QColor color);

  // The control whose widget is this one or holds it (the form for the form's
  // own area); nullptr for a widget of another window.
  TControl* controlOfWidget(QWidget* widget) const;
  // The widget of the control (the form window for the form).
  QWidget* widgetOf(const TControl& control) const;
  // The control's rectangle in form coordinates.
  QRect formRect(const TControl& control) const;

 signals:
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

  TControl* form_;
  std::unordered_map<const TControl*, std::unique_ptr<ControlView>> views_;
  std::unordered_map<const QWidget*, TControl*> controlOfWidget_;
  // Where each view is filed above, so that dropping one costs no search (its
  // model and widget may be gone by then).
  struct ViewKeys {
    const TControl* control;
    const QWidget* widget;
  };
  std::unordered_map<const ControlView*, ViewKeys> keysOfView_;
  DesignInput designInput_;
  bool designing_ = false;
  bool gridVisible_ = true;
  int gridStepX_ = 10;
  int gridStepY_ = 10;
  QColor gridColor_ = Qt::black;
  int updating_ = 0;
};

}  // namespace vn
