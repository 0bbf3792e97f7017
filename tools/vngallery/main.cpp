// vngallery: one window that shows every control of the edit library live.
//   vngallery                   opens the window
//   vngallery --screenshot F    writes a picture of the window to F and ends
//   vngallery --popup F         the same with the first numeric edit's track bar open
//   vngallery --fonts F         the same with the first font edit's list and preview open
//   vngallery --calendar F      the same with the calendar of the date edit with a check box open
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/views/FormView.h"
#include "tools/vngallery/GalleryForm.h"

namespace {

// The window with other windows of it drawn over it at their places, as one picture.
QImage composed(QWidget& window, std::initializer_list<QWidget*> above) {
  QRect area = window.rect();
  for (QWidget* w : above) area = area.united(QRect(w->pos() - window.mapToGlobal(QPoint(0, 0)), w->size()));
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPixmap(-area.topLeft(), window.grab());
  for (QWidget* w : above) painter.drawPixmap(w->pos() - window.mapToGlobal(QPoint(0, 0)) - area.topLeft(), w->grab());
  return image;
}

// The first font edit's list open on DejaVu Serif (or its third font), with the preview beside it.
QImage withFontsOpen(QWidget& window) {
  auto* edit = window.findChild<vn::KRFontEditWidget*>();
  edit->showPopup();
  int shown = edit->findText(QStringLiteral("DejaVu Serif"));
  edit->view()->setCurrentIndex(edit->model()->index(shown >= 0 ? shown : std::min(2, edit->count() - 1), 0));
  QWidget* list = edit->view()->window();
  return composed(window, {list, edit->preview()});
}

// The calendar of the date edit with a check box, opened by a click on its arrow.
QImage withCalendarOpen(QWidget& window) {
  vn::KRDateTimeEditWidget* edit = nullptr;
  for (auto* candidate : window.findChildren<vn::KRDateTimeEditWidget*>())
    if (candidate->checkBox() && candidate->checkBox()->isVisible()) edit = candidate;
  QPointF at(edit->width() - 4, edit->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(edit, &press);
  return composed(window, {edit->calendarWidget()->window()});
}

// The window with the track-bar popup of its first numeric edit open, as one picture.
QImage withPopupOpen(QWidget& window) {
  auto* edit = window.findChild<vn::KRNumEditWidget*>();
  QToolButton* drop = edit->dropButton();
  QPointF at(drop->width() / 2.0, drop->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, drop->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(drop, &press);
  return composed(window, {edit->popup()});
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
  for (const QString& option : {QStringLiteral("--screenshot"), QStringLiteral("--popup"), QStringLiteral("--fonts"),
                                QStringLiteral("--calendar")}) {
    int at = static_cast<int>(args.indexOf(option));
    if (at < 1 || at + 1 >= args.size()) continue;
    QString file = args.at(at + 1);
    QTimer::singleShot(0, &window, [&window, file, option] {
      QImage image = option == QStringLiteral("--popup")      ? withPopupOpen(window)
                     : option == QStringLiteral("--fonts")    ? withFontsOpen(window)
                     : option == QStringLiteral("--calendar") ? withCalendarOpen(window)
                                                              : window.grab().toImage();
      QApplication::exit(image.save(file) ? 0 : 1);
    });
  }
  return QApplication::exec();
}
