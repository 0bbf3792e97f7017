#pragma once

#include <string>
#include <string_view>

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "platform/classes/TControl.h"

namespace vn {

// The Qt widget that shows one control model. It follows the model's change
// notices at once; in test mode it writes what the user changed (text typed,
// box ticked, item chosen) back into the model. A view does not outlive its
// model's notice of destruction: it then drops its widget and tells its owner.
class ControlView : public QObject, protected ComponentObserver {
  Q_OBJECT
 public:
  ControlView(TControl& model, QWidget* widget);
  ~ControlView() override;

  TControl* model() const { return model_; }
  QWidget* widget() const { return widget_; }
  // Where the views of child controls are placed.
  virtual QWidget* containerWidget() const { return widget_; }

  // Shows every property; the constructor of a subclass calls it last.
  void applyAll() {
    Updating guard(*this);
    apply(std::string());
  }
  bool designing() const { return designing_; }
  virtual void setDesigning(bool on);

 signals:
  // The user changed the model through the widget (test mode).
  void userChanged(vn::ControlView* view);
  void modelDestroyed(vn::ControlView* view);

 protected:
  // Shows the property at this path ("Caption", "Font.Color"); "" means all.
  virtual void apply(const std::string& path);
  // True when the path touches the named property (or is "" for all).
  static bool touches(const std::string& path, std::string_view name);
  bool has(std::string_view name) const;

  // Writes a value the user entered; ignored while the view itself updates the
  // widget from the model, so a model change never echoes back.
  void writeBack(std::string_view name, PropertyValue value);
  bool updating() const { return updating_ > 0; }

  struct Updating {
    explicit Updating(ControlView& v) : view(v) { ++view.updating_; }
    ~Updating() { --view.updating_; }
    ControlView& view;
  };

  // The palette role the model's Color paints, and whether the widget must fill
  // its background for it.
  virtual QPalette::ColorRole colorRole() const { return QPalette::Window; }

 private:
  void componentChanged(TComponent& component, const std::string& path) override;
  void componentDestroying(TComponent& component) override;
  void applyColorsAndFont();

  TControl* model_;
  QPointer<QWidget> widget_;
  int updating_ = 0;
  bool designing_ = false;
};

}  // namespace vn
