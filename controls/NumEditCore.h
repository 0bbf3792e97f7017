#pragma once

#include <string>

#include "controls/NumEditGauge.h"
#include "controls/NumEditValue.h"

namespace vn {

// What NumEditCore needs from the real edit. Texts are cp1252 bytes.
class NumEditHost {
 public:
  virtual ~NumEditHost() = default;
  virtual std::string text() const = 0;
  // A changed text notifies NumEditCore::OnTextChange (possibly re-entering).
  virtual void setText(const std::string& text) = 0;
  virtual int caret() const = 0;
  virtual void setCaret(int position) = 0;
  // The change event that ChangeValue fires besides the text's own.
  virtual void valueChanged() = 0;
  // The gauge and, while it is shown, the track bar must show the value again.
  virtual void valueShown() = 0;
};

// The lowest height the numeric edit keeps: a line of its font, a quarter of
// the smaller of that line and the system font's, four borders and the gauge.
int NumEditMinHeight(int fontHeight, int systemFontHeight, int borderHeight, int gaugeHeight);

enum class TUpDownAction { udaNone, udaCursor, udaCtrlCursor };

// The numeric edit's behaviour without a screen: the value behind the text and
// its fallback, limits, stepping, the unit kept while typing, and what the
// gauge and the track bar show and set.
class NumEditCore {
 public:
  explicit NumEditCore(NumEditHost& host, char decimalSeparator);

  const NumEditFormat& format() const { return format_; }
  const NumEditLimits& limits() const { return limits_; }
  void setLoading(bool on) { loading_ = on; }

  // Setters of the published properties, as a program or a form file uses them.
  void SetPrecision(int precision);  // kept within -1..6
  void SetValueUnit(const std::string& unit);
  void SetCheckMinValue(bool on);
  void SetCheckMaxValue(bool on);
  void SetMinValue(double value);
  void SetMaxValue(double value);
  void SetGaugeBounds(double gaugeMin, double gaugeMax, double center);
  void SetIncrement(double step) { increment_ = step; }
  void SetIncrementGauge(double step) { incrementGauge_ = step; }
  void SetUpDownAction(TUpDownAction action) { upDownAction_ = action; }

  // The value rounded to the shown precision.
  double Value();
  void SetValue(double value);
  // SetValue, then the change event when the value changed (not while loading).
  void ChangeValue(double value);
  // The value of the text; a text that cannot be read or breaks an enabled
  // limit is replaced by the last good value.
  double GetCheckedValue();
  double ResetText();

  void UpDownClick(bool up);
  // An arrow key; true when it stepped the value (the key is then consumed).
  bool OnArrowKey(bool up, bool ctrl);
  void OnKeyUp();
  void OnTextChange();
  void OnExit();

  GaugeBounds gaugeBounds() const;
  GaugeBar gauge(int clientWidth);
  void DragGauge(int mouseX, int gaugeWidth);
  int TrackBarPosition();
  void TrackTo(int distance, int len);

 private:
  NumEditHost& host_;
  NumEditFormat format_;
  NumEditLimits limits_;
  double value_ = 0;
  double increment_ = 1, incrementGauge_ = 0;
  double gaugeMin_ = 0, gaugeMax_ = 0, gaugeCenter_ = 0;
  TUpDownAction upDownAction_ = TUpDownAction::udaCursor;
  bool loading_ = false;
};

}  // namespace vn
