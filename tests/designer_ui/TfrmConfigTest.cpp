// "&Einstellungen..." through the real main window and the real modal dialog:
// the user's actions run inside the dialog's own event loop.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "designer/ui/ColorGrid.h"
#include "designer/ui/TfrmConfig.h"
#include "designer/ui/TfrmMain.h"
#include "platform/designsurface/DesignSurface.h"
#include "tests/designer_ui/MainWindowTestBase.h"

using vn::DesignSurface;
using vn::TfrmConfig;
using vn::TfrmMain;

namespace {

// All four hint flags, the state a fresh surface starts in.
constexpr int allHints =
    DesignSurface::htControl | DesignSurface::htSize | DesignSurface::htMove | DesignSurface::htInsert;

// A snapshot of every setting the dialog edits; the defaulted == compares all six fields at once.
struct Settings {
  bool visible;
  int stepX, stepY;
  QRgb color;
  bool snap;
  int hints;
  bool operator==(const Settings&) const = default;
};

Settings settingsOf(const DesignSurface& s) {
  return {s.gridVisible(), s.gridStepX(), s.gridStepY(), s.gridColor().rgb(), s.snapToGrid(), s.hints()};
}

// The settings a newly started window shows: visible 10 by 10 black grid, snapping on and every
// hint on.
const Settings startSettings{true, 10, 10, QColor(Qt::black).rgb(), true, allHints};

// Selecting all first makes the typed digits replace the spin box's value instead of being
// inserted into it.
void typeInto(QSpinBox* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// The colour grid's cell of a colour, clicked as the user does.
void clickColor(vn::ColorGrid* grid, int index) {
  // The grid has 4 by 4 cells: index % 4 picks the column and index / 4 the row, and 12 pixels
  // inward keeps the click inside the cell. For index 9 this gives column 1, row 2, so x is a
  // quarter of the width plus 12 and y half the height plus 12.
  const QPoint at(grid->width() * (index % 4) / 4 + 12, grid->height() * (index / 4) / 4 + 12);
  QTest::mouseClick(grid, Qt::LeftButton, {}, at);
}

// Every check box toggles from its start state; control and move hints go off, leaving size and
// insert on.
void changeEverything(TfrmConfig& d) {
  d.chkGridVisible->click();
  typeInto(d.edtGridStepX, "20");
  typeInto(d.edtGridStepY, "6");
  clickColor(d.GridColor, 9);  // red
  d.chkGridSnap->click();
  d.chkHintControl->click();
  d.chkHintMove->click();
}

}  // namespace

// Runs the configuration dialog from the main window's menu and compares what it shows and what it
// writes back against the design surface.
class TfrmConfigTest : public vn::test::MainWindowTestBase {
  Q_OBJECT

  DesignSurface& surface() { return window_->designer(); }

  // Opens the dialog from the menu; `user` acts on it while it runs modally and
  // ends it. Returns whether the dialog was seen at all.
  bool useDialog(const std::function<void(TfrmConfig&)>& user) {
    // The menu action runs the dialog modally, so trigger blocks; a timer started beforehand polls
    // for the visible dialog and acts inside its loop.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<TfrmConfig*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll.stop();
      seen = true;
      user(*dialog);
      // If the user callback left the dialog open, rejecting it lets trigger return instead of
      // blocking forever.
      if (dialog->isVisible()) dialog->reject();  // never leave the test hanging
    });
    poll.start();
    window_->action("itmFileConfig")->trigger();
    // By the time trigger returns the modal loop has ended, so seen tells whether the callback
    // ever ran.
    return seen;
  }

 private slots:
  void init() { setUpWindowTest(); }
  void cleanup() { tearDownWindowTest(); }

  void theDialogShowsTheSurfacesSettings() {
    start();
    surface().setGridStepY(7);
    surface().setHints(DesignSurface::htSize);
    QVERIFY(useDialog([](TfrmConfig& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Konfiguration"));
      // The dialog keeps fixed sizes and positions for its groups and buttons.
      QCOMPARE(d.size(), QSize(301, 361));
      QCOMPARE(d.grpGrid->geometry(), QRect(10, 10, 151, 291));
      QCOMPARE(d.grpHints->geometry(), QRect(170, 10, 121, 121));
      QCOMPARE(d.cmdOK->geometry(), QRect(10, 320, 101, 31));
      QCOMPARE(d.cmdCancel->geometry(), QRect(190, 320, 101, 31));
      // The spin box accepts 2 to 100, a wider range than the surface itself keeps.
      QCOMPARE(d.edtGridStepX->minimum(), 2);
      QCOMPARE(d.edtGridStepX->maximum(), 100);
      QVERIFY(d.chkGridVisible->isChecked());
      QCOMPARE(d.edtGridStepX->value(), 10);
      QCOMPARE(d.edtGridStepY->value(), 7);
      QCOMPARE(d.GridColor->foregroundColor(), QColor(Qt::black));
      QVERIFY(d.chkGridSnap->isChecked());
      QVERIFY(!d.chkHintControl->isChecked());
      QVERIFY(d.chkHintSize->isChecked());
      QVERIFY(!d.chkHintMove->isChecked());
      QVERIFY(!d.chkHintInsert->isChecked());
      d.cmdCancel->click();
    }));
  }

  void cancelChangesNothingEvenAfterChangingEverything() {
    start();
    QVERIFY(useDialog([](TfrmConfig& d) {
      changeEverything(d);
      // Escape closes the dialog like Cancel, and none of the changes reach the surface.
      QTest::keyClick(&d, Qt::Key_Escape);
    }));
    QCOMPARE(settingsOf(surface()), startSettings);
  }

  void okWritesEverySettingBack() {
    start();
    QVERIFY(useDialog([](TfrmConfig& d) {
      changeEverything(d);
      d.cmdOK->click();
    }));
    QCOMPARE(settingsOf(surface()),
             (Settings{false, 20, 6, QColor(255, 0, 0).rgb(), false, DesignSurface::htSize | DesignSurface::htInsert}));
  }

  // A colour that is not one of the grid's cells survives OK untouched, since the grid never
  // replaced it.
  void okWithoutChangesKeepsEvenAColourTheGridDoesNotOffer() {
    start();
    surface().setGridColor(QColor(1, 2, 3));
    const Settings before = settingsOf(surface());
    QVERIFY(useDialog([](TfrmConfig& d) { d.cmdOK->click(); }));
    QCOMPARE(settingsOf(surface()), before);
  }

  void aStepAbove32BecomesTheSurfacesLimitAndShowsSoOnReopening() {
    start();
    QVERIFY(useDialog([](TfrmConfig& d) {
      typeInto(d.edtGridStepX, "50");
      d.cmdOK->click();
    }));
    // The typed 50 is clamped to 32 by the surface, and reopening the dialog shows the clamped
    // value.
    QCOMPARE(surface().gridStepX(), 32);
    int shown = 0;
    QVERIFY(useDialog([&](TfrmConfig& d) {
      shown = d.edtGridStepX->value();
      d.cmdCancel->click();
    }));
    QCOMPARE(shown, 32);
  }

  void aNewStartBeginsWithTheDefaults() {
    start();
    QVERIFY(useDialog([](TfrmConfig& d) {
      changeEverything(d);
      d.cmdOK->click();
    }));
    QVERIFY(!(settingsOf(surface()) == startSettings));
    // A new window starts from the defaults, so settings accepted in the old one do not persist
    // across starts.
    window_.reset();
    start();
    QCOMPARE(settingsOf(surface()), startSettings);
  }

  void theColourGridFollowsArrowKeys() {
    vn::ColorGrid grid;
    grid.resize(100, 100);
    QSignalSpy changed(&grid, &vn::ColorGrid::foregroundChanged);
    // Left from the starting cell wraps to the other end of the same row, and each move emits
    // foregroundChanged once.
    QTest::keyClick(&grid, Qt::Key_Left);  // wraps round within the row
    QCOMPARE(grid.foregroundColor(), QColor(128, 128, 0));
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.foregroundColor(), QColor(192, 192, 192));
    QCOMPARE(changed.count(), 2);
    grid.setForegroundColor(QColor(1, 2, 3));  // not offered: the choice stays
    QCOMPARE(grid.foregroundColor(), QColor(192, 192, 192));
  }
};

QTEST_MAIN(TfrmConfigTest)
#include "TfrmConfigTest.moc"
