#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "platform/designedit/BoundsCommand.h"
#include "platform/designedit/LockTable.h"
#include "platform/views/FormView.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace vn {

class ClassInfo;
class ComponentStreamer;
class SurfaceOverlay;
class TComponent;
class TControl;
class UndoStack;

// The design surface: turns the design form into something the user edits with
// mouse and keyboard. It draws handles and the grid, selects, moves, resizes,
// inserts, deletes, copies and pastes, keeps the lock flags, and tells its
// owner what happened through its signals. Every change it makes is a step on
// the document's history (the owner's commands for the same change join the
// step while the signals run), so undo and redo take back what it did.
class DesignSurface : public QObject {
  Q_OBJECT
 public:
  enum HintKind { htControl = 1, htSize = 2, htMove = 4, htInsert = 8 };
  enum class Operation { opInsert, opRemove };

  explicit DesignSurface(UndoStack& history, QObject* parent = nullptr);
  ~DesignSurface() override;

  // The form being designed; set only while the surface is inactive.
  void setDesignControl(FormView* form);
  FormView* designControl() const { return form_; }

  // Activating puts the form into the design state and selects it;
  // deactivating clears the selection and returns the form to the live state.
  bool active() const { return active_; }
  void setActive(bool on);

  const std::vector<TControl*>& selectedControls() const { return selection_; }
  void setSelection(std::vector<TControl*> controls);
  void select(TControl* control);  // only this one
  void selectNone();
  void selectAll();  // the form and every control on it, at every depth

  void alignToGrid();
  void deleteSelection();
  void copy();
  void cut();
  void paste();
  bool canCopy() const;
  bool canCut() const;
  bool canPaste() const;

  int lockFlags(const TControl& control) const;
  void setLockFlags(const TControl& control, int flags);

  int gridStepX() const { return gridStepX_; }
  int gridStepY() const { return gridStepY_; }
  void setGridStepX(int step);  // kept between 2 and 32
  void setGridStepY(int step);
  bool gridVisible() const { return gridVisible_; }
  void setGridVisible(bool on);
  QColor gridColor() const { return gridColor_; }
  void setGridColor(QColor color);
  bool snapToGrid() const { return snapToGrid_; }
  void setSnapToGrid(bool on) { snapToGrid_ = on; }
  int hints() const { return hints_; }
  void setHints(int kinds) { hints_ = kinds; }

  void setPopupMenu(QMenu* menu) { popup_ = menu; }
  QMenu* popupMenu() const { return popup_; }
  void setClipboardFormat(const QString& name) { clipboardFormat_ = name; }
  QString clipboardFormat() const { return clipboardFormat_; }
  void setStreamer(ComponentStreamer* streamer) { streamer_ = streamer; }

  // The text of the hint window, empty when none shows.
  QString hintText() const { return hintText_; }

 signals:
  // Asked on a left press before inserting: the handler sets the class to insert
  // (left empty, the press selects or moves as usual).
  void controlInserting(const vn::ClassInfo** cls);
  void controlInserted();
  void changeSelection();
  // A control came onto the form or went off it (for a container, each control
  // inside it too on removal).
  void notification(vn::TComponent* component, vn::DesignSurface::Operation operation);
  // The surface changed the design.
  void modified();

 private:
  enum class Drag { None, Move, Resize, Band, Insert };

  void designInput(QWidget* target, QEvent* event);
  void mousePress(QWidget* target, QMouseEvent* event);
  void mouseMove(QWidget* target, QMouseEvent* event);
  void mouseRelease(QMouseEvent* event);
  void keyPress(QKeyEvent* event);
  void showPopup(TControl* control, QPoint globalPos);
  TControl* controlAt(QPoint global) const;
  // The rectangle from the press to this point, in form coordinates.
  QRect bandTo(QPoint global) const;
  void showHint(const QString& text, QPoint globalPos);

  void moveBy(int dx, int dy);
  void resizeBy(int dx, int dy);
  void selectNeighbour(bool forward);
  void selectParent();
  void finishInsert(QRect band);
  // One step: the commands recorded meanwhile, the owner's answer to `modified`.
  // Without a change it reports only when asked (a resize that the control
  // refused still counts as the user's change).
  void commitBounds(std::vector<BoundsCommand::Change> changes, bool report = false);
  // Controls just put on the form: one step with the owner's commands.
  void placeNew(std::vector<TControl*> controls, bool inserted);

  bool onForm(const TControl* control) const;
  std::vector<TControl*> allControls() const;
  void historyChanged();
  void updateOverlay();
  QRect formRectOf(const TControl& control) const;
  QWidget* containerWidget(TControl& container) const;

  UndoStack& history_;
  int listener_ = -1;
  QPointer<FormView> form_;
  SurfaceOverlay* overlay_ = nullptr;
  bool active_ = false;
  std::vector<TControl*> selection_;
  LockTable locks_;

  int gridStepX_ = 8;
  int gridStepY_ = 8;
  bool gridVisible_ = true;
  QColor gridColor_ = Qt::black;
  bool snapToGrid_ = true;
  int hints_ = htControl | htSize | htMove | htInsert;
  QPointer<QMenu> popup_;
  QString clipboardFormat_;
  ComponentStreamer* streamer_ = nullptr;
  QString hintText_;

  // The drag under way.
  Drag drag_ = Drag::None;
  QPoint pressGlobal_;
  QPoint pressForm_;
  TControl* anchor_ = nullptr;  // the control pressed (move, resize)
  int handle_ = -1;             // 0..7 clockwise from the top-left corner
  bool dragMoved_ = false;
  std::vector<BoundsCommand::Change> dragChanges_;
  TControl* insertContainer_ = nullptr;
  const ClassInfo* insertClass_ = nullptr;
};

}  // namespace vn
