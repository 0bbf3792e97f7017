// Renders the about boxes of both programs, with the version information of
// the built programs and the figures of this machine:
//   about_screenshots DIR   writes DIR/about-designer.png and DIR/about-debugger.png
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "shared/about/ProgramIcons.h"
#include "shared/about/TAbout.h"

namespace {

// The box inside a plain window frame with its title, as a window manager shows it.
QImage framed(vn::TAbout& about) {
  const QImage client = about.grab().toImage();
  constexpr int border = 4, caption = 22;
  QImage image(client.width() + 2 * border, client.height() + caption + border, QImage::Format_RGB32);
  image.fill(QColor(0xD4, 0xD0, 0xC8));
  QPainter p(&image);
  QLinearGradient title(0, 0, image.width(), 0);
  title.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
  title.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
  p.fillRect(QRect(border, border, client.width(), caption - border), title);
  p.drawPixmap(border + 2, border + 1, QApplication::windowIcon().pixmap(16, 16));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(border + 22, border, client.width() - 24, caption - border), Qt::AlignVCenter, about.windowTitle());
  p.drawImage(border, caption, client);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // the memory figure as German settings show it
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  struct Shot {
    vn::ProgramIcon icon;
    const char* title;
    const char* file;
    const char* png;
  };
  const Shot shots[] = {{vn::ProgramIcon::Designer, "Varnel Form Designer", VN_VNIDE_FILE, "about-designer.png"},
                        {vn::ProgramIcon::Debugger, "Varnel Debugger", VN_VNDEBUG_FILE, "about-debugger.png"}};
  for (const Shot& shot : shots) {
    vn::setProgramIcon(shot.icon);
    QApplication::setApplicationDisplayName(QString::fromLatin1(shot.title));
    vn::TAbout about(nullptr, shot.file);
    about.show();
    QApplication::processEvents();
    if (!framed(about).save(dir.filePath(QString::fromLatin1(shot.png)))) return 1;
  }
  return 0;
}
