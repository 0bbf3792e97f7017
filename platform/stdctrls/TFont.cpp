/*
 * Keeps a font's Size in points and its Height in pixels in step. Assigning an integer to either
 * one also sets the other, scaled between kPixelsPerInch and 72 with mulDiv.
 */
#include "platform/stdctrls/TFont.h"

#include <cmath>

#include "platform/classes/PropertyBuilders.h"
#include "platform/classes/TextCompare.h"
#include "platform/stdctrls/StdColors.h"
#include "platform/stdctrls/StdControl.h"
#include "platform/stdctrls/StdEnumTypes.h"

namespace vn {

namespace {

// a * b / c rounded half away from zero, as the platform scales font sizes.
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  // The product is taken in double, and llround rounds halves away from zero: 10.5 becomes 11 and
  // -8.5 becomes -9.
  return static_cast<std::int64_t>(std::llround(static_cast<double>(a) * b / c));
}

}  // namespace

TFont::TFont(const ClassInfo& cls) : TPersistent(cls) {}

void TFont::setValue(const PropInfo& prop, PropertyValue value) {
  const std::int64_t* number = std::get_if<std::int64_t>(&value);
  if (number && sameText(prop.name, "Size")) {
    // Size 8 gives -mulDiv(8, 96, 72) = -round(10.67) = -11, the declared Height; Height -11 gives
    // back -round(-8.25) = 8.
    const std::int64_t height = -mulDiv(*number, kPixelsPerInch, 72);
    TPersistent::setValue(prop, std::move(value));
    // The counterpart is set through the base setValue, not this override, so it is not converted
    // back and the given value is not rounded away.
    TPersistent::setValue(property("Height"), height);
    return;
  }
  if (number && sameText(prop.name, "Height")) {
    const std::int64_t size = -mulDiv(*number, 72, kPixelsPerInch);
    TPersistent::setValue(prop, std::move(value));
    TPersistent::setValue(property("Size"), size);
    return;
  }
  TPersistent::setValue(prop, std::move(value));
}

const ClassInfo& TFontClass() {
  using namespace ordinals;
  static const ClassInfo cls(
      "TFont", &TPersistentClass(),
      {
          charsetProp("Charset").init(DEFAULT_CHARSET),
          colorProp("Color").init(clWindowText),
          intProp("Height").init(-11),
          stringProp("Name", "TFontName").init("MS Sans Serif"),
          enumProp("Pitch", TFontPitchEnum(), fpDefault),
          intProp("Size").init(8).stored(neverStored),
          setProp("Style", "TFontStyles", TFontStyleEnum()),
      },
      {}, [](const ClassInfo& c) -> std::unique_ptr<TPersistent> { return std::make_unique<TFont>(c); });
  return cls;
}

}  // namespace vn
