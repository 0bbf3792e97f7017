#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vn {

// The programs' own pictures, drawn as SVG (shared/about/icons): the designer's
// and the debugger's icons and the maker's logo of the about box's header.
enum class ProgramIcon { Designer, Debugger };

QIcon programIcon(ProgramIcon which);
QByteArray programIconSvg(ProgramIcon which);  // the file, for a desktop entry
// Sets the icon of every window of the running program.
void setProgramIcon(ProgramIcon which);
// The logo drawn at this size.
QPixmap programLogo(QSize size);

}  // namespace vn
