// vngallery: one window that shows every control of the edit library live.
//   vngallery                   opens the window
//   vngallery --screenshot F    writes a picture of the window to F and ends
//   vngallery --popup F         the same with the first numeric edit's track bar open
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "platform/editwidgets/KREditViews.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/views/FormView.h"
#include "tools/vngallery/GalleryForm.h"

namespace {

// The window with the track-bar popup of its first numeric edit open, as one picture.
QImage withPopupOpen(QWidget& window) {
  auto* edit = window.findChild<vn::KRNumEditWidget*>();
  QToolButton* drop = edit->dropButton();
  QPointF at(drop->width() / 2.0, drop->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, drop->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(drop, &press);
  QWidget* popup = edit->popup();
  QPoint offset = popup->pos() - window.mapToGlobal(QPoint(0, 0));
  QRect area = window.rect().united(QRect(offset, popup->size()));
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPixmap(-area.topLeft(), window.grab());
  painter.drawPixmap(offset - area.topLeft(), popup->grab());
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnel Gallery"));
  vn::registerEditViews();
  auto form = vn::makeGalleryForm();
  vn::FormView window(*form, nullptr);
  window.setDesigning(false);
  window.show();
  QStringList args = QApplication::arguments();
  for (const QString& option : {QStringLiteral("--screenshot"), QStringLiteral("--popup")}) {
    int at = static_cast<int>(args.indexOf(option));
    if (at < 1 || at + 1 >= args.size()) continue;
    QString file = args.at(at + 1);
    bool popup = option == QStringLiteral("--popup");
    QTimer::singleShot(0, &window, [&window, file, popup] {
      QImage image = popup ? withPopupOpen(window) : window.grab().toImage();
      QApplication::exit(image.save(file) ? 0 : 1);
    });
  }
  return QApplication::exec();
}
