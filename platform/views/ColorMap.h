#pragma once

#include <cstdint>

#include <QColor>

namespace vn {

// A colour of the platform's encoding: $00BBGGRR for a plain colour, the system
// colour index below $FF000000 for a system colour (drawn in the classic
// Windows scheme, which the dialogs are designed for). clNone and clDefault
// give an invalid colour: the widget keeps its own.
QColor toQColor(std::int64_t color);

}  // namespace vn
