#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vn {

// The maker's 3D label: a caption with a relief or shadow, turned by any angle,
// optionally framed, and optionally a link that opens a web address or a new
// mail through the desktop. Enumerated values are the ordinals of the model's
// types (vn::maker::tsRaised, taCenter, tlBottom, ...).
class TLabel3D : public QWidget {
  Q_OBJECT
 public:
  explicit TLabel3D(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  void setTextStyle(int style);
  int textStyle() const { return textStyle_; }
  void setShift(int shift);
  void setEscapement(int degrees);  // stored as 0..360
  int escapement() const { return escapement_; }
  void setLabelStyle(int style);
  int labelStyle() const { return labelStyle_; }
  void setAddress(const QString& address) { address_ = address; }
  QString address() const { return address_; }
  void setEllipsesStyle(int style);  // any style but esNone turns AutoSize off
  void setBorder(bool on);
  void setBorderType(int type);
  void setBorderColor(const QColor& color);
  void setBorderWidth(int width);
  void setBorderPenStyle(int style);
  void setAlignment(int alignment);  // TAlignment ordinal
  void setTextLayout(int layout);    // TTextLayout ordinal
  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }
  void setWordWrap(bool on);
  void setShowAccelChar(bool on);
  void setTransparent(bool on);
  void setColor(const QColor& color);
  void setFontColor(const QColor& color);
  QColor fontColor() const { return fontColor_; }

  // The link's click: opens the address (if any), then raises clicked().
  void click();

 signals:
  void clicked();
  void mouseEntered();
  void mouseExited();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool isLink() const;
  void adjustBounds();
  int textFlags() const;
  void drawPass(QPainter& painter, QRect rect, const QColor& color, int flags) const;
  void drawRotated(QPainter& painter, QRect rect, const QColor& color) const;
  void drawFrame(QPainter& painter) const;
  QString shownText(int width, int flags) const;

  QString caption_;
  int textStyle_;
  int shift_ = 1;
  int escapement_ = 0;
  int labelStyle_;
  QString address_;
  int ellipsesStyle_;
  bool border_ = false;
  int borderType_;
  QColor borderColor_{Qt::red};
  int borderWidth_ = 1;
  int borderPenStyle_;
  int alignment_ = 0;
  int layout_ = 0;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  bool transparent_ = false;
  QColor color_;
  QColor fontColor_{Qt::black};
  QColor colorBeforeHover_;
  bool pressed_ = false;
};

}  // namespace vn
