/*
 * Checks TGradientFill's painting pixel by pixel. It tests which corners get the begin and end
 * colours for each fill direction, how many bands appear for a given colour count, where band
 * edges fall when rows do not divide evenly, and that a count of zero gives 255 bands. Each widget
 * is rendered with picture(), and runs() reads the band colours along the middle row or column. A
 * static RegisterWidgetTest adds the class to the shared widget test runner.
 */
#include <QTest>

#include "platform/stdctrls/MakerControls.h"
#include "shared/about/TGradientFill.h"
#include "tests/about/WidgetTests.h"

namespace vn {
namespace {

using namespace maker;

// The colour runs along the middle row or column.
QList<QRgb> runs(const QImage& image, bool vertical) {
  // Consecutive equal pixels collapse into one entry, so pixels A A B B B C give [A, B, C]; the
  // length equals the band count because neighbouring bands differ in colour.
  QList<QRgb> result;
  const int n = vertical ? image.height() : image.width();
  for (int i = 0; i < n; ++i) {
    QRgb c = vertical ? image.pixel(image.width() / 2, i) : image.pixel(i, image.height() / 2);
    if (result.isEmpty() || result.back() != c) result.append(c);
  }
  return result;
}

class GradientFillPixelTest : public QObject {
  Q_OBJECT

 private slots:
  void directionsPutBeginAndEndColours_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("fdTopToBottom") << int(fdTopToBottom) << true << false;
    QTest::newRow("fdBottomToTop") << int(fdBottomToTop) << true << true;
    QTest::newRow("fdLeftToRight") << int(fdLeftToRight) << false << false;
    QTest::newRow("fdRightToLeft") << int(fdRightToLeft) << false << true;
  }
  void directionsPutBeginAndEndColours() {
    QFETCH(int, direction);
    QFETCH(bool, vertical);
    QFETCH(bool, swapped);
    TGradientFill fill;
    fill.resize(60, 40);
    const QColor begin(0x80, 0, 0), end(0xCC, 0x77, 0x77);
    fill.setBeginColor(begin);
    fill.setEndColor(end);
    fill.setFillDirection(direction);
    fill.setNumberOfColors(6);
    QImage image = picture(fill);
    // (0, 0) and (59, 39) are opposite corners of the 60x40 widget, so either fill axis puts them
    // in the first and last bands.
    const QRgb first = image.pixel(0, 0), last = image.pixel(59, 39);
    QCOMPARE(first, (swapped ? end : begin).rgb());
    QCOMPARE(last, (swapped ? begin : end).rgb());
    QList<QRgb> colours = runs(image, vertical);
    QCOMPARE(colours.size(), 6);
    // Bands span the whole other side.
    QCOMPARE(vertical ? image.pixel(59, 0) : image.pixel(0, 39), first);
  }

  void rightToLeftNavyToWhite() {
    TGradientFill fill;
    fill.resize(300, 10);  // at least one column for each of the 255 bands
    fill.setBeginColor(QColor(0, 0, 0x80));
    fill.setEndColor(Qt::white);
    fill.setFillDirection(fdRightToLeft);
    QImage image = picture(fill);
    // Right to left puts the end colour at column 0 and the begin colour at the last column.
    QCOMPARE(image.pixel(0, 5), QColor(Qt::white).rgb());
    QCOMPARE(image.pixel(299, 5), QColor(0, 0, 0x80).rgb());
  }

  void bandEdgesFollowTheRoundedFormula() {
    // 10 rows, 4 bands: edges at MulDiv(i, 10, 4) = 0, 3, 5, 8 (2.5 and 7.5 round up).
    TGradientFill fill;
    fill.resize(4, 10);
    fill.setBeginColor(QColor(0, 0, 0));
    fill.setEndColor(QColor(0, 0, 0xF0));
    fill.setNumberOfColors(4);
    QImage image = picture(fill);
    // The blue value rises by 0xF0 / 3 = 0x50 per band: rows 0 to 2 are band 0, rows 3 and 4 band
    // 1, rows 5 to 7 band 2, rows 8 and 9 band 3.
    const int expectedBlue[10] = {0, 0, 0, 0x50, 0x50, 0xA0, 0xA0, 0xA0, 0xF0, 0xF0};
    for (int row = 0; row < 10; ++row) QCOMPARE(qBlue(image.pixel(2, row)), expectedBlue[row]);
  }

  void bandCounts_data() {
    QTest::addColumn<int>("numberOfColors");
    QTest::addColumn<int>("expectedRuns");
    // A count of 0 falls back to 255 bands; the 510-pixel width gives every band two columns, so
    // each band appears as its own run.
    QTest::newRow("display default") << 0 << 255;
    QTest::newRow("one band") << 1 << 1;
    QTest::newRow("two bands") << 2 << 2;
    QTest::newRow("16 bands") << 16 << 16;
  }
  void bandCounts() {
    QFETCH(int, numberOfColors);
    QFETCH(int, expectedRuns);
    TGradientFill fill;
    fill.resize(510, 3);
    fill.setBeginColor(QColor(0, 0, 0xFF));
    fill.setEndColor(QColor(0, 0, 0));
    fill.setFillDirection(fdLeftToRight);
    fill.setNumberOfColors(numberOfColors);
    QImage image = picture(fill);
    QList<QRgb> colours = runs(image, false);
    QCOMPARE(colours.size(), expectedRuns);
    QCOMPARE(colours.front(), QColor(0, 0, 0xFF).rgb());
    // With a single band only the begin colour shows, so the end colour is checked only when there
    // is more than one run.
    if (expectedRuns > 1) QCOMPARE(colours.back(), QColor(0, 0, 0).rgb());
  }
};

RegisterWidgetTest<GradientFillPixelTest> registered;

}  // namespace
}  // namespace vn

#include "GradientFillPixelTest.moc"
