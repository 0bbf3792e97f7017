#pragma once

#include <QImage>

#include "platform/classes/PropertyValue.h"

namespace vn {

// The image held by a Picture property's data (class name, byte count, file);
// a null image when there is none or it cannot be decoded.
QImage pictureImage(const PropertyValue& pictureData);

}  // namespace vn
