#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace vn::test {

// Runs `whileOpen` inside the event loop of the next modal dialog of type
// Dialog, then closes that dialog. Returns the watcher; it must live until
// the dialog has been shown, and is no longer active afterwards.
template <class Dialog>
std::unique_ptr<QTimer> onModal(std::function<void(Dialog&)> whileOpen) {
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(10);
  QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [t = timer.get(), whileOpen = std::move(whileOpen)] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    t->stop();
    QPointer<Dialog> guard(dialog);
    whileOpen(*dialog);
    if (guard) static_cast<QDialog*>(guard.data())->done(QDialog::Rejected);
  });
  timer->start();
  return timer;
}

}  // namespace vn::test
