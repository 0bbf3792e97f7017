// vngallery: one window that shows every control of the edit library live.
//   vngallery                   opens the window
//   vngallery --screenshot F    writes a picture of the window to F and ends
#include <QApplication>
#include <QTimer>

#include "platform/editwidgets/KREditViews.h"
#include "platform/views/FormView.h"
#include "tools/vngallery/GalleryForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnel Gallery"));
  vn::registerEditViews();
  auto form = vn::makeGalleryForm();
  vn::FormView window(*form, nullptr);
  window.setDesigning(false);
  window.show();
  QStringList args = QApplication::arguments();
  int at = static_cast<int>(args.indexOf(QStringLiteral("--screenshot")));
  if (at > 0 && at + 1 < args.size()) {
    QString file = args.at(at + 1);
    QTimer::singleShot(0, &window, [&window, file] { QApplication::exit(window.grab().save(file) ? 0 : 1); });
  }
  return QApplication::exec();
}
