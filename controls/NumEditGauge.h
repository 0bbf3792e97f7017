#pragma once

#include <cstdint>
#include <optional>

namespace vn {

// The bounds the gauge shows: GaugeMinValue/GaugeMaxValue, or MinValue and
// MaxValue when both gauge bounds are 0.
struct GaugeBounds {
  double lo = 0, hi = 0;
  static GaugeBounds of(double gaugeMin, double gaugeMax, double min, double max);
};

// What the gauge paints for a value in a client area of the given width: the
// bar from x1 to x2 (drawn or not), the centre line when the bar grows from a
// centre inside the bounds, and the colour fraction 0..256 from begin to end.
struct GaugeBar {
  int x1 = 0, x2 = 0;
  bool drawn = false;
  std::optional<int> centerX;
  int fraction = 0;
};
GaugeBar gaugeBar(double value, GaugeBounds bounds, double center, int clientWidth);

// Each channel of two $00BBGGRR colours mixed at fraction/256.
std::int32_t gaugeColor(std::int32_t begin, std::int32_t end, int fraction);

// The value set by dragging on the gauge at mouse x (client coordinates) of a
// gauge gaugeWidth wide; nothing when the bounds are empty.
std::optional<double> gaugeDragValue(int mouseX, int gaugeWidth, GaugeBounds bounds, double incrementGauge);

// The track bar's position 0..1000 for a value between MinValue and MaxValue.
int trackBarPosition(double value, double min, double max);
// The value for a thumb at distance along a track of length len (both in
// pixels): rounded to incrementGauge and kept within [min, max].
double trackBarValue(int distance, int len, double min, double max, double incrementGauge);

}  // namespace vn
