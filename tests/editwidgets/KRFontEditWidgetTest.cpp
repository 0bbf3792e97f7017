/*
 * Exercises KRFontEditWidget, a combo box of font names whose popup is accompanied by a separate
 * preview window showing sample text in the highlighted font. The tests cover where the preview
 * opens relative to the control and the screen edges, and how a chosen font moves to the top and
 * becomes fontName. They also cover the decoration colours drawn on the closed field and the model
 * binding made through makeControlView.
 */
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "platform/editwidgets/KREditViews.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/stdctrls/KREditClasses.h"
#include "platform/views/ColorMap.h"
#include "platform/views/ViewFactory.h"
#include "tests/editwidgets/FocusWindow.h"

namespace vn {

class KRFontEditWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  // Without setFontNames the combo is filled from the installed fonts, and its row count matches
  // the names held in list().
  void theInstalledFontsAreListed() {
    KRFontEditWidget edit;
    QVERIFY(edit.count() > 0);
    QCOMPARE(edit.count(), static_cast<int>(edit.list().names().size()));
  }

  // The preview opens with its top-left corner at the control's bottom-right corner in global
  // coordinates and shows "AaBbYyZz" by default. It must not become the active window. Closing
  // with no current index chooses nothing, so after the short wait "Alpha" is still the first
  // item.
  void openingShowsThePreviewBesideTheControlWithoutTakingTheFocus() {
    KRFontEditWidget edit;
    edit.setFontNames({"Alpha", "Beta", "Gamma", "Delta"});
    edit.move(10, 10);
    edit.resize(120, 21);
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.showPopup();
    QVERIFY(edit.preview()->isVisible());
    QCOMPARE(edit.preview()->pos(), edit.mapToGlobal(QPoint(edit.width(), edit.height())));
    QCOMPARE(edit.previewPanel()->text(), QString("AaBbYyZz"));
    QVERIFY(!edit.preview()->isActiveWindow());
    edit.view()->setCurrentIndex({});
    edit.hidePopup();  // nothing chosen
    QVERIFY(!edit.preview()->isVisible());
    QTest::qWait(10);
    QCOMPARE(edit.itemText(0), QString("Alpha"));
  }

  // Near the right edge the preview opens left of the control, near the
  // bottom above it; it stays on the screen either way.
  void nearTheScreensEdgesThePreviewOpensLeftOfOrAboveTheControl_data() {
    // Each row pushes the control toward one edge or a corner; the x and y checks are decided
    // independently.
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("right edge") << true << false;
    QTest::newRow("bottom edge") << false << true;
    QTest::newRow("bottom right corner") << true << true;
  }

  // Worked case for a 300x75 preview: near the right edge its x is control.left - 300, so its
  // right side meets the control's left side; otherwise it starts at control.right + 1. Near the
  // bottom its y is control.top - 75; otherwise it is control.bottom + 1. Every placement must
  // stay inside the available screen area.
  void nearTheScreensEdgesThePreviewOpensLeftOfOrAboveTheControl() {
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    KRFontEditWidget edit;
    edit.setFontNames({"Alpha", "Beta", "Gamma"});
    edit.setPopUpSize(300, 75);
    edit.resize(120, 21);
    QRect area = edit.screen()->availableGeometry();
    // At area.right - 130 only 10 pixels remain to the right of the 120-wide control, and at
    // area.bottom - 40 only 19 remain below it, too little for the preview.
    edit.move(right ? area.right() - 130 : area.left() + 50, bottom ? area.bottom() - 40 : area.top() + 50);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QRect control(edit.mapToGlobal(QPoint(0, 0)), edit.size());
    edit.showPopup();
    QRect preview = edit.preview()->geometry();
    QVERIFY(edit.preview()->isVisible());
    QCOMPARE(preview.size(), QSize(300, 75));
    QCOMPARE(preview.x(), right ? control.left() - 300 : control.right() + 1);
    QCOMPARE(preview.y(), bottom ? control.top() - 75 : control.bottom() + 1);
    QVERIFY(area.contains(preview));
    edit.hidePopup();
    QVERIFY(!edit.preview()->isVisible());
  }

  // Highlighting row 2 previews "Gamma" with the configured text. Return chooses it: it moves to
  // row 0, becomes current and the fontName, fontChosen fires once and lastUsedIndex becomes 0.
  // QTRY waits because the reordering shows up only later.
  void aChosenFontMovesToTheTopAndIsTheFontName() {
    KRFontEditWidget edit;
    edit.setFontNames({"Alpha", "Beta", "Gamma", "Delta"});
    edit.setPreviewText("Hallo");
    QSignalSpy chosen(&edit, &KRFontEditWidget::fontChosen);
    edit.show();
    edit.showPopup();
    QAbstractItemView* view = edit.view();
    view->setCurrentIndex(edit.model()->index(2, 0));
    QCOMPARE(edit.previewPanel()->font().family(), QString("Gamma"));
    QCOMPARE(edit.previewPanel()->text(), QString("Hallo"));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(edit.itemText(0), QString("Gamma"));
    QCOMPARE(edit.currentIndex(), 0);
    QCOMPARE(edit.fontName(), QString("Gamma"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(edit.list().lastUsedIndex(), 0);
    QVERIFY(!edit.preview()->isVisible());
  }

  // The focus is brought in with Shift+Tab from the after widget, so it arrives as keyboard focus.
  void focusColourAndUnderlineShowOnTheClosedField() {
    FocusWindow<KRFontEditWidget> w;
    KRFontEditWidget* edit = w.edit;
    QLineEdit* after = w.after;
    edit->setFontNames({"Alpha", "Beta"});
    edit->decoration().SetFocusedColor(0xFFE0C0);
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(edit->hasFocus());
    QStyleOptionComboBox option;
    option.initFrom(edit);
    // The field rectangle comes from the style, so the pixels sampled one inside its corner do not
    // depend on style metrics.
    QRect field = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, edit);
    // The expected QColor has the red and blue bytes of 0xFFE0C0 swapped, which is how the
    // decoration's integer colour maps to a QColor here.
    QCOMPARE(edit->grab().toImage().pixelColor(field.left() + 1, field.top() + 1), QColor(0xC0, 0xE0, 0xFF));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->grab().toImage().pixelColor(field.left() + 1, field.top() + 1), QColor(255, 255, 255));
    edit->setEditStyle(TEditStyle::esUnderline);
    edit->decoration().SetLineStyle(TBevelStyle::bsLowered);
    QImage image = edit->grab().toImage();
    // As in the plain edit, the underline's two bottom rows are shadow above highlight.
    QCOMPARE(image.pixelColor(field.left() + 1, edit->height() - 2), toQColor(DecorationBtnShadowColor));
    QCOMPARE(image.pixelColor(field.left() + 1, edit->height() - 1), toQColor(DecorationBtnHighlightColor));
  }

  // PopUpWidth sets the preview's width before it is shown. Down on the closed list selects
  // "Alpha", which is written to "FontName" at once. MoveUsedToTop and FocusedColor assigned in
  // the model reach the list and the decoration.
  void theViewWritesTheChosenFontBack() {
    registerEditViews();
    auto object = TKRFontEditClass().create();
    std::unique_ptr<TControl> model(dynamic_cast<TControl*>(object.release()));
    model->assign("PreviewText", std::string("Vorschau"));
    model->assign("PopUpWidth", std::int64_t{400});
    QWidget window;
    auto view = makeControlView(*model, &window);
    auto* edit = qobject_cast<KRFontEditWidget*>(view->widget());
    QVERIFY(edit);
    QCOMPARE(edit->preview()->width(), 400);
    edit->setFontNames({"Alpha", "Beta"});
    window.show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down);  // on the closed list
    QCOMPARE(model->text("FontName"), std::string("Alpha"));
    model->assign("MoveUsedToTop", false);
    QVERIFY(!edit->list().moveUsedToTop());
    model->assign("FocusedColor", std::int64_t{0xFFE0C0});
    QCOMPARE(edit->decoration().focusedColor(), 0xFFE0C0);
  }
};

}  // namespace vn

// QTEST_MAIN runs each private slot as a test; the moc include supplies the Q_OBJECT code for this
// file.
QTEST_MAIN(vn::KRFontEditWidgetTest)
#include "KRFontEditWidgetTest.moc"
