/*
 * Saves and loads the main window rectangle as four integers under one company key. On reading,
 * each value falls back separately to the given default.
 */
#include "designer/ui/WindowPlacement.h"

#include "shared/Brindle.h"

namespace vn {

namespace {
constexpr const char* placementKey = "Varnel\\IDE";
}

QRect readWindowPlacement(const QRect& defaults) {
  QRect r = defaults;
  // `moveLeft` and `moveTop` keep the size, and `setWidth` and `setHeight` keep the position, so
  // each stored value changes only its own part.
  r.moveLeft(ReadCompanyInteger(placementKey, "Left", defaults.left()));
  r.moveTop(ReadCompanyInteger(placementKey, "Top", defaults.top()));
  r.setWidth(ReadCompanyInteger(placementKey, "Width", defaults.width()));
  r.setHeight(ReadCompanyInteger(placementKey, "Height", defaults.height()));
  return r;
}

void writeWindowPlacement(const QRect& placement) {
  CreateCompanyKey(placementKey);
  WriteCompanyInteger(placementKey, "Left", placement.left());
  WriteCompanyInteger(placementKey, "Top", placement.top());
  WriteCompanyInteger(placementKey, "Width", placement.width());
  WriteCompanyInteger(placementKey, "Height", placement.height());
}

}  // namespace vn
