/*
 * Keeps the numeric edit's value in step with the host's text. Reads go through GetCheckedValue,
 * which parses the text and, when it cannot be read or breaks an enabled limit, rewrites the text
 * from the last good value_. SetValue clamps and writes the text, and ChangeValue wraps it and
 * fires valueChanged when the value differs and loading is off. Property setters, arrow keys, the
 * up-down buttons, the gauge and the track bar all funnel into these calls, and most finish with
 * valueShown so the host shows the value again.
 */
#include "controls/NumEditCore.h"

#include <algorithm>

namespace vn {

NumEditCore::NumEditCore(NumEditHost& host, char decimalSeparator) : host_(host) {
  format_.decimalSeparator = decimalSeparator;
}

// Clamps the stored value, writes it back and moves the caret one place back (0 stays 0),
// returning the value now shown.
double NumEditCore::ResetText() {
  double v = ClampValue(value_, limits_);
  // The caret is read before setText, which replaces the text and may re-enter OnTextChange.
  int p = host_.caret();
  host_.setText(FormatValue(v, format_));
  host_.setCaret(p == 0 ? 0 : p - 1);
  host_.valueShown();
  return v;
}

double NumEditCore::GetCheckedValue() {
  std::optional<double> v = TextToValue(host_.text(), format_);
  // A text that reads but lies outside an enabled limit counts as bad too: with checkMax on and
  // max 10, "12" reads as 12, clamps to 10 and differs, so the text is reset from value_.
  double checked = v && ClampValue(*v, limits_) == *v ? *v : ResetText();
  value_ = checked;
  return checked;
}

// Formatting and reading back drops digits beyond the shown precision: with precision 2, a checked
// 1.237 becomes "1,24" and then 1.24; value_or(0) covers a text that does not read back.
double NumEditCore::Value() { return TextToValue(FormatValue(GetCheckedValue(), format_), format_).value_or(0); }

void NumEditCore::SetValue(double x) {
  // Reading the old value first also repairs a bad text before it is replaced.
  double old = GetCheckedValue();
  value_ = ClampValue(x, limits_);
  host_.setText(FormatValue(value_, format_));
  // The requested x, not the clamped value, is compared with the old one.
  if (x != old) host_.valueShown();
}

void NumEditCore::ChangeValue(double x) {
  double old = GetCheckedValue();
  SetValue(x);
  if (x != old && !loading_) host_.valueChanged();
}

void NumEditCore::SetPrecision(int precision) {
  // -1 selects the general format; anything outside -1..6 is pulled to the nearer end.
  precision = std::clamp(precision, -1, 6);
  if (precision == format_.precision) return;
  format_.precision = precision;
  // Rewrites the text in the new format and reports a change if the value moved.
  ChangeValue(GetCheckedValue());
}

void NumEditCore::SetValueUnit(const std::string& unit) {
  format_.unit = unit;
  ChangeValue(GetCheckedValue());
}

void NumEditCore::SetCheckMaxValue(bool on) {
  if (on == limits_.checkMax) return;
  limits_.checkMax = on;
  // Turning the check on pulls the current value down to max at once; turning it off leaves the
  // value as it is.
  if (on) SetValue(std::min(limits_.max, GetCheckedValue()));
  host_.valueShown();
}

void NumEditCore::SetCheckMinValue(bool on) {
  if (on == limits_.checkMin) return;
  limits_.checkMin = on;
  if (on) SetValue(std::max(limits_.min, GetCheckedValue()));
  host_.valueShown();
}

void NumEditCore::SetMaxValue(double value) {
  if (value == limits_.max) return;
  limits_.max = value;
  if (limits_.checkMax) {
    // The gauge's upper bound follows MaxValue only while checkMax is on.
    gaugeMax_ = value;
    SetValue(std::min(value, GetCheckedValue()));
  }
  host_.valueShown();
}

void NumEditCore::SetMinValue(double value) {
  if (value == limits_.min) return;
  limits_.min = value;
  if (limits_.checkMin) {
    gaugeMin_ = value;
    SetValue(std::max(value, GetCheckedValue()));
  }
  host_.valueShown();
}

void NumEditCore::SetGaugeBounds(double gaugeMin, double gaugeMax, double center) {
  gaugeMin_ = gaugeMin;
  gaugeMax_ = gaugeMax;
  gaugeCenter_ = center;
  host_.valueShown();
}

void NumEditCore::UpDownClick(bool up) {
  if (up) {
    ChangeValue(GetCheckedValue() + increment_);
    // A step that lands within one increment of max snaps to max: max 10, increment 1, value 8.5
    // steps to 9.5, which is not below 9, so the value becomes 10.
    if (limits_.checkMax && !(GetCheckedValue() < limits_.max - increment_)) ChangeValue(limits_.max);
  } else if (limits_.checkMin && GetCheckedValue() <= limits_.min + increment_) {
    ChangeValue(limits_.min);
  } else {
    ChangeValue(GetCheckedValue() - increment_);
  }
  host_.valueShown();
}

bool NumEditCore::OnArrowKey(bool up, bool ctrl) {
  // udaCursor steps on plain arrows, udaCtrlCursor only with Ctrl held, udaNone never.
  bool steps =
      (upDownAction_ == TUpDownAction::udaCursor && !ctrl) || (upDownAction_ == TUpDownAction::udaCtrlCursor && ctrl);
  if (steps) UpDownClick(up);
  return steps;
}

void NumEditCore::OnKeyUp() {
  // An emptied text is refilled with 0 clamped to the limits, e.g. "5,00" when min 5 is enabled.
  if (host_.text().empty()) host_.setText(FormatValue(ClampValue(0, limits_), format_));
}

void NumEditCore::OnTextChange() {
  if (!format_.unit.empty()) {
    std::string number = StripUnit(host_.text(), format_.unit);
    // Only a number ending in a digit is re-applied, so a text ending in a separator or a lone
    // minus is left alone while typing; the caret is restored because setText moves it.
    if (!number.empty() && number.back() >= '0' && number.back() <= '9') {
      int p = host_.caret();
      ChangeValue(GetCheckedValue());
      host_.setCaret(p);
    }
  }
  host_.valueShown();
}

// Leaving also writes the value in its format, so a typed "1.5" shows as "1,50".
void NumEditCore::OnExit() { ChangeValue(ClampValue(GetCheckedValue(), limits_)); }

// Gauge bounds fall back to MinValue/MaxValue when both gauge bounds are 0.
GaugeBounds NumEditCore::gaugeBounds() const { return GaugeBounds::of(gaugeMin_, gaugeMax_, limits_.min, limits_.max); }

GaugeBar NumEditCore::gauge(int clientWidth) {
  return gaugeBar(GetCheckedValue(), gaugeBounds(), gaugeCenter_, clientWidth);
}

void NumEditCore::DragGauge(int mouseX, int gaugeWidth) {
  if (auto v = gaugeDragValue(mouseX, gaugeWidth, gaugeBounds(), incrementGauge_)) ChangeValue(*v);
}

int NumEditCore::TrackBarPosition() { return trackBarPosition(GetCheckedValue(), limits_.min, limits_.max); }

void NumEditCore::TrackTo(int distance, int len) {
  ChangeValue(trackBarValue(distance, len, limits_.min, limits_.max, incrementGauge_));
}

int NumEditMinHeight(int fontHeight, int systemFontHeight, int borderHeight, int gaugeHeight) {
  // Example: font 16, system font 12, border 2, gauge 4 gives 16 + 3 + 8 + 4 = 31.
  return fontHeight + std::min(systemFontHeight, fontHeight) / 4 + 4 * borderHeight + gaugeHeight;
}

}  // namespace vn
