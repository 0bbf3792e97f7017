#include "platform/sourceedit/SourceEdit.h"

#include <QTest>

#include <map>

using namespace vn;

class SourceEditTest : public QObject {
  Q_OBJECT

 private slots:
  void textReadOnlyAndCaret() {
    SourceEdit edit;
    edit.setText("first\r\nsecond line\r\nthird\r\n");
    QCOMPARE(edit.text(), QString("first\r\nsecond line\r\nthird\r\n"));
    QCOMPARE(edit.lineCount(), 4);
    edit.setReadOnly(true);
    QVERIFY(edit.isReadOnly());
    // Replacing the text of a read-only editor still works and keeps it read-only.
    edit.setText(QString::fromUtf8("\xC3\xA4rger\r\nzwei\r\n"));
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.text(), QString::fromUtf8("\xC3\xA4rger\r\nzwei\r\n"));
    edit.setCaret(2, 3);
    QCOMPARE(edit.caretLine(), 2);
    QCOMPARE(edit.caretColumn(), 3);
    // Clamped: past the last column, past the last line, before the first.
    edit.setCaret(1, 99);
    QCOMPARE(edit.caretLine(), 1);
    QCOMPARE(edit.caretColumn(), 6);
    edit.setCaret(50, 1);
    QCOMPARE(edit.caretLine(), 3);
    edit.setCaret(0, 0);
    QCOMPARE(edit.caretLine(), 1);
    QCOMPARE(edit.caretColumn(), 1);
  }

  void lineColoursArePulledOnRefresh() {
    SourceEdit edit;
    edit.setText("a\r\nb\r\nc\r\nd\r\n");
    std::map<int, QColor> colours{{2, QColor(255, 0, 0)}};
    int asked = 0;
    edit.setLineColours([&](int line) -> std::optional<QColor> {
      ++asked;
      const auto it = colours.find(line);
      return it == colours.end() ? std::nullopt : std::optional<QColor>(it->second);
    });
    QCOMPARE(asked, edit.lineCount());
    QCOMPARE(edit.lineBackground(2), std::optional<QColor>(QColor(255, 0, 0)));
    QCOMPARE(edit.lineBackground(1), std::nullopt);
    colours.erase(2);
    colours[3] = QColor(0, 0, 255);
    colours[4] = QColor(255, 0, 0);
    QCOMPARE(edit.lineBackground(2), std::optional<QColor>(QColor(255, 0, 0)));
    edit.refreshLineColours();
    QCOMPARE(edit.lineBackground(2), std::nullopt);
    QCOMPARE(edit.lineBackground(3), std::optional<QColor>(QColor(0, 0, 255)));
    QCOMPARE(edit.lineBackground(4), std::optional<QColor>(QColor(255, 0, 0)));
    QCOMPARE(edit.lineBackground(0), std::nullopt);
    QCOMPARE(edit.lineBackground(99), std::nullopt);
  }

  void aColouredLinePaintsItsBackground() {
    SourceEdit edit;
    edit.resize(300, 200);
    edit.setText("x\r\n\r\n\r\n");
    edit.setLineColours([](int line) -> std::optional<QColor> {
      return line == 2 ? std::optional<QColor>(QColor(0, 0, 255)) : std::nullopt;
    });
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QImage image = edit.grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(image.width() - 20, y) == QColor(0, 0, 255)) ++blue;
    // One text line high, not more.
    QVERIFY2(blue > 5 && blue < 40, qPrintable(QString::number(blue)));
  }
};

QTEST_MAIN(SourceEditTest)
#include "SourceEditTest.moc"
