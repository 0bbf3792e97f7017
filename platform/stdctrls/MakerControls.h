#pragma once

#include "platform/classes/EnumType.h"

namespace vn {

class ClassInfo;

// The maker's two decorative controls. TLabel3D is a label that draws its
// caption with a relief, rotated or as a link; it normalises Escapement to
// 0..360 and turns AutoSize off for any EllipsesStyle but esNone. TGradientFill
// is a rectangle of solid colour bands. Neither is on the palette; both are
// registered for reading with the standard classes.
const ClassInfo& TLabel3DClass();
const ClassInfo& TGradientFillClass();

const EnumType& TTextStyleEnum();
const EnumType& TLabelStyleEnum();
const EnumType& TEllipsesStyleEnum();
const EnumType& TBorderTypeEnum();
const EnumType& TPenStyleEnum();
const EnumType& TFillDirectionEnum();

// Ordinals of these types; value names shared with the standard types (tsNone)
// keep the same ordinal there.
namespace maker {
enum TextStyle : int { tsNone, tsRaised, tsLightRaised, tsRecessed, tsHeavyRecessed, tsShadow };
enum LabelStyle : int { lsDefault, lsWWWAddress, lsEMailAddress };
enum EllipsesStyle : int { esNone, esEnd, esPath };
enum BorderType : int { btDefault, btRecessed, btRaised };
enum PenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum FillDirection : int { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };
}  // namespace maker

// Escapement as stored: 360 is added to a negative angle until it is 0 or
// more, 360 subtracted from an angle above 360 until it is 360 or less.
int normalizedEscapement(long long degrees);

}  // namespace vn
