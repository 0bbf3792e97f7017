/*
 * Maps between values and the pixels of the gauge and track bar. Values become bar columns, a
 * colour fraction and a 0..1000 track position, and a mouse x or a thumb distance becomes a value
 * rounded to incrementGauge. An empty or reversed range is drawn as if it spanned 100, and
 * dragging on it gives nothing.
 */
#include "controls/NumEditGauge.h"

#include <algorithm>
#include <cmath>

#include "controls/NumEditValue.h"

namespace vn {

namespace {
// Round to nearest, halves to the even neighbour; out-of-range values stick at the int bounds.
int roundInt(double v) {
  if (std::isnan(v)) return 0;
  // Clamping before the cast matters, since converting an out-of-range double to int is undefined.
  return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}
}  // namespace

GaugeBounds GaugeBounds::of(double gaugeMin, double gaugeMax, double min, double max) {
  if (gaugeMin == 0 && gaugeMax == 0) return {min, max};
  return {gaugeMin, gaugeMax};
}

GaugeBar gaugeBar(double value, GaugeBounds b, double center, int clientWidth) {
  double range = b.hi - b.lo;
  // The negated test also catches NaN.
  if (!(range > 0)) range = 100;
  const int n = clientWidth - 1;
  GaugeBar bar;
  // Columns count from 1: width 101, bounds 0..50, value 25 gives 25 * 100 / 50 + 1 = 51.
  int xv = std::min(roundInt((value - b.lo) * n / range + 1), n);
  // With a centre strictly inside the bounds, the bar spans from the centre column to the value
  // column, and the fraction measures the distance from the centre against that side's span.
  if (b.lo < center && center < b.hi) {
    int xc = std::min(roundInt((center - b.lo) * n / range + 1), n);
    bar.x1 = std::min(xc, xv);
    bar.x2 = std::max(xc, xv);
    bar.drawn = value != center;
    bar.centerX = xc;
    // Bounds 0..100, centre 50, value 75: 25 * 256 / 50 + 1 = 129.
    bar.fraction = value > center ? roundInt((value - center) * 256 / (b.hi - center) + 1)
                                  : roundInt((center - value) * 256 / (center - b.lo) + 1);
  } else {
    bar.x1 = 0;
    bar.x2 = xv;
    bar.drawn = xv > 0;
    bar.fraction = roundInt((value - b.lo) * 256 / range + 1);
  }
  bar.fraction = std::clamp(bar.fraction, 0, 256);
  return bar;
}

std::int32_t gaugeColor(std::int32_t begin, std::int32_t end, int fraction) {
  std::int32_t out = 0;
  for (int shift : {0, 8, 16}) {
    int b = (begin >> shift) & 0xFF, e = (end >> shift) & 0xFF;
    // Integer interpolation per channel: begin 0, end 255, fraction 128 gives 255 * 128 / 256 =
    // 127.
    int channel = (b + (e - b) * fraction / 256) & 0xFF;
    out |= channel << shift;
  }
  return out;
}

std::optional<double> gaugeDragValue(int mouseX, int gaugeWidth, GaugeBounds b, double incrementGauge) {
  if (!(b.hi - b.lo > 0)) return std::nullopt;
  // The shifted x makes clicks at mouseX 0 or left of it give the lower bound.
  int x = mouseX + 1;
  if (x <= 1) return b.lo;
  // At least 1, so a narrow gauge never divides by zero.
  int usable = std::max(1, gaugeWidth - 2);
  return roundToIncrement(b.lo + (b.hi - b.lo) * x / usable, incrementGauge);
}

int trackBarPosition(double value, double min, double max) {
  double range = max - min;
  if (!(range > 0)) range = 100;
  // Min 0, max 50, value 20 gives 400.
  return std::clamp(roundInt((value - min) * 1000 / range), 0, 1000);
}

double trackBarValue(int distance, int len, double min, double max, double incrementGauge) {
  distance = std::clamp(distance, 0, std::max(len, 0));
  double v = len > 0 ? (max - min) * distance / len + min : min;
  v = roundToIncrement(v, incrementGauge);
  // max(min, max) keeps the clamp's upper bound not below its lower one; with max below min the
  // result is min.
  return std::clamp(v, min, std::max(min, max));
}

}  // namespace vn
