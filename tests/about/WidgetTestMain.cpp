/*
 * Runs every registered Qt widget test class inside one QApplication and returns the total number
 * of failures.
 */
#include <QApplication>
#include <QTest>

#include "tests/about/WidgetTests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  for (auto& make : vn::widgetTests()) {
    std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed;
}
