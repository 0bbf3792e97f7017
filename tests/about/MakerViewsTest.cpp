/*
 * Checks that the about-box widgets follow their design-time models. After registerMakerViews,
 * makeControlView builds a TLabel3D or TGradientFill for a model created from its ClassInfo. The
 * test then checks the widget's starting state and that property assignments on the model appear
 * on the widget. model() turns the created object into an owned TControl.
 */
#include <QTest>

#include "platform/classes/TControl.h"
#include "platform/stdctrls/MakerControls.h"
#include "platform/views/ControlView.h"
#include "platform/views/ViewFactory.h"
#include "shared/about/MakerViews.h"
#include "shared/about/TGradientFill.h"
#include "shared/about/TLabel3D.h"
#include "tests/about/WidgetTests.h"

namespace vn {
namespace {

using namespace maker;

std::unique_ptr<TControl> model(const ClassInfo& cls) {
  // create returns a base-typed owner; release and static_cast move ownership into a TControl
  // pointer without a runtime type check.
  return std::unique_ptr<TControl>(static_cast<TControl*>(cls.create().release()));
}

class MakerViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { registerMakerViews(); }

  void label3DModelDrivesItsWidget() {
    QWidget form;
    auto label = model(TLabel3DClass());
    auto view = makeControlView(*label, &form);
    auto* widget = qobject_cast<TLabel3D*>(view->widget());
    QVERIFY(widget);
    QCOMPARE(widget->textStyle(), int(tsRaised));
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    // The caption is assigned as single-byte text, and the widget is expected to show the same
    // characters, written here in UTF-8.
    label->assign("Caption", std::string("Gr\xFC\xDF"
                                         "e"));
    label->assign("Escapement", std::int64_t{-30});
    label->assign("TextStyle", std::int64_t{tsShadow});
    label->assign("LabelStyle", std::int64_t{lsWWWAddress});
    label->assign("Address", std::string("example.org"));
    QCOMPARE(widget->caption(), QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                                  "e"));
    // An escapement of -30 is stored as -30 + 360 = 330.
    QCOMPARE(widget->escapement(), 330);
    QCOMPARE(widget->textStyle(), int(tsShadow));
    QCOMPARE(widget->labelStyle(), int(lsWWWAddress));
    QCOMPARE(widget->address(), QStringLiteral("example.org"));
    label->sub("Font").assign("Color", std::int64_t{0x0000FF});  // red, in the platform's byte order
    QCOMPARE(widget->fontColor(), QColor(0xFF, 0, 0));
  }

  void gradientFillModelDrivesItsWidget() {
    QWidget form;
    auto fill = model(TGradientFillClass());
    auto view = makeControlView(*fill, &form);
    auto* widget = qobject_cast<TGradientFill*>(view->widget());
    QVERIFY(widget);
    QCOMPARE(widget->size(), QSize(105, 105));
    fill->assign("BeginColor", std::int64_t{0x0000FF});
    fill->assign("EndColor", std::int64_t{0xFF0000});
    fill->assign("FillDirection", std::int64_t{fdLeftToRight});
    fill->assign("NumberOfColors", std::int64_t{3});
    QCOMPARE(widget->bandCount(), 3);
    QImage image = picture(*widget);
    // In the platform's byte order the begin value is red and the end value is blue, so left to
    // right runs from red at column 0 to blue at column 104.
    QCOMPARE(image.pixel(0, 50), QColor(0xFF, 0, 0).rgb());
    QCOMPARE(image.pixel(104, 50), QColor(0, 0, 0xFF).rgb());
    // MulDiv(1, -255, 2) = -128 and MulDiv(1, 255, 2) = 128: halves away from zero.
    QCOMPARE(image.pixel(52, 50), QColor(0x7F, 0, 0x80).rgb());
  }
};

RegisterWidgetTest<MakerViewsTest> registered;

}  // namespace
}  // namespace vn

#include "MakerViewsTest.moc"
