/*
 * Drives a shown PropertyInspector with real clicks and keys over a form that owns two buttons,
 * and checks what each edit does to the model, to the value column's text and to the undo stack.
 * init builds the form, places the buttons, gives a new inspector a cleared undo stack, waits
 * until its window is exposed and selects Button1. openEditor clicks a row's value cell and
 * returns the focused editor, and typeInto replaces and commits its text. MessageCatcher answers
 * refusals, answerModal timers answer dialogs, and pictures come from a source the test injects.
 */
#include <QApplication>
#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "platform/designedit/UndoStack.h"
#include "platform/inspector/PropertyInspector.h"
#include "tests/inspector/AnswerModal.h"
#include "platform/inspector/StringListDialog.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/TMultiEdit.h"

using vn::PropertyInspector;
using vn::TComponent;
using vn::TControl;

namespace {

// Answers every message box with OK and keeps their texts.
class MessageCatcher {
 public:
  // Polls every 10 ms for a modal message box, records its text and presses OK. The timer is a
  // member, so polling ends when the catcher goes out of scope.
  MessageCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A box that is already hidden is skipped, so a box that is closing is not counted a second
      // time.
      if (!box || box->isHidden()) return;
      texts_ << box->text();
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start(10);
  }
  QStringList texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};

}  // namespace

class PropertyInspectorTest : public QObject {
  Q_OBJECT

 private:
  // Owns the form; the buttons and every control from place are owned by the form through
  // InsertComponent.
  std::unique_ptr<vn::TPersistent> formObject_;
  TControl* form_ = nullptr;
  TControl* button1_ = nullptr;
  TControl* button2_ = nullptr;
  // Each undoable edit of the inspector lands here; it is cleared in init, so counts start at zero
  // in every test.
  vn::UndoStack history_;
  // Reset before the form in cleanup, so the inspector is gone before the components it shows are
  // freed.
  std::unique_ptr<PropertyInspector> inspector_;

  // Hands the new object to the form, then names it and makes the form its parent; the pointer
  // returned stays owned by the form.
  TControl* place(const vn::ClassInfo& cls, const std::string& name) {
    auto created = cls.create();
    auto& control = static_cast<TControl&>(
        form_->InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(created.release()))));
    control.SetName(name);
    control.SetParent(form_);
    return &control;
  }

  // Expands every ancestor so a nested row such as Font.Size has a rectangle that a click can
  // reach.
  QTreeWidgetItem* item(const char* path) {
    QTreeWidgetItem* found = inspector_->itemOf(path);
    if (found)
      for (QTreeWidgetItem* p = found->parent(); p; p = p->parent()) p->setExpanded(true);
    return found;
  }

  // Clicks the value cell of the row, which opens its editor, and gives back the editor.
  QWidget* openEditor(const char* path) {
    // A path the inspector does not show gives null.
    QTreeWidgetItem* row = item(path);
    if (!row) return nullptr;
    inspector_->scrollToItem(row);
    QRect cell = inspector_->visualItemRect(row);
    cell.setLeft(inspector_->columnViewportPosition(1));
    QTest::mouseClick(inspector_->viewport(), Qt::LeftButton, {}, cell.center());
    // The editor that opens takes the focus; if none opens the focus stays on the inspector, which
    // typeInto rejects.
    return QApplication::focusWidget();
  }

  void typeInto(const char* path, const QString& text) {
    QWidget* editor = openEditor(path);
    QVERIFY(editor && editor != inspector_.get());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // keyClicks of an empty string types nothing, so Delete clears the selected text and an empty
    // value is committed.
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  }

  // Text of the value column; with several objects whose values differ it is empty.
  QString shown(const char* path) { return item(path)->text(1); }

 private slots:
  void init() {
    formObject_ = vn::TFormClass().create();
    form_ = static_cast<TControl*>(formObject_.get());
    form_->SetName("Form1");
    button1_ = place(vn::TButtonClass(), "Button1");
    button2_ = place(vn::TButtonClass(), "Button2");
    history_.clear();
    inspector_ = std::make_unique<PropertyInspector>();
    inspector_->setUndoStack(&history_);
    inspector_->resize(260, 600);
    inspector_->show();
    // Clicks need a mapped window, so the test waits until it is exposed before any row is used.
    QVERIFY(QTest::qWaitForWindowExposed(inspector_.get()));
    inspector_->assignObjects({button1_});
  }

  void cleanup() {
    inspector_.reset();
    formObject_.reset();
  }

  // One typed value gives exactly one undo entry, and undo brings back both the model value and
  // the shown text.
  void aTypedIntegerIsOneStepThatUndoes() {
    button1_->assign("Left", std::int64_t{10});
    QTRY_COMPARE(shown("Left"), QStringLiteral("10"));
    typeInto("Left", "77");
    QTRY_COMPARE(button1_->ordinal("Left"), 77);
    QCOMPARE(history_.count(), std::size_t{1});
    QCOMPARE(shown("Left"), QStringLiteral("77"));
    history_.undo();
    QCOMPARE(button1_->ordinal("Left"), 10);
    QTRY_COMPARE(shown("Left"), QStringLiteral("10"));
  }

  // Changes made straight on the model, not through the inspector, are picked up by the shown rows
  // as well.
  void aChangeOfTheModelIsShown() {
    button1_->assign("Top", std::int64_t{123});  // as a move on the design form does
    button1_->sub("Font").assign("Name", std::string("Arial"));
    QTRY_COMPARE(shown("Top"), QStringLiteral("123"));
    QCOMPARE(shown("Font.Name"), QStringLiteral("Arial"));
  }

  // Freeing one of two selected components empties the whole inspector rather than leaving the
  // other one shown.
  void aComponentThatGoesEmptiesTheInspector() {
    inspector_->assignObjects({button1_, button2_});
    QVERIFY(inspector_->topLevelItemCount() > 0);
    form_->RemoveComponent(*button2_);  // freed here
    button2_ = nullptr;
    QCOMPARE(inspector_->topLevelItemCount(), 0);
    QVERIFY(!inspector_->itemOf("Left"));
  }

  void aTypedStringAndAFontSize() {
    typeInto("Caption", "Weiter >");
    QTRY_COMPARE(button1_->text("Caption"), std::string("Weiter >"));
    typeInto("Font.Size", "14");
    QTRY_COMPARE(button1_->sub("Font").ordinal("Size"), 14);
    // Font.Size is a nested row, and undoing it restores the font's previous size.
    history_.undo();
    QVERIFY(button1_->sub("Font").ordinal("Size") != 14);
  }

  // Each row names the component, the path, the typed text and the message expected; the message
  // template is decoded from cp1252 and its %1 filled with the typed text, so "abc" in Left gives
  // the integer message with "abc" in it.
  void aRefusedValueShowsItsMessageAndTheOldValueStays_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const char* const badNumber = "'%1' ist kein g\xFCltiger Integerwert";
    const char* const badName = "''%1'' ist kein g\xFCltiger Komponentenname";
    const char* const taken = "Komponente mit der Bezeichnung %1 existiert bereits";
    const struct {
      const char* row;
      const char* component;
      const char* path;
      const char* typed;
      const char* message;
    } cases[] = {
        {"letters", "Button1", "Left", "abc", badNumber},
        {"too large", "Button1", "Width", "99999999999", badNumber},
        {"tab order too large", "Button1", "TabOrder", "40000", badNumber},
        {"no number", "Button1", "Tag", "", badNumber},
        {"not a colour", "Button1", "Font.Color", "rot", badNumber},
        {"not a float", "MultiEdit1", "Max", "1.234,5", "'%1' ist kein g\xFCltiger Gleitkommawert"},
        {"two characters", "MultiEdit1", "PasswordChar", "**", "Ung\xFCltiger Eigenschaftswert"},
        {"not an identifier", "Button1", "Name", "1Knopf", badName},
        {"blanks", "Button1", "Name", "Knopf 1", badName},
        {"no name", "Button1", "Name", "", badName},
        {"taken", "Button1", "Name", "button2", taken},
        {"the form's name", "Button1", "Name", "Form1", taken},
        {"the form takes a control's name", "Form1", "Name", "Button2", taken},
    };
    // The cases cover out-of-range integers (Width, TabOrder), an empty Tag, names that are no
    // identifiers, and names already taken, where "button2" against Button2 shows that the check
    // ignores case.
    for (const auto& c : cases)
      QTest::newRow(c.row) << c.component << c.path << c.typed << vn::fromCp1252(c.message).arg(c.typed);
  }

  void aRefusedValueShowsItsMessageAndTheOldValueStays() {
    QFETCH(QString, component);
    QFETCH(QString, path);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // MultiEdit1 is placed only for its own rows, since init places the two buttons alone.
    if (component == "MultiEdit1") place(vn::TMultiEditClass(), "MultiEdit1");
    // The form is not found among its own components, so it is picked directly.
    TComponent* target = component == "Form1" ? form_ : form_->FindComponent(component.toStdString());
    inspector_->assignObjects({target});
    const std::string where = path.toStdString();
    const QString before = shown(where.c_str());
    const std::string name = target->Name();
    MessageCatcher catcher;
    typeInto(where.c_str(), typed);
    QTRY_COMPARE(catcher.texts(), QStringList{message});
    // Waits a little longer so a second message box would be caught too.
    QTest::qWait(50);  // and no second one
    QCOMPARE(catcher.texts(), QStringList{message});
    // After a refusal the shown text, the undo stack and the component's name are all as before.
    QCOMPARE(shown(where.c_str()), before);
    QCOMPARE(history_.count(), std::size_t{0});
    QCOMPARE(target->Name(), name);
  }

  // With two components selected, a single name would be given twice, so the message for a taken
  // name appears and neither is renamed.
  void oneNameForSeveralComponentsIsRefused() {
    inspector_->assignObjects({button1_, button2_});
    MessageCatcher catcher;
    typeInto("Name", "cmdOk");
    QTRY_COMPARE(catcher.texts(), QStringList{"Komponente mit der Bezeichnung cmdOk existiert bereits"});
    QCOMPARE(button1_->Name(), std::string("Button1"));
    QCOMPARE(button2_->Name(), std::string("Button2"));
    QCOMPARE(history_.count(), std::size_t{0});
  }

  void aRenameIsTaken() {
    typeInto("Name", "cmdOk");
    QTRY_COMPARE(button1_->Name(), std::string("cmdOk"));
    history_.undo();
    QCOMPARE(button1_->Name(), std::string("Button1"));
  }

  // A rename rewrites the references to the component held by other objects, matched regardless of
  // case as ActiveControl's "button2" shows, and all of this is one undo step.
  void aRenamedComponentKeepsTheReferencesToIt() {
    TControl* label = place(vn::TLabelClass(), "Label1");
    label->assign("FocusControl", std::string("Button2"));
    form_->assign("ActiveControl", std::string("button2"));
    inspector_->assignObjects({button2_});
    typeInto("Name", "cmdWeiter");
    QTRY_COMPARE(button2_->Name(), std::string("cmdWeiter"));
    QCOMPARE(label->text("FocusControl"), std::string("cmdWeiter"));
    QCOMPARE(form_->text("ActiveControl"), std::string("cmdWeiter"));
    QCOMPARE(history_.count(), std::size_t{1});
    history_.undo();
    QCOMPARE(button2_->Name(), std::string("Button2"));
    QCOMPARE(label->text("FocusControl"), std::string("Button2"));
    // Undo restores the references as they were spelt, lower case included.
    QCOMPARE(form_->text("ActiveControl"), std::string("button2"));
  }

  // Boolean and enumeration rows open a combo that cannot be typed into; each choice by key is its
  // own undo entry, so two here.
  void aBooleanAndAnEnumerationArePickedFromTheirDropDowns() {
    QWidget* editor = openEditor("Visible");
    auto* combo = qobject_cast<QComboBox*>(editor);
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("True"));
    QTest::keyClick(combo, Qt::Key_Up);  // False comes first
    QTRY_COMPARE(button1_->boolean("Visible"), false);

    editor = openEditor("BiDiMode");
    combo = qobject_cast<QComboBox*>(editor);
    QVERIFY(combo);
    QVERIFY(combo->findText("bdRightToLeft") > 0);
    QTest::keyClick(combo, Qt::Key_Down);
    QTRY_COMPARE(shown("BiDiMode"), QStringLiteral("bdRightToLeft"));
    QCOMPARE(history_.count(), std::size_t{2});
  }

  // The colour combo can be typed into; a colour name is taken and stored as its number, 0xFF for
  // clRed, while the row shows the name again.
  void aColourIsPickedByNameOrTyped() {
    QWidget* editor = openEditor("Font.Color");
    auto* combo = qobject_cast<QComboBox*>(editor);
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QVERIFY(combo->findText("clBtnFace") >= 0);
    QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo->lineEdit(), "clRed");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE(button1_->sub("Font").ordinal("Color"), 0xFF);
    QTRY_COMPARE(shown("Font.Color"), QStringLiteral("clRed"));
  }

  // fsBold is found by its text; clicking its value cell selects the row and Space toggles the
  // check. Set element 0 is fsBold, and the set row shows the checked names in brackets.
  void aSetElementIsTickedWithTheKeyboard() {
    QTreeWidgetItem* style = item("Font.Style");
    QVERIFY(style);
    style->setExpanded(true);
    QTreeWidgetItem* bold = nullptr;
    for (int i = 0; i < style->childCount(); ++i)
      if (style->child(i)->text(0) == "fsBold") bold = style->child(i);
    QVERIFY(bold);
    QCOMPARE(bold->checkState(1), Qt::Unchecked);
    QRect cell = inspector_->visualItemRect(bold);
    cell.setLeft(inspector_->columnViewportPosition(1));
    QTest::mouseClick(inspector_->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(inspector_->viewport(), Qt::Key_Space);
    QTRY_VERIFY(button1_->sub("Font").set("Style").contains(0));
    QTRY_COMPARE(shown("Font.Style"), QStringLiteral("[fsBold]"));
    history_.undo();
    QTRY_COMPARE(bold->checkState(1), Qt::Unchecked);
  }

  // Rows whose values differ show nothing, equal ones show the value; one typed value is written
  // to every selected component as a single undo step.
  void severalComponentsShowOnlyWhatTheyShareAndTakeAnEditTogether() {
    button1_->assign("Left", std::int64_t{10});
    button2_->assign("Left", std::int64_t{20});
    button1_->assign("Top", std::int64_t{5});
    button2_->assign("Top", std::int64_t{5});
    inspector_->assignObjects({button1_, button2_});
    QCOMPARE(shown("Left"), QString());
    QCOMPARE(shown("Top"), QStringLiteral("5"));
    typeInto("Left", "40");
    QTRY_COMPARE(button2_->ordinal("Left"), 40);
    QCOMPARE(button1_->ordinal("Left"), 40);
    QCOMPARE(history_.count(), std::size_t{1});
    history_.undo();
    QCOMPARE(button1_->ordinal("Left"), 10);
    QCOMPARE(button2_->ordinal("Left"), 20);
  }

  void aColourIsChosenInTheColourDialog() {
    openEditor("Font.Color");
    // The button that opens the colour dialog lies inside the editor cell and is found by its
    // object name.
    auto* button = inspector_->viewport()->findChild<QPushButton*>("dialogButton");
    QVERIFY(button);
    QColor offered;
    QTimer chooser;
    vn::test::answerModal<QColorDialog>(chooser, [&](QColorDialog* dialog) {
      offered = dialog->currentColor();
      dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(button1_->sub("Font").ordinal("Color"), 0x563412);  // blue, green, red from the high byte down
    QCOMPARE(offered, QColor(Qt::white));                            // clWindowText is a system colour
    // 0x563412 in decimal: 0x56 times 65536 plus 0x34 times 256 plus 0x12 gives 5649426.
    QTRY_COMPARE(shown("Font.Color"), QStringLiteral("5649426"));
    history_.undo();
    QVERIFY(button1_->sub("Font").ordinal("Color") != 0x563412);
  }

  // Name, Size and Style taken from the font dialog make one undo step, and undo brings all three
  // back.
  void aFontIsChosenInTheFontDialog() {
    openEditor("Font");
    auto* button = inspector_->viewport()->findChild<QPushButton*>("dialogButton");
    QVERIFY(button);
    QFont offered, chosen;
    QTimer chooser;
    vn::test::answerModal<QFontDialog>(chooser, [&](QFontDialog* dialog) {
      offered = dialog->currentFont();
      QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
      font.setPointSize(12);
      font.setBold(true);
      font.setUnderline(true);
      dialog->setCurrentFont(font);
      chosen = dialog->currentFont();
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(button1_->sub("Font").ordinal("Size"), 12);
    QCOMPARE(offered.pointSize(), 8);
    QCOMPARE(vn::fromCp1252(button1_->sub("Font").text("Name")), chosen.family());
    // The fonts at hand decide whether a bold face exists; underline always does.
    QVERIFY(chosen.underline());
    // fsBold is bit 1 and fsUnderline bit 4, so a font with a bold face gives 5 and one without
    // gives 4.
    QCOMPARE(button1_->sub("Font").set("Style").bits, std::uint64_t{(chosen.bold() ? 1u : 0u) | 4u});
    QCOMPARE(history_.count(), std::size_t{1});
    history_.undo();
    QCOMPARE(button1_->sub("Font").ordinal("Size"), 8);
    QCOMPARE(button1_->sub("Font").text("Name"), std::string("MS Sans Serif"));
    QCOMPARE(button1_->sub("Font").set("Style").bits, std::uint64_t{0});
  }

  // A reference row offers an empty entry first, then the form's components that fit the
  // property's class, in order.
  void aReferenceOffersTheFormsComponentsOfItsClass() {
    TControl* label = place(vn::TLabelClass(), "Label1");
    place(vn::TEditClass(), "Edit1");
    inspector_->assignObjects({label});
    auto* combo = qobject_cast<QComboBox*>(openEditor("FocusControl"));
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    // Windowed controls only: the label itself is no TWinControl.
    QCOMPARE(offered, (QStringList{"", "Button1", "Button2", "Edit1"}));
    // End picks the last entry, Edit1, and Home the empty entry, which clears the reference.
    QTest::keyClick(combo, Qt::Key_End);
    QTRY_COMPARE(label->text("FocusControl"), std::string("Edit1"));
    QTest::keyClick(combo, Qt::Key_Home);  // the edit stays open after a choice
    QTRY_COMPARE(label->text("FocusControl"), std::string());
  }

  // The dialog opens with the list's lines, and adding a line is one undo step.
  void aStringListIsEditedInItsDialog() {
    TControl* list = place(vn::TListBoxClass(), "ListBox1");
    list->assign("Items", vn::StringList{"eins"});
    inspector_->assignObjects({list});
    QWidget* editor = openEditor("Items");
    auto* button = inspector_->viewport()->findChild<QPushButton*>();
    QVERIFY(button);
    Q_UNUSED(editor);
    QString shownText;
    QTimer typer;
    vn::test::answerModal<vn::StringListDialog>(typer, [&](vn::StringListDialog* dialog) {
      shownText = dialog->editor()->toPlainText();
      QTest::keyClick(dialog->editor(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(dialog->editor(), Qt::Key_Return);
      QTest::keyClicks(dialog->editor(), "zw");
      // A character with no Qt key code is sent as a key event carrying its text.
      QTest::sendKeyEvent(QTest::Click, dialog->editor(), Qt::Key_unknown, vn::fromCp1252("\xF6"), Qt::NoModifier);
      QTest::keyClicks(dialog->editor(), "lf");
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The model keeps the lines as cp1252 bytes, so the expected line is written with the byte
    // escape.
    QTRY_COMPARE(list->lines("Items"), (vn::StringList{"eins", "zw\xF6lf"}));
    QCOMPARE(shownText, QStringLiteral("eins"));
    QCOMPARE(history_.count(), std::size_t{1});
    history_.undo();
    QCOMPARE(list->lines("Items"), vn::StringList{"eins"});
  }

  // Escape closes the dialog without taking the typed text: the list stays empty and nothing goes
  // on the undo stack.
  void cancellingTheStringListDialogKeepsTheList() {
    TControl* list = place(vn::TListBoxClass(), "ListBox1");
    inspector_->assignObjects({list});
    openEditor("Items");
    auto* button = inspector_->viewport()->findChild<QPushButton*>();
    QVERIFY(button);
    bool seen = false;
    QTimer typer;
    vn::test::answerModal<vn::StringListDialog>(typer, [&](vn::StringListDialog* dialog) {
      seen = true;
      QTest::keyClicks(dialog->editor(), "weg");
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(seen);
    // A short wait so a late change of the list would still show.
    QTest::qWait(20);
    QVERIFY(list->lines("Items").empty());
    QCOMPARE(history_.count(), std::size_t{0});
  }

  // A typed tab order moves the control to that place and the others close up: button3 set to 0
  // turns {0,1,2} into {1,2,0}.
  void aTypedTabOrderMovesTheControlAndTheSiblingsCloseUp() {
    TControl* button3 = place(vn::TButtonClass(), "Button3");
    auto orders = [&] {
      return std::vector<std::int64_t>{button1_->ordinal("TabOrder"), button2_->ordinal("TabOrder"),
                                       button3->ordinal("TabOrder")};
    };
    QCOMPARE(orders(), (std::vector<std::int64_t>{0, 1, 2}));
    inspector_->assignObjects({button3});
    typeInto("TabOrder", "0");
    QTRY_COMPARE(orders(), (std::vector<std::int64_t>{1, 2, 0}));
    QCOMPARE(history_.count(), std::size_t{1});
    QTRY_COMPARE(shown("TabOrder"), QStringLiteral("0"));

    inspector_->assignObjects({button1_});
    // Clamped to the last place, 2: button1 takes it and button2 moves up from 2 to 1, giving
    // {2,1,0}.
    typeInto("TabOrder", "99");  // after the last: the last
    QTRY_COMPARE(orders(), (std::vector<std::int64_t>{2, 1, 0}));
    QTRY_COMPARE(shown("TabOrder"), QStringLiteral("2"));
    inspector_->assignObjects({button1_});  // a fresh click on the row opens the editor again
    // Clamped to 0: button1 takes it, button3 goes to 1 and button2 to 2, giving {0,2,1}; the
    // three undos then walk back in reverse order.
    typeInto("TabOrder", "-7");             // before the first: the first
    QTRY_COMPARE(orders(), (std::vector<std::int64_t>{0, 2, 1}));
    QCOMPARE(history_.count(), std::size_t{3});
    history_.undo();
    QCOMPARE(orders(), (std::vector<std::int64_t>{2, 1, 0}));
    history_.undo();
    QCOMPARE(orders(), (std::vector<std::int64_t>{1, 2, 0}));
    history_.undo();
    QCOMPARE(orders(), (std::vector<std::int64_t>{0, 1, 2}));
  }

  // Load and clear each act on both selected images as one undo step and one modified signal.
  void aPictureIsLoadedAndClearedOneStepEach() {
    TControl* image1 = place(vn::TImageClass(), "Image1");
    TControl* image2 = place(vn::TImageClass(), "Image2");
    inspector_->assignObjects({image1, image2});
    QCOMPARE(shown("Picture"), QStringLiteral("(Leer)"));
    const vn::Bytes picture{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 0, 0, 0, 0};
    std::optional<vn::PropertyValue> answer = vn::PropertyValue{picture};
    int asked = 0;
    // Stands in for the file dialog: each load click asks it once, and a nullopt answer loads
    // nothing.
    inspector_->setPictureSource([&] {
      ++asked;
      return answer;
    });
    QSignalSpy modified(inspector_.get(), &PropertyInspector::modified);
    auto click = [&](const char* button) {
      openEditor("Picture");
      auto* found = inspector_->viewport()->findChild<QPushButton*>(button);
      QVERIFY(found);
      QTest::mouseClick(found, Qt::LeftButton);
    };

    click("dialogButton");
    QTRY_COMPARE(image2->bytes("Picture"), picture);
    QCOMPARE(image1->bytes("Picture"), picture);
    QCOMPARE(asked, 1);
    // The row shows "(Leer)" while empty and "(TBitmap)" once these bytes are loaded.
    QTRY_COMPARE(shown("Picture"), QStringLiteral("(TBitmap)"));
    QCOMPARE(history_.count(), std::size_t{1});
    QCOMPARE(modified.count(), 1);

    answer.reset();  // cancelled, or a file that cannot be loaded
    click("dialogButton");
    QTRY_COMPARE(asked, 2);
    // A refused load must leave the bytes, the undo stack and the modified count unchanged.
    QTest::qWait(20);
    QCOMPARE(image1->bytes("Picture"), picture);
    QCOMPARE(history_.count(), std::size_t{1});

    click("clearButton");
    QTRY_COMPARE(shown("Picture"), QStringLiteral("(Leer)"));
    QVERIFY(image1->bytes("Picture").empty());
    QVERIFY(image2->bytes("Picture").empty());
    QCOMPARE(history_.count(), std::size_t{2});
    QCOMPARE(modified.count(), 2);
    // The first undo brings the picture back to both images; the second undoes the load.
    history_.undo();
    QCOMPARE(image1->bytes("Picture"), picture);
    QCOMPARE(image2->bytes("Picture"), picture);
    history_.undo();
    QVERIFY(image2->bytes("Picture").empty());
  }

  // The filter decides per property whether a row is built; it is set before assignObjects, so the
  // rows are built with it.
  void theFilterDecidesWhatIsShown() {
    inspector_->setFilter(
        [](const vn::TPersistent&, const vn::PropInfo& prop, bool& include) { include = prop.name != "Caption"; });
    inspector_->assignObjects({button1_});
    QVERIFY(!inspector_->itemOf("Caption"));
    QVERIFY(inspector_->itemOf("Left"));
  }
};

QTEST_MAIN(PropertyInspectorTest)
#include "PropertyInspectorTest.moc"
