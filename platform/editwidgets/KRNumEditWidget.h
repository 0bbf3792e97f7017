#pragma once

#include <algorithm>
#include <memory>

#include "controls/NumEditCore.h"
#include "platform/editwidgets/KREditWidget.h"

class QToolButton;
class QSlider;

namespace vn {

class NumEditGaugeWidget;

// TKRNumEdit: a KREditWidget whose text is a value (NumEditCore), with up and
// down buttons and a drop button at the right edge, a gauge under the text
// that can be dragged, and a track-bar popup that floats above everything
// without taking the focus while the drop button is held.
class KRNumEditWidget : public KREditWidget, protected NumEditHost {
  Q_OBJECT
 public:
  explicit KRNumEditWidget(QWidget* parent = nullptr);
  ~KRNumEditWidget() override;

  NumEditCore& core() { return *core_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  QToolButton* dropButton() const { return drop_; }
  NumEditGaugeWidget* gauge() const { return gauge_; }
  QWidget* popup() const { return popup_; }
  QSlider* trackBar() const { return trackBar_; }
  bool popupVisible() const { return popupVisible_; }

  // The lowest height the edit can be given (NumEditMinHeight of its fonts).
  int minHeight() const;
  void setGaugeHeight(int height);
  void setGaugeColors(std::int32_t begin, std::int32_t end);
  void setTrackBarEnabled(bool on);
  // Kept within 50..300; used when the popup is next shown.
  void setTrackBarWidth(int width) { trackBarWidth_ = std::clamp(width, 50, 300); }
  void setTrackBarVertical(bool vertical);
  void setEditorEnabled(bool on) { editorEnabled_ = on; }

 signals:
  // The value changed by the user or the program (ChangeValue).
  void valueEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // NumEditHost
  std::string text() const override { return KREditWidget::text(); }
  void setText(const std::string& text) override;
  int caret() const override { return cursorPosition(); }
  void setCaret(int position) override { setCursorPosition(position); }
  void valueChanged() override { emit valueEdited(); }
  void valueShown() override;

 private:
  friend class NumEditGaugeWidget;
  void layoutParts();
  void showPopup(QPoint anchor);
  void trackMouse(QPoint global);
  void hidePopup();

  std::unique_ptr<NumEditCore> core_;
  QWidget* panel_;
  QToolButton* up_;
  QToolButton* down_;
  QToolButton* drop_;
  NumEditGaugeWidget* gauge_;
  QWidget* popup_;
  QSlider* trackBar_;
  int gaugeHeight_ = 3;
  int trackBarWidth_ = 125;
  bool vertical_ = false;
  bool popupVisible_ = false;
  bool editorEnabled_ = false;
  std::int32_t gaugeBegin_ = -16777203, gaugeEnd_ = -16777203;  // clHighlight
};

// The bar under the text; pressing and dragging sets the value.
class NumEditGaugeWidget : public QWidget {
 public:
  explicit NumEditGaugeWidget(KRNumEditWidget& edit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  KRNumEditWidget& edit_;
};

}  // namespace vn
