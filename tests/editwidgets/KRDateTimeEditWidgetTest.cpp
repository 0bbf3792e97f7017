#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KREditViews.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/views/ViewFactory.h"

namespace vn {

class KRDateTimeEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void daysSince1899AndBack() {
    QCOMPARE(KRDateTimeEditWidget::fromDays(46000.5), QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
    QCOMPARE(KRDateTimeEditWidget::toDays(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
  }

  void returnIsSwallowedAndMovesTheFocusWithKsReturnAndTheFocusColourShows() {
    QWidget window;
    auto* edit = new KRDateTimeEditWidget(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->decoration().SetFocusedColor(0xFFE0C0);
    edit->setFocus();
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xC0, 0xE0, 0xFF));
    QDateTime before = edit->dateTime();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->dateTime(), before);
    edit->decoration().SetKeys(ksReturn);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(after->hasFocus());
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
  }

  void theViewShowsTheModelsDateAndWritesChangesBack() {
    registerEditViews();
    auto object = TKRDateTimeEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("Date", 46000.0);
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRDateTimeEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->date(), QDate(2025, 12, 9));
    window.show();
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(model->number("Date"), 46001.0);
  }
};

}  // namespace vn

QTEST_MAIN(vn::KRDateTimeEditWidgetTest)
#include "KRDateTimeEditWidgetTest.moc"
