// Renders the designer with a document of all 19 palette classes into PNG files
// of the directory named on the command line: design mode, test mode, a
// selection of several controls, a rubber band under way, the popup menu and
// the configuration dialog. Runs on the offscreen platform; the windows are
// drawn where they stand on the screen.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <QComboBox>
#include <QMenu>
#include <QTabWidget>

#include "designer/document/BitmapPicture.h"
#include "designer/ui/TfrmConfig.h"
#include "platform/qttext/QtGermanTranslations.h"
#include "tests/designer_ui/AllClassesForm.h"
#include "tests/designer_ui/ScriptedUserDialogs.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/stringtree/StringTree.h"
#include "platform/views/ControlView.h"

namespace {

vn::Bytes bitmapFile() {
  QImage image(90, 90, QImage::Format_RGB32);
  image.fill(QColor(200, 225, 250));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 190, 40));
  p.drawEllipse(55, 12, 20, 20);
  p.setBrush(QColor(60, 140, 60));
  p.drawPolygon(QPolygon({QPoint(0, 90), QPoint(30, 40), QPoint(55, 70), QPoint(68, 55), QPoint(90, 90)}));
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return vn::Bytes(bytes.begin(), bytes.end());
}

// The main window, the design form and any further top-level windows (a menu,
// a dialog) on one desktop.
void shoot(vn::TfrmMain& main, const QString& path, std::vector<QWidget*> more = {}) {
  QApplication::processEvents();
  std::vector<QWidget*> windows{&main, main.designForm()};
  windows.insert(windows.end(), more.begin(), more.end());
  QRect area;
  for (QWidget* w : windows) area = area.united(w->geometry());
  area = area.adjusted(-16, -36, 16, 16);
  QImage shot(area.size(), QImage::Format_RGB32);
  shot.fill(QColor(58, 110, 165));
  QPainter p(&shot);
  for (QWidget* w : windows) {
    QRect r = w->geometry().translated(-area.topLeft());
    if (w->windowFlags().testFlag(Qt::Popup)) {  // menus have no caption
      p.drawImage(r.topLeft(), w->grab().toImage());
      continue;
    }
    // A plain frame with the window's caption stands in for the window manager's.
    QRect frame = r.adjusted(-3, -22, 3, 3);
    p.fillRect(frame, QColor(212, 208, 200));
    p.fillRect(QRect(frame.left() + 3, frame.top() + 3, frame.width() - 6, 18), QColor(10, 36, 106));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(frame.left() + 8, frame.top() + 3, frame.width() - 16, 18), Qt::AlignVCenter, w->windowTitle());
    p.drawImage(r.topLeft(), w->grab().toImage());
  }
  p.end();
  shot.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vn::installGermanQtTranslations(app);  // as the designer does
  if (argc != 2) return 2;
  const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  vn::test::ScriptedUserDialogs dialogs;
  vn::TfrmMain main(dialogs, {});
  main.show();
  main.FormActivate();
  vn::test::fillWithAllClasses(main);
  vn::TControl& form = *main.document().DesignForm();
  form.FindComponent("Image1")->assign("Picture", vn::pictureDataFromBitmap(bitmapFile()));
  auto control = [&](const char* name) { return static_cast<vn::TControl*>(form.FindComponent(name)); };
  main.designer().select(control("Button1"));
  shoot(main, dir + "designer-design.png");

  main.designer().setSelection({control("Edit1"), control("MultiEdit1"), control("Button1"), control("CheckBox1")});
  shoot(main, dir + "designer-selection.png");

  // A rubber band from empty form area, the mouse still pressed.
  QWidget* surface = main.designForm();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(365, 350));
  QTest::mouseMove(surface, QPoint(300, 300));
  QTest::mouseMove(surface, QPoint(200, 230));
  shoot(main, dir + "designer-rubber-band.png");
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(200, 230));

  main.designer().select(control("Panel1"));
  QMenu* popup = main.popupMenu();
  popup->popup(surface->mapToGlobal(QPoint(300, 300)));
  shoot(main, dir + "designer-popup.png", {popup});
  popup->hide();

  main.designer().select(control("Button1"));
  vn::TfrmConfig config(&main);
  config.presetFrom(main.designer());
  config.show();
  config.move(main.geometry().center() - QPoint(150, 180));
  shoot(main, dir + "designer-config.png", {&config});
  config.hide();

  // The inspector with a set and the font opened, then the events tab with the
  // handler drop-down open.
  vn::PropertyInspector& inspector = *main.properties();
  for (const char* path : {"Anchors", "Font"}) inspector.itemOf(path)->setExpanded(true);
  inspector.scrollToItem(inspector.itemOf("Anchors"), QAbstractItemView::PositionAtTop);
  shoot(main, dir + "designer-inspector.png");

  main.document().SetComponentEvent(*control("Label1"), "OnClick", "TNotifyEvent", "LabelClick");
  main.document().SetComponentEvent(*control("Edit1"), "OnChange", "TNotifyEvent", "NameChanged");
  main.document().SetComponentEvent(*control("Button1"), "OnClick", "TNotifyEvent", "Button1Click");
  main.designer().select(control("Button1"));
  vn::StringTree& events = *main.eventsTree();
  main.findChild<QTabWidget*>("PageControlProperties")->setCurrentWidget(&events);
  events.setCurrentItem(events.row(0));
  auto* handler = events.viewport()->findChild<QComboBox*>();
  handler->showPopup();
  shoot(main, dir + "designer-events.png", {handler->view()->window()});
  handler->hidePopup();
  main.findChild<QTabWidget*>("PageControlProperties")->setCurrentIndex(0);

  main.action("itmScriptTest")->trigger();
  auto widgetOf = [&](const char* name) {
    return main.designForm()->viewOf(*static_cast<vn::TControl*>(form.FindComponent(name)))->widget();
  };
  auto* edit = static_cast<QLineEdit*>(widgetOf("Edit1"));
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "Schmidt");
  QTest::mouseClick(widgetOf("CheckBox1"), Qt::LeftButton, {}, QPoint(6, 8));
  QTest::mouseClick(widgetOf("RadioButton1"), Qt::LeftButton, {}, QPoint(6, 8));
  shoot(main, dir + "designer-test.png");
  main.document().SetModified(false);
  return 0;
}
