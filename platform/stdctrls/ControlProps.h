#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/classes/PropertyBuilders.h"

namespace vn {

// Declarations that many standard classes publish alike. Each returns the
// builder, so a class can still adjust its default: tabStopProp().def(true).
PropBuilder actionProp();
PropBuilder alignProp();
PropBuilder alignmentProp(int defaultAlignment);
PropBuilder anchorsProp();
PropBuilder autoSizeProp(bool defaultOn);
PropBuilder bevelEdgesProp();
PropBuilder bevelInnerProp();
PropBuilder bevelKindProp();
PropBuilder bevelOuterProp();
PropBuilder bevelWidthProp();
PropBuilder bidiModeProp();
PropBuilder borderStyleProp(int defaultStyle);
PropBuilder borderWidthProp();
PropBuilder captionProp();
PropBuilder charCaseProp();
PropBuilder controlColorProp();  // default clWindow, written unless ParentColor
PropBuilder constraintsProp();
PropBuilder ctl3DProp();
PropBuilder dockSiteProp();
PropBuilder dragCursorProp();
PropBuilder dragKindProp();
PropBuilder dragModeProp();
PropBuilder enabledProp();
PropBuilder fontProp();
PropBuilder imeModeProp();
PropBuilder imeNameProp();
PropBuilder itemsProp();
PropBuilder parentBiDiModeProp();
PropBuilder parentColorProp(bool defaultOn);
PropBuilder parentCtl3DProp();
PropBuilder parentFontProp(bool defaultOn);
PropBuilder parentShowHintProp();
PropBuilder popupMenuProp();
PropBuilder showHintProp();
PropBuilder tabOrderProp();
PropBuilder tabStopProp(bool defaultOn);
PropBuilder visibleProp();

// Event properties with their platform types, looked up by name.
std::vector<PropInfo> events(std::initializer_list<std::string_view> names);

// Properties followed by events, as a class declares them.
std::vector<PropInfo> declare(std::initializer_list<PropInfo> properties, std::vector<PropInfo> eventList);

}  // namespace vn
