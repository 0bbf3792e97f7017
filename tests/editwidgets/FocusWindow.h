#pragma once

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vn {

// A shown, active window with a plain line edit before and after the edit
// under test, so that the focus has somewhere to come from and go to.
template <typename Edit>
struct FocusWindow {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  Edit* edit = new Edit(&window);
  QLineEdit* after = new QLineEdit(&window);
  FocusWindow() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(edit), static_cast<QWidget*>(after)})
      layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
  }
  void tabIn() { QTest::keyClick(before, Qt::Key_Tab); }
  void tabOut() { QTest::keyClick(edit, Qt::Key_Tab); }
};

}  // namespace vn
