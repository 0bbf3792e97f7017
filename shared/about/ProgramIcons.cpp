/*
 * Turns the programs' SVG resources into icons, raw SVG bytes, the application's window icon and
 * the about box's logo. Every entry point first registers the resource file with
 * loadIconResources, either through resourceOf or directly, so the ":/varnel/icons" paths resolve.
 */
#include "shared/about/ProgramIcons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand, outside any namespace.
static void loadIconResources() { Q_INIT_RESOURCE(icons); }

namespace vn {

namespace {

QString resourceOf(ProgramIcon which) {
  loadIconResources();
  return which == ProgramIcon::Designer ? QStringLiteral(":/varnel/icons/vnide.svg")
                                        : QStringLiteral(":/varnel/icons/vndebug.svg");
}

}  // namespace

QIcon programIcon(ProgramIcon which) {
  QSvgRenderer svg(resourceOf(which));
  QIcon icon;
  // Each size is rasterised on its own, so QIcon can choose a sharp pixmap instead of scaling one
  // picture.
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QByteArray programIconSvg(ProgramIcon which) {
  QFile file(resourceOf(which));
  // An empty array is returned when the resource cannot be opened.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setProgramIcon(ProgramIcon which) { QApplication::setWindowIcon(programIcon(which)); }

QPixmap programLogo(QSize size) {
  loadIconResources();
  QSvgRenderer svg(QStringLiteral(":/varnel/icons/logo.svg"));
  QPixmap pixmap(size);
  // A white ground matches the white header panel the logo is drawn on.
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

}  // namespace vn
