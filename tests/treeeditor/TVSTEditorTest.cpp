// The tree editor's links over a real StringTree with each of the maker's
// edits: real keys, mouse clicks and focus changes in an active window.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/editwidgets/KRButtonEditWidget.h"
#include "platform/editwidgets/KRColorEditWidget.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KREditWidget.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/stringtree/StringTree.h"
#include "platform/treeeditor/TVSTEditor.h"
#include "platform/treeeditor/TVSTEditorLink.h"

using namespace vn;

namespace {

// The navigation table's first-row and last-row cases are built on kRows - 1.
constexpr int kRows = 5;
// Outside the editor kinds, so it can share the kind column; Form maps it back to ekDateTimeEdit
// when creating the link and when finding the control.
constexpr int kTimeKind = 100;  // the date-time edit in its time kind, for the tables

// A form with the tree, a field to click away to, and the seven edits on a
// panel of their own: the parent they must come back to.
struct Form {
  QWidget window;
  // Every edit is made a child of home, so home is the parent the editor records for each and must
  // restore when an edit ends.
  QWidget* home = new QWidget(&window);
  StringTree* tree = new StringTree(&window);
  QLineEdit* elsewhere = new QLineEdit(&window);
  KREditWidget* edit = new KREditWidget(home);
  KRButtonEditWidget* buttonEdit = new KRButtonEditWidget(home);
  KRComboEditWidget* comboEdit = new KRComboEditWidget(home);
  KRNumEditWidget* numEdit = new KRNumEditWidget(home);
  KRDateTimeEditWidget* dateTimeEdit = new KRDateTimeEditWidget(home);
  KRColorEditWidget* colorEdit = new KRColorEditWidget(home);
  KRFontEditWidget* fontEdit = new KRFontEditWidget(home);
  // Declared after the window, so it is destroyed before the window and so before the controls it
  // was given.
  TVSTEditor editor{&window};
  // The kind the create-editor handler asks for; tests set it before opening a row.
  int kind = ekEdit;
  QList<QStringList> written;  // row, column, text of each newText

  Form() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tree);
    layout->addWidget(elsewhere);
    layout->addWidget(home);
    window.resize(300, 400);
    QList<QStringList> rows;
    // Column 0 holds RowN and column 1 oldN; escape tests compare against these old texts.
    for (int i = 0; i < kRows; ++i) rows.append({QStringLiteral("Row%1").arg(i), QStringLiteral("old%1").arg(i)});
    tree->setRows(rows);
    // Only columns after the first are editable, so open(row) edits column 1.
    tree->setEditingHandler([](QTreeWidgetItem*, int column) { return column > 0; });
    tree->setCreateEditorHandler([this](QTreeWidgetItem*, int, std::unique_ptr<IVTEditLink>& link) {
      // Every edit the tree starts goes through the one TVSTEditor, which refuses a second link
      // while one is held.
      editor.CreateEditLink(link, kind == kTimeKind ? ekDateTimeEdit : kind);
    });
    // As the events tab does: a row that becomes current is edited at once.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [this](QTreeWidgetItem* node) { tree->EditNode(node, 1); });
    // Row and column are stored as strings, so a whole sequence of writes compares against a
    // QList<QStringList> literal.
    QObject::connect(tree, &StringTree::newText, tree, [this](QTreeWidgetItem* node, int column, const QString& text) {
      written.append({QString::number(tree->indexOfTopLevelItem(node)), QString::number(column), text});
    });
    // Assigning each control records its current parent, home, as the one to return it to.
    editor.SetEditor(edit);
    editor.SetButtonEditor(buttonEdit);
    editor.SetComboEditor(comboEdit);
    editor.SetNumEditor(numEdit);
    editor.SetDateTimeEditor(dateTimeEdit);
    editor.SetColorEditor(colorEdit);
    editor.SetFontEditor(fontEdit);
    // Three items give the list-style controls an item after the current one to step to and an
    // index 2 to click.
    comboEdit->addItems({"Alpha", "Beta", "Gamma"});
    // The unit makes the num edit's written text end in " mm", as change() expects.
    numEdit->core().SetValueUnit("mm");
    dateTimeEdit->setDate(QDate(2026, 12, 13));
    dateTimeEdit->setTime(QTime(10, 20, 30));
    colorEdit->setCurrentIndex(0);
    fontEdit->setFontNames({"Alpha", "Beta", "Gamma"});
    fontEdit->setFontName("Alpha");
  }
  // Maps the time kind to the date-time edit, the control that serves it.
  QWidget* control() const { return editor.editorOf(kind == kTimeKind ? ekDateTimeEdit : kind); }
  // The widget that has the keys while the control is focused.
  QWidget* keys() const { return QApplication::focusWidget(); }
  // All must hold: the tree is editing, the given row is focused, and the control is shown inside
  // the tree's viewport rather than on home.
  bool editingRow(int row) const {
    return tree->IsEditing() && tree->FocusedNode() == tree->row(row) && control()->isVisible() &&
           control()->parentWidget() == tree->viewport();
  }
  // The tests depend on focus changes and key delivery, which need an active window; false when it
  // never becomes active.
  bool show() {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
  }
  // Making the row current fires the currentItemChanged connection, which starts the edit before
  // setCurrentItem returns, so editingRow can be checked at once.
  bool open(int row) {
    tree->setCurrentItem(tree->row(row));
    return editingRow(row);
  }
};

// Changes the control's value with real keys; text: what the cell then gets.
void change(Form& f, QString& text) {
  // Keys go to whatever holds focus, which can be a child of the control rather than the control.
  QWidget* keys = f.keys();
  switch (f.kind) {
    case ekEdit:
    case ekButtonEdit:
    case ekComboEdit:
      QTest::keyClicks(keys, "abc");
      text = "abc";
      return;
    case ekNumEdit:
      QTest::keyClicks(keys, "12");
      // The expected text follows the locale's decimal point, with two decimals and the unit; e.g.
      // with a comma locale typing 12 gives "12,00 mm".
      text = QLocale().decimalPoint() == QStringLiteral(",") ? "12,00 mm" : "12.00 mm";
      return;
    case ekDateTimeEdit:
      // The digits go into the section holding the cursor; the expected cell text uses the
      // locale's short date format.
      QTest::keyClicks(keys, "24");  // the day
      text = QLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat);
      return;
    case kTimeKind:
      QTest::keyClicks(keys, "15");  // the hour
      text = QLocale().toString(QTime(15, 20, 30), QLocale::LongFormat);
      return;
    case ekColorEdit:
    case ekFontEdit: {
      // Colour and font edits are combos: Alt+Down opens the list, Down then Return picks the next
      // item, whose text is read first because the index then changes.
      auto* combo = static_cast<QComboBox*>(f.control());
      QString next = combo->itemText(combo->currentIndex() + 1);
      QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
      // The popup shows asynchronously, so its visibility is polled for up to a second.
      QTRY_VERIFY_WITH_TIMEOUT(combo->view()->isVisible(), 1000);
      QTest::keyClick(combo->view(), Qt::Key_Down);
      QTest::keyClick(combo->view(), Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(!combo->view()->isVisible(), 1000);
      text = next;
      return;
    }
  }
}

struct KindRow {
  const char* name;
  int kind;
};
// Every kind the data-driven tests run with; each name becomes a row tag.
const KindRow kKinds[] = {{"edit", ekEdit},
                          {"button edit", ekButtonEdit},
                          {"combo edit", ekComboEdit},
                          {"num edit", ekNumEdit},
                          {"date edit", ekDateTimeEdit},
                          {"time edit", kTimeKind},
                          {"color edit", ekColorEdit},
                          {"font edit", ekFontEdit}};

void addKinds() {
  QTest::addColumn<int>("kind");
  for (const KindRow& k : kKinds) QTest::newRow(k.name) << k.kind;
}

}  // namespace

class TVSTEditorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form> form_;

  // QFETCH reads the current data row, so this works only inside a data-driven test function. Each
  // call builds a fresh Form, and cleanup destroys it after the row.
  Form& form() {
    QFETCH(int, kind);
    form_ = std::make_unique<Form>();
    form_->kind = kind;
    if (kind == kTimeKind) form_->dateTimeEdit->setKind(1);
    return *form_;
  }

 private slots:
  // Qt Test calls cleanup after every test function and data row, so no row's window or focus
  // reaches the next.
  void cleanup() { form_.reset(); }

  void escapeCancelsAndTheControlGoesHome_data() { addKinds(); }
  void escapeCancelsAndTheControlGoesHome() {
    Form& f = form();
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    // Polled because focus reaches the control only after the event loop runs; for compound
    // controls a child holds it.
    QTRY_VERIFY(f.control()->hasFocus() || f.control()->isAncestorOf(QApplication::focusWidget()));
    QString text;
    change(f, text);
    QTest::keyClick(f.keys(), Qt::Key_Escape);
    QVERIFY(!f.tree->IsEditing());
    // Escape drops the typed change: the cell keeps old1 and newText is never emitted.
    QCOMPARE(f.tree->row(1)->text(1), QStringLiteral("old1"));
    QVERIFY(f.written.isEmpty());
    QCOMPARE(f.control()->parentWidget(), f.home);
    QVERIFY(f.control()->isHidden());
    QCOMPARE(f.editor.link(), nullptr);
    QVERIFY(f.tree->hasFocus());
  }

  void returnWritesTheKindsTextAndGoesToTheNextRow_data() { addKinds(); }
  void returnWritesTheKindsTextAndGoesToTheNextRow() {
    Form& f = form();
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    QSignalSpy changes(&f.editor, &TVSTEditor::OnChange);
    QString text;
    change(f, text);
    QVERIFY(!changes.isEmpty());
    // OnChange's first argument is the control whose value changed.
    QCOMPARE(changes.first().first().value<QWidget*>(), f.control());
    QTest::keyClick(f.keys(), Qt::Key_Return);
    // Return writes once (row 1, column 1, the kind's text), then the current row moves and row 2
    // is opened.
    QCOMPARE(f.written, (QList<QStringList>{{"1", "1", text}}));
    QCOMPARE(f.tree->row(1)->text(1), text);
    QVERIFY(f.editingRow(2));
    QVERIFY(f.tree->row(2)->isSelected());
    QTest::keyClick(f.keys(), Qt::Key_Return);  // unchanged: nothing written
    QCOMPARE(f.written.size(), 1);
    QVERIFY(f.editingRow(3));
  }

  void navigationKeys_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");  // -1: no row focused; the same row: still editing it
    const struct {
      const char* name;
      int from, key, modifiers, to;
    } moves[] = {
        {"Up", 2, Qt::Key_Up, 0, 1},
        {"Down", 2, Qt::Key_Down, 0, 3},
        {"Up on the first row", 0, Qt::Key_Up, 0, -1},
        {"Down on the last row", kRows - 1, Qt::Key_Down, 0, -1},
        {"Return on the last row", kRows - 1, Qt::Key_Return, 0, -1},
        {"Page Down", 0, Qt::Key_PageDown, 0, kRows - 1},
        {"Page Up", kRows - 1, Qt::Key_PageUp, 0, 0},
        {"Ctrl+Down", 2, Qt::Key_Down, Qt::ControlModifier, 2},
        {"Shift+Up", 2, Qt::Key_Up, Qt::ShiftModifier, 2},
        {"Shift+Return", 2, Qt::Key_Return, Qt::ShiftModifier, 2},
    };
    // Crosses every kind with every move: 8 kinds × 10 moves = 80 rows.
    for (const KindRow& k : kKinds)
      for (const auto& m : moves)
        QTest::addRow("%s, %s", k.name, m.name) << k.kind << m.from << m.key << m.modifiers << m.to;
  }
  void navigationKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    Form& f = form();
    QVERIFY(f.show());
    QVERIFY(f.open(from));
    // Page Down from row 0 stays within the five rows and lands on the last, since the step stops
    // at the end.
    QTest::keyClick(f.keys(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A move past either end ends the edit, leaves no focused node and returns the control to
    // home.
    if (to < 0) {
      QVERIFY(!f.tree->IsEditing());
      QCOMPARE(f.tree->FocusedNode(), nullptr);
      QCOMPARE(f.control()->parentWidget(), f.home);
    } else {
      QVERIFY(f.editingRow(to));
    }
  }

  void leavingTheControlEndsTheEdit_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("byTab");
    for (bool tab : {false, true}) {
      const char* how = tab ? "Tab" : "click";
      for (const KindRow& k : kKinds)
        // Tab steps through a date's or time's parts first.
        if (!tab || (k.kind != ekDateTimeEdit && k.kind != kTimeKind))
          QTest::addRow("%s, %s", k.name, how) << k.kind << tab;
    }
  }
  void leavingTheControlEndsTheEdit() {
    QFETCH(bool, byTab);
    Form& f = form();
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    QString text;
    change(f, text);
    if (byTab)
      QTest::keyClick(f.keys(), Qt::Key_Tab);
    else
      QTest::mouseClick(f.elsewhere, Qt::LeftButton);
    // Unlike Escape, leaving the control commits: the cell shows the new text and the control goes
    // home hidden.
    QVERIFY(!f.tree->IsEditing());
    QCOMPARE(f.tree->row(1)->text(1), text);
    QCOMPARE(f.control()->parentWidget(), f.home);
    QVERIFY(f.control()->isHidden());
    // Only a click has a known focus target; where Tab puts focus is not checked.
    if (!byTab) QVERIFY(f.elsewhere->hasFocus());
  }

  // While a list, calendar, popup or button handler is open, focus changes and
  // the navigation keys are the control's.
  void anOpenControlKeepsTheEdit_data() {
    // The plain edit and the time kind are left out; every other kind opens a button handler,
    // popup, calendar or list below.
    QTest::addColumn<int>("kind");
    for (const KindRow& k : kKinds)
      if (k.kind != ekEdit && k.kind != kTimeKind) QTest::newRow(k.name) << k.kind;
  }
  void anOpenControlKeepsTheEdit() {
    Form& f = form();
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    QWidget* keys = f.keys();
    switch (f.kind) {
      // The click handler runs while the button handler is open: Return and a focus move inside it
      // must not end the edit, checked through ranOpen before the handler sets the text and gives
      // focus back.
      case ekButtonEdit: {
        bool ranOpen = false;
        QObject::connect(f.buttonEdit, &KRButtonEditWidget::button1Clicked, [&] {
          QTest::keyClick(keys, Qt::Key_Return);
          f.elsewhere->setFocus();
          ranOpen = f.editingRow(1);
          f.buttonEdit->setText("picked");
          f.buttonEdit->setFocus();
        });
        QTest::mouseClick(f.buttonEdit->button1(), Qt::LeftButton);
        QVERIFY(ranOpen);
        QVERIFY(f.editingRow(1));
        QTest::keyClick(f.keys(), Qt::Key_Return);
        QCOMPARE(f.tree->row(1)->text(1), QStringLiteral("picked"));
        return;
      }
      // The popup opens on press and stays while the button is held; Up and Return meanwhile must
      // not end the edit, and the release closes it.
      case ekNumEdit: {
        QToolButton* drop = f.numEdit->dropButton();
        QTest::mousePress(drop, Qt::LeftButton);
        QVERIFY(f.numEdit->popupVisible());
        QTest::keyClick(keys, Qt::Key_Up);
        QTest::keyClick(keys, Qt::Key_Return);
        QVERIFY(f.editingRow(1));
        QTest::mouseRelease(drop, Qt::LeftButton);
        QVERIFY(!f.numEdit->popupVisible());
        // Leaves the switch; the Return after it commits and moves to row 2.
        break;
      }
      case ekDateTimeEdit: {
        // A click on the arrow drops the calendar down.
        QTest::mouseClick(f.dateTimeEdit, Qt::LeftButton, {},
                          QPoint(f.dateTimeEdit->width() - 4, f.dateTimeEdit->height() / 2));
        QCalendarWidget* calendar = f.dateTimeEdit->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(f.editingRow(1));
        // Keys go to the calendar's focus child when it has one; Right steps one day and Return
        // picks it, so the cell gets the next day.
        QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
        QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QVERIFY(f.editingRow(1));
        QTest::keyClick(f.keys(), Qt::Key_Return);
        QCOMPARE(f.tree->row(1)->text(1), QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
        return;
      }
      default: {
        auto* combo = static_cast<QComboBox*>(f.control());
        QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(combo->view()->isVisible());
        QVERIFY(f.editingRow(1));
        // A click into the open list picks an item and keeps the edit.
        QAbstractItemView* list = combo->view();
        // Index 2 is the third item; its rect centre is in the list viewport's coordinates, where
        // the click is sent.
        QRect item = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(f.editingRow(1));
        QString picked = combo->itemText(2);
        // currentText is compared only for the combo edit; for all three kinds the cell must
        // receive the picked item's text.
        if (f.kind == ekComboEdit) QCOMPARE(combo->currentText(), picked);
        QTest::keyClick(f.keys(), Qt::Key_Return);
        QCOMPARE(f.tree->row(1)->text(1), picked);
        return;
      }
    }
    QTest::keyClick(f.keys(), Qt::Key_Return);
    QVERIFY(f.editingRow(2));
  }

  // Page Down steps over as many rows as fill the client height; the tree
  // scrolls the row into view and the editor follows its cell.
  void pageDownScrollsTheEditorIntoView() {
    Form f;
    f.kind = ekComboEdit;
    QList<QStringList> rows;
    // 40 empty rows in a 100-pixel tree span many pages, so the tree has to scroll.
    for (int i = 0; i < 40; ++i) rows.append({QStringLiteral("Row%1").arg(i), QString()});
    f.tree->setRows(rows);
    f.tree->setFixedHeight(100);
    QVERIFY(f.show());
    QVERIFY(f.open(0));
    const int rowHeight = f.tree->NodeHeight(f.tree->row(0));
    const int client = f.tree->viewport()->height();
    // Ceiling division: rows needed to fill the client height. E.g. client 80 and rows 18 high
    // give (80 + 17) / 18 = 5, so Page Down from row 0 lands on row 5.
    const int expected = (client + rowHeight - 1) / rowHeight;
    QTest::keyClick(f.keys(), Qt::Key_PageDown);
    QVERIFY(f.editingRow(expected));
    // The editor follows the scroll: its centre lies inside the viewport and its top matches the
    // new cell's top.
    QVERIFY(f.tree->viewport()->rect().contains(f.comboEdit->geometry().center()));
    QCOMPARE(f.comboEdit->geometry().top(), f.tree->cellRect(f.tree->row(expected), 1).top());
    QTest::keyClick(f.keys(), Qt::Key_PageUp);
    QVERIFY(f.editingRow(0));
    QCOMPARE(f.comboEdit->geometry().top(), f.tree->cellRect(f.tree->row(0), 1).top());
  }

  // The control learns of every focus change, also of those an open list
  // causes: its focus colour comes and goes with the edit.
  void theFocusColourGoesWithTheEdit() {
    Form f;
    f.kind = ekComboEdit;
    const std::int32_t normal = f.comboEdit->shownColor();
    const std::int32_t yellow = 0x00FFFF;
    f.comboEdit->decoration().SetFocusedColor(yellow);
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    // Polled because the colour changes on the focus event, after the event loop runs.
    QTRY_COMPARE(f.comboEdit->shownColor(), yellow);
    // While editing, the control takes the tree's font and black text.
    QCOMPARE(f.comboEdit->font(), f.tree->font());
    QCOMPARE(f.comboEdit->palette().color(QPalette::Text), QColor(Qt::black));
    // Opening and closing the list moves focus away and back; the edit must survive, and only the
    // final Escape brings back the normal colour.
    QTest::keyClick(f.keys(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = f.comboEdit->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(f.editingRow(1));
    QTest::keyClick(f.keys(), Qt::Key_Escape);
    QVERIFY(!f.tree->IsEditing());
    QCOMPARE(f.comboEdit->shownColor(), normal);
  }

  void aSecondLinkIsRefusedWithAMessageBox() {
    Form f;
    std::unique_ptr<IVTEditLink> first;
    f.editor.CreateEditLink(first, ekEdit);
    QString shown;
    // The refused call shows a modal box; this zero-delay timer runs inside its event loop, reads
    // the text and accepts the box, so CreateEditLink can return.
    QTimer::singleShot(0, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    std::unique_ptr<IVTEditLink> second;
    f.editor.CreateEditLink(second, ekNumEdit);
    QCOMPARE(shown, QStringLiteral("TVSTEditor: Failure in SetLink (must be nil)!"));
    // The editor keeps the first link.
    QCOMPARE(f.editor.link(), first.get());
  }

  // The refused link neither preloads, prepares nor, when it goes, takes the
  // control from the open edit.
  void aRefusedLinkLeavesTheOpenEditAlone() {
    Form f;
    f.kind = ekComboEdit;
    QStringList messages;
    // With a message handler no modal box appears; the refusal text arrives through the callback.
    f.editor.setMessageHandler([&messages](const QString& text) { messages << text; });
    QVERIFY(f.show());
    QVERIFY(f.open(1));
    // The link the tree made for its edit of row 1.
    auto* first = static_cast<TVSTEditorLink*>(f.tree->editLink());
    const QString before = f.comboEdit->currentText();
    {
      std::unique_ptr<IVTEditLink> second;
      f.editor.CreateComboEditLink(second, "Gamma");
      QCOMPARE(messages, QStringList{"TVSTEditor: Failure in SetLink (must be nil)!"});
      QCOMPARE(f.editor.link(), first);
      // The refused link's preload with "Gamma" must not reach the shared combo.
      QCOMPARE(f.comboEdit->currentText(), before);
      // A refused link cannot prepare an edit either.
      QVERIFY(!second->PrepareEdit(f.tree, f.tree->row(3), 1));
    }
    // The refused link was destroyed with its block, yet the first stays registered and its edit
    // open.
    QCOMPARE(f.editor.link(), first);
    QVERIFY(f.editingRow(1));
    QTest::keyClicks(f.keys(), "abc");
    QTest::keyClick(f.keys(), Qt::Key_Return);
    QCOMPARE(f.tree->row(1)->text(1), QStringLiteral("abc"));
    QCOMPARE(f.comboEdit->parentWidget(), f.tree->viewport());  // now editing row 2
  }

  void prepareFailsWithoutAStringTreeOrAnEditor_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stringTree");
    QTest::addColumn<bool>("assigned");
    QTest::newRow("not a string tree") << int(ekComboEdit) << false << true;
    QTest::newRow("unassigned") << int(ekNumEdit) << true << false;
    for (int kind : {0, 5, 7, 8}) QTest::addRow("kind %d has no editor", kind) << kind << true << true;
  }
  void prepareFailsWithoutAStringTreeOrAnEditor() {
    QFETCH(int, kind);
    QFETCH(bool, stringTree);
    QFETCH(bool, assigned);
    Form f;
    // Clearing the num editor makes ekNumEdit unassigned.
    if (!assigned) f.editor.SetNumEditor(nullptr);
    // A plain QTreeWidget, not a StringTree, for the first row.
    QTreeWidget plain;
    plain.setColumnCount(2);
    auto* node = new QTreeWidgetItem(&plain, QStringList{"a", "b"});
    std::unique_ptr<IVTEditLink> link;
    f.editor.CreateEditLink(link, kind);
    // PrepareEdit fails for a tree that is not a StringTree or a kind without a control;
    // destroying the link then clears the editor's link.
    QVERIFY(
        !link->PrepareEdit(stringTree ? static_cast<QWidget*>(f.tree) : &plain, stringTree ? f.tree->row(0) : node, 1));
    link.reset();
    QCOMPARE(f.editor.link(), nullptr);
    if (!stringTree) return;
    f.kind = kind;
    // The same failure through the tree: EditNode returns false and no edit stays open.
    QVERIFY(!f.tree->EditNode(f.tree->row(0), 1));
    QVERIFY(!f.tree->IsEditing());
    QCOMPARE(f.editor.link(), nullptr);
  }

  void theComboIsPreloadedWithTheCellsText_data() {
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::newRow("list style, an item") << true << "Beta" << 1 << "Beta";
    QTest::newRow("list style, letter case aside") << true << "gamma" << 2 << "Gamma";
    QTest::newRow("list style, not an item") << true << "Other" << -1 << "";
    QTest::newRow("drop-down style") << false << "Other" << -2 << "Other";  // -2: any index
  }
  void theComboIsPreloadedWithTheCellsText() {
    QFETCH(bool, list);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, shown);
    Form f;
    // The list style is the non-editable combo: the text must match an item, letter case aside,
    // else index -1 and empty text; the drop-down style shows the text as given.
    f.comboEdit->setEditable(!list);
    f.comboEdit->setCurrentIndex(0);
    std::unique_ptr<IVTEditLink> link;
    f.editor.CreateComboEditLink(link, text);
    if (index != -2) QCOMPARE(f.comboEdit->currentIndex(), index);
    QCOMPARE(f.comboEdit->currentText(), shown);
  }

  void aNarrowColumnGivesAFiftyPixelEditor_data() {
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<int>("treeWidth");
    QTest::newRow("left-aligned") << false << 300;
    QTest::newRow("right-aligned") << true << 300;
    QTest::newRow("tree narrower than the editor") << false << 160;
  }
  void aNarrowColumnGivesAFiftyPixelEditor() {
    QFETCH(bool, rightAligned);
    QFETCH(int, treeWidth);
    Form f;
    f.kind = ekEdit;
    f.window.setFixedWidth(treeWidth);
    QVERIFY(f.show());
    // Stretch is off, so column 1 keeps 30 pixels, under the 50-pixel minimum.
    f.tree->header()->setStretchLastSection(false);
    f.tree->setColumnWidth(0, 120);
    f.tree->setColumnWidth(1, 30);
    if (rightAligned) f.edit->setAlignment(Qt::AlignRight);
    QVERIFY(f.open(1));
    QRect cell = f.tree->cellRect(f.tree->row(1), 1);
    QRect bounds = f.edit->geometry();
    // The link's GetBounds reports the control's geometry.
    QCOMPARE(static_cast<TVSTEditorLink*>(f.tree->editLink())->GetBounds(), bounds);
    const int client = f.tree->viewport()->width();
    if (rightAligned) {
      // Right-aligned keeps the cell's right edge and reaches 50 to the left; e.g. a cell from 120
      // that is 30 wide gives left 100.
      QCOMPARE(bounds.left(), cell.left() + cell.width() - 50);
      QCOMPARE(bounds.width(), 50);
    } else {
      QCOMPARE(bounds.left(), cell.left());
      // Left-aligned is capped by the client width; e.g. client 140 and cell left 120 give min(50,
      // 20) = 20.
      QCOMPARE(bounds.width(), std::min(50, client - cell.left()));
    }
    // In the 160-pixel window the client is too narrow, so the right edge lands exactly on it.
    if (treeWidth < 200) QCOMPARE(bounds.left() + bounds.width(), client);
  }

  // A link driven by hand, outside the tree's edit: once stopped by end or
  // cancel it refuses the rest and keeps its bounds.
  void aStoppedLinkRefusesEverything_data() {
    QTest::addColumn<bool>("byEnd");
    QTest::newRow("ended") << true;
    QTest::newRow("cancelled") << false;
  }
  void aStoppedLinkRefusesEverything() {
    QFETCH(bool, byEnd);
    Form f;
    QVERIFY(f.show());
    // Cancelled first, since the editor refuses a second link while the tree's edit holds one.
    f.tree->CancelEditNode();  // the tree's own edit of its current row
    QCOMPARE(f.editor.link(), nullptr);
    std::unique_ptr<IVTEditLink> link;
    f.editor.CreateEditLink(link, ekEdit);
    QVERIFY(link->PrepareEdit(f.tree, f.tree->row(1), 1));
    // PrepareEdit moves the control into the viewport but keeps it hidden until BeginEdit.
    QVERIFY(f.edit->isHidden());
    QCOMPARE(f.edit->parentWidget(), f.tree->viewport());
    link->SetBounds(QRect(10, 20, 100, 16));
    QCOMPARE(link->GetBounds(), QRect(10, 20, 100, 16));
    QVERIFY(link->BeginEdit());
    QVERIFY(f.edit->isVisible());
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    link->ProcessMessage(&typed);  // handed on to the control
    QCOMPARE(f.edit->QLineEdit::text(), QStringLiteral("q"));
    // Once stopped, Begin, End and Cancel return false and SetBounds is ignored.
    QVERIFY(byEnd ? link->EndEdit() : link->CancelEdit());
    QVERIFY(f.edit->isHidden());
    QVERIFY(!link->BeginEdit());
    QVERIFY(!link->EndEdit());
    QVERIFY(!link->CancelEdit());
    link->SetBounds(QRect(0, 0, 200, 16));
    QCOMPARE(link->GetBounds(), QRect(10, 20, 100, 16));
    QVERIFY(f.edit->isHidden());
    // Destroying the link returns the control to home and clears the editor's link.
    link.reset();
    QCOMPARE(f.edit->parentWidget(), f.home);
    QCOMPARE(f.editor.link(), nullptr);
    // No hook of the link stays on the control.
    QSignalSpy changes(&f.editor, &TVSTEditor::OnChange);
    f.edit->show();
    f.edit->setFocus();  // selects the text: typing replaces it
    QTest::keyClicks(f.edit, "x");
    QTest::keyClick(f.edit, Qt::Key_Escape);
    // Escape no longer cancels anything: the text stays "x" and OnChange stays silent.
    QCOMPARE(f.edit->QLineEdit::text(), QStringLiteral("x"));
    QVERIFY(changes.isEmpty());
  }

  void assigningAnEditorRecordsItsParentOnce() {
    Form f;
    QWidget other;
    QCOMPARE(f.editor.savedParentOf(ekEdit), f.home);
    f.edit->setParent(&other);
    f.editor.SetEditor(f.edit);  // the same control: nothing changes
    QCOMPARE(f.editor.savedParentOf(ekEdit), f.home);
    // Assigning null forgets the saved parent; assigning the control again records its current
    // parent, other.
    f.editor.SetEditor(nullptr);
    QCOMPARE(f.editor.savedParentOf(ekEdit), nullptr);
    f.editor.SetEditor(f.edit);
    QCOMPARE(f.editor.savedParentOf(ekEdit), &other);
    // Moved back to home so the form's window deletes it; other is destroyed first and would
    // otherwise delete it while the form still points at it.
    f.edit->setParent(f.home);
  }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot, each fed by its
// _data function where one exists.
QTEST_MAIN(TVSTEditorTest)
#include "TVSTEditorTest.moc"
