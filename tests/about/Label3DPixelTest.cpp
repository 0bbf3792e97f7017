/*
 * Checks how TLabel3D paints and reacts. Each relief style is compared pixel for pixel with a
 * reference image that draws the caption once per pass, at that pass's offset and in its colour.
 * Other slots cover where the shadow falls, grey disabled text, frame colours, rotation with
 * automatic sizing, clicks on a mail link and hover styling. setUp gives every label the same bold
 * 24-pixel font, 80x40 size, background, text colour and caption, so the reference and the widget
 * draw the same text.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>

#include "platform/stdctrls/MakerControls.h"
#include "shared/about/TLabel3D.h"
#include "tests/about/WidgetTests.h"

namespace vn::label3dtest {

// One drawing of the caption, moved by offset pixels both right and down, in color; declared a
// metatype so lists of passes can be a data column.
struct Pass {
  int offset;
  QColor color;
};

}  // namespace vn::label3dtest

Q_DECLARE_METATYPE(vn::label3dtest::Pass)

namespace vn::label3dtest {

using namespace maker;

// Background, shadow, highlight and text colours all differ, so countColour can tell which pass
// drew each pixel.
const QColor kBackground(0, 0, 0x80);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kText(0, 0, 0);

// Records what a link asks the desktop to open.
class Opened : public QObject {
  Q_OBJECT
 public:
  // URLs in the order they arrive; setUrlHandler sends mailto requests here instead of to the
  // desktop.
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

void setUp(TLabel3D& label, int style) {
  QFont font = label.font();
  font.setPixelSize(24);
  font.setBold(true);
  label.setFont(font);
  label.setAutoSize(false);
  label.resize(80, 40);
  label.setColor(kBackground);
  label.setFontColor(kText);
  label.setCaption(QStringLiteral("Hx"));
  label.setTextStyle(style);
}

// The label's rectangle drawn pass by pass, as the relief table says.
QImage expected(const TLabel3D& label, const QList<Pass>& passes) {
  // Passes are drawn in list order, so later passes cover earlier ones and the text pass, last in
  // every row, lies on top.
  QImage image(label.size(), QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  p.setFont(label.font());
  for (const Pass& pass : passes) {
    p.setPen(pass.color);
    p.drawText(QRect(QPoint(pass.offset, pass.offset), label.size()),
               Qt::TextExpandTabs | Qt::AlignLeft | Qt::TextShowMnemonic, label.caption());
  }
  return image;
}

int countColour(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour.rgb();
  return n;
}

class Label3DPixelTest : public QObject {
  Q_OBJECT

 private slots:
  void reliefPasses_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QList<Pass>>("passes");
    // The rows with shift 1 expect offsets of plus or minus one; the tsShadow row sets shift 3 and
    // expects its shadow 3 pixels right and down.
    QTest::newRow("tsNone") << int(tsNone) << 1 << QList<Pass>{{0, kText}};
    QTest::newRow("tsRaised") << int(tsRaised) << 1 << QList<Pass>{{1, kShadow}, {0, kText}};
    QTest::newRow("tsLightRaised") << int(tsLightRaised) << 1
                                   << QList<Pass>{{1, kShadow}, {-1, kHighlight}, {0, kText}};
    QTest::newRow("tsRecessed") << int(tsRecessed) << 1 << QList<Pass>{{1, kHighlight}, {0, kText}};
    QTest::newRow("tsHeavyRecessed") << int(tsHeavyRecessed) << 1
                                     << QList<Pass>{{1, kHighlight}, {-1, kShadow}, {0, kText}};
    QTest::newRow("tsShadow 3") << int(tsShadow) << 3 << QList<Pass>{{3, kShadow}, {0, kText}};
  }
  void reliefPasses() {
    QFETCH(int, style);
    QFETCH(int, shift);
    QFETCH(QList<Pass>, passes);
    TLabel3D label;
    setUp(label, style);
    label.setShift(shift);
    QImage shown = picture(label);
    QCOMPARE(shown, expected(label, passes));
    // Every colour of a pass shows somewhere, and nothing else is drawn.
    int counted = countColour(shown, kBackground);
    for (const Pass& pass : passes) {
      // A pass that later passes cover completely would fail here, and the message names the
      // missing colour.
      QVERIFY2(countColour(shown, pass.color) > 0, qPrintable(pass.color.name()));
      if (pass.color != kBackground) counted += countColour(shown, pass.color);
    }
    QVERIFY(counted > 0);
  }

  void shadowLiesBelowRightOfTheText() {
    TLabel3D plain, raised;
    setUp(plain, tsNone);
    setUp(raised, tsRaised);
    QImage a = picture(plain), b = picture(raised);
    // The lowest, then rightmost text pixel: its neighbour down and right is shadow.
    QPoint last(-1, -1);
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) == kText.rgb()) last = QPoint(x, y);
    QVERIFY(last.x() >= 0);
    QCOMPARE(b.pixel(last + QPoint(1, 1)), kShadow.rgb());
  }

  void disabledTextIsGrey() {
    TLabel3D label;
    setUp(label, tsNone);
    label.setEnabled(false);
    QImage shown = picture(label);
    // A disabled label may draw no black text pixel at all, and some grey pixels must appear.
    QCOMPARE(countColour(shown, kText), 0);
    QVERIFY(countColour(shown, QColor(0x80, 0x80, 0x80)) > 0);
  }

  void frames_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    QTest::newRow("btRecessed") << int(btRecessed) << QColor(0x80, 0x80, 0x80) << QColor(Qt::white);
    QTest::newRow("btRaised") << int(btRaised) << QColor(Qt::white) << QColor(0x80, 0x80, 0x80);
  }
  void frames() {
    QFETCH(int, type);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    TLabel3D label;
    setUp(label, tsNone);
    label.setCaption(QString());
    label.setBorder(true);
    label.setBorderType(type);
    QImage shown = picture(label);
    // r and b are the last column and row: the top and left edges take the first colour, the
    // bottom and right edges the second, and background at (1, 1) shows the frame is one pixel
    // wide.
    const int r = label.width() - 1, b = label.height() - 1;
    QCOMPARE(shown.pixel(0, 0), topLeft.rgb());
    QCOMPARE(shown.pixel(r / 2, 0), topLeft.rgb());
    QCOMPARE(shown.pixel(0, b), topLeft.rgb());
    QCOMPARE(shown.pixel(r, 0), bottomRight.rgb());
    QCOMPARE(shown.pixel(r, b), bottomRight.rgb());
    QCOMPARE(shown.pixel(r / 2, b), bottomRight.rgb());
    QCOMPARE(shown.pixel(1, 1), kBackground.rgb());
  }

  void defaultFrameUsesThePen() {
    TLabel3D label;
    setUp(label, tsNone);
    label.setCaption(QString());
    label.setBorder(true);
    QImage shown = picture(label);
    // With a border but no border type set, the frame is expected in red at the corners and the
    // bottom midpoint; a border width of 0 removes it.
    const QRgb red = QColor(Qt::red).rgb();
    for (QPoint p : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 39), QPoint(79, 39), QPoint(40, 39)})
      QCOMPARE(shown.pixel(p), red);
    QCOMPARE(shown.pixel(1, 1), kBackground.rgb());
    label.setBorderWidth(0);
    QCOMPARE(picture(label).pixel(0, 0), kBackground.rgb());
  }

  void rotatedTextFillsItsBox() {
    TLabel3D label;
    setUp(label, tsNone);
    label.setAutoSize(true);
    const QSize flat = label.size();
    label.setEscapement(90);
    QFontMetrics fm(label.font());
    // At 90 degrees, automatic sizing swaps the sides: the width becomes the font height and the
    // height becomes the caption's advance.
    QCOMPARE(label.size(), QSize(fm.height(), fm.horizontalAdvance(label.caption())));
    QVERIFY(flat != label.size());
    QImage shown = picture(label);
    QVERIFY(countColour(shown, kText) > 0);
    label.setEscapement(-270);
    // An escapement of -270 is stored as its equivalent angle, 90.
    QCOMPARE(label.escapement(), 90);
  }

  void linkOpensMailThroughTheDesktop() {
    Opened opened;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opened, "open");
    TLabel3D label;
    int clicks = 0;
    connect(&label, &TLabel3D::clicked, [&] { ++clicks; });
    label.setLabelStyle(lsEMailAddress);
    label.setCaption(QStringLiteral("post@example.org"));
    label.resize(120, 20);
    // The click lands at (5, 5), inside the 120x20 label.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 1);
    QCOMPARE(opened.urls.size(), 0);  // no address: only OnClick
    label.setAddress(QStringLiteral("post@example.org"));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 2);
    // With an address set, the same click still emits clicked and also opens a mailto URL made
    // from the address.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:post@example.org"))});
    // The handler is removed so later tests use the default desktop handling again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  }

  void hoverUnderlinesAndColoursALink() {
    TLabel3D label;
    label.setLabelStyle(lsWWWAddress);
    label.setFontColor(QColor(0, 0, 0xFF));
    // The enter event is sent directly, without mouse movement; entering underlines the link,
    // turns it red and shows a pointing hand, and leaving restores the plain blue font.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    QVERIFY(label.font().underline());
    QCOMPARE(label.fontColor(), QColor(0xFF, 0, 0));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QVERIFY(!label.font().underline());
    QCOMPARE(label.fontColor(), QColor(0, 0, 0xFF));
  }
};

RegisterWidgetTest<Label3DPixelTest> registered;

}  // namespace vn::label3dtest

#include "Label3DPixelTest.moc"
