/*
 * Qt tests for the SourceEdit widget, each private slot being one test case. They cover text
 * round-trips with CRLF line breaks, the read-only flag, 1-based caret positions clamped to the
 * text, and per-line colours. Those colours are pulled from a callback and cached until
 * refreshLineColours. A final test renders the widget to check what a coloured line actually
 * paints.
 */
#include "platform/sourceedit/SourceEdit.h"

#include <QTest>

#include <map>
#include <vector>

using namespace vn;

class SourceEditTest : public QObject {
  Q_OBJECT

 private slots:
  void textReadOnlyAndCaret() {
    SourceEdit edit;
    edit.setText("first\r\nsecond line\r\nthird\r\n");
    QCOMPARE(edit.text(), QString("first\r\nsecond line\r\nthird\r\n"));
    // The text ends in a line break, so the empty line after it counts, giving 4.
    QCOMPARE(edit.lineCount(), 4);
    edit.setReadOnly(true);
    QVERIFY(edit.isReadOnly());
    // Replacing the text of a read-only editor still works and keeps it read-only.
    edit.setText(QString::fromUtf8("\xC3\xA4rger\r\nzwei\r\n"));
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.text(), QString::fromUtf8("\xC3\xA4rger\r\nzwei\r\n"));
    // Caret lines and columns are 1-based.
    edit.setCaret(2, 3);
    QCOMPARE(edit.caretLine(), 2);
    QCOMPARE(edit.caretColumn(), 3);
    // Clamped: past the last column, past the last line, before the first.
    edit.setCaret(1, 99);
    QCOMPARE(edit.caretLine(), 1);
    // "ärger" has 5 characters, so column 99 clamps to 6, just after the last one.
    QCOMPARE(edit.caretColumn(), 6);
    edit.setCaret(50, 1);
    // The replaced text has three lines, the last of them empty after the final break.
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
    edit.setLineColours([&](int line) -> std::optional<SourceEdit::LineColours> {
      ++asked;
      const auto it = colours.find(line);
      if (it == colours.end()) return std::nullopt;
      return SourceEdit::LineColours{it->second, line == 4 ? std::optional<QColor>(Qt::white) : std::nullopt};
    });
    // Installing the callback asks it once for each of the 5 lines straight away.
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
    QCOMPARE(edit.lineText(4), std::optional<QColor>(Qt::white));
    QCOMPARE(edit.lineText(3), std::nullopt);
    // Line numbers outside the text, 0 or past the end, have no colour.
    QCOMPARE(edit.lineBackground(0), std::nullopt);
    QCOMPARE(edit.lineBackground(99), std::nullopt);
  }

  // Line 2 blue with white text, line 3 blue with the editor's text colour.
  void aColouredLinePaintsItsBackgroundAndText() {
    SourceEdit edit;
    edit.resize(300, 200);
    // Line 3 starts with a letter right after the white line's break.
    edit.setText("x\r\nWWWWWWWWWWWWWWWWWWWW\r\nWWWWWWWWWWWWWWWWWWWW\r\n");
    edit.setLineColours([](int line) -> std::optional<SourceEdit::LineColours> {
      if (line == 2) return SourceEdit::LineColours{QColor(0, 0, 255), QColor(Qt::white)};
      if (line == 3) return SourceEdit::LineColours{QColor(0, 0, 255), std::nullopt};
      return std::nullopt;
    });
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // grab() renders the widget offscreen into a pixmap. Column width-20 lies right of any text,
    // so only a line's background shows there.
    const QImage image = edit.grab().toImage();
    std::vector<int> blueRows;
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(image.width() - 20, y) == QColor(0, 0, 255)) blueRows.push_back(y);
    // Two text lines high, not more.
    QVERIFY2(blueRows.size() > 10 && blueRows.size() < 80, qPrintable(QString::number(blueRows.size())));
    // The middle blue row is taken as the boundary between the two equally tall lines.
    const int split = blueRows[blueRows.size() / 2];
    int whiteAbove = 0, whiteBelow = 0;
    for (const int y : blueRows) {
      // From the left end of the coloured text area, right of the margin.
      int left = 0;
      while (image.pixelColor(left, y) != QColor(0, 0, 255)) ++left;
      // Pixels in the last 30 columns are skipped.
      for (int x = left; x < image.width() - 30; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++(y < split ? whiteAbove : whiteBelow);
      }
    }
    QVERIFY2(whiteAbove > 20, qPrintable(QString::number(whiteAbove)));
    QCOMPARE(whiteBelow, 0);
  }
};

// QTEST_MAIN supplies main(), creating the application and running each private slot. The moc
// include provides the Q_OBJECT code for a class defined in this .cpp file.
QTEST_MAIN(SourceEditTest)
#include "SourceEditTest.moc"
