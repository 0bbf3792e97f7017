#pragma once

#include <QApplication>
#include <QTimer>

namespace vn::test {

// Answers the next modal dialog of type T once it shows; the timer stops then.
template <class T, class Answer>
void answerModal(QTimer& timer, Answer answer) {
  QObject::connect(&timer, &QTimer::timeout, [&timer, answer] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer.stop();
    answer(dialog);
  });
  timer.start(10);
}

}  // namespace vn::test
