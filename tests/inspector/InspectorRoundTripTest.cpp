// Every palette class through the inspector and back: for each editor kind a
// class's rows use, one value is set with the editor the user has (keys into
// line edits and drop-downs, the check of a set element, the dialogs of string
// lists, fonts and pictures), the document is saved and opened again, and every
// value is found as it was set.
#include <filesystem>
#include <map>
#include <set>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "designer/document/BitmapPicture.h"
#include "designer/ui/TfrmMain.h"
#include "platform/inspector/PropertyInspector.h"
#include "tests/inspector/AnswerModal.h"
#include "platform/inspector/StringListDialog.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/designer_ui/AllClassesForm.h"
#include "tests/designer_ui/MainWindowTestBase.h"

using vn::PropertyKind;
using vn::PropertyValue;
using vn::TControl;
using vn::TPersistent;
namespace fs = std::filesystem;

namespace {

const fs::path dataDir = VN_INSPECTOR_TEST_DATA;

// The editors of the inspector, as the user meets them.
enum class Editor { Typed, DropDown, TypedDropDown, SetElement, StringsDialog, FontDialog, Picture };

std::optional<Editor> editorOf(const vn::PropInfo& prop) {
  switch (prop.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Float:
    case PropertyKind::String:
    case PropertyKind::Char:
      return Editor::Typed;
    case PropertyKind::Boolean:
    case PropertyKind::Enumeration:
    case PropertyKind::Component:
      return Editor::DropDown;
    case PropertyKind::Color:
    case PropertyKind::Cursor:
    case PropertyKind::Charset:
      return Editor::TypedDropDown;
    case PropertyKind::Set:
      return Editor::SetElement;
    case PropertyKind::Strings:
      return Editor::StringsDialog;
    case PropertyKind::Object:
      if (vn::isFontRow(prop)) return Editor::FontDialog;
      return std::nullopt;  // its rows are edited one by one
    case PropertyKind::Picture:
      return Editor::Picture;
    default:
      return std::nullopt;
  }
}

const PropertyValue& valueAt(const TPersistent& object, const std::string& path) {
  const TPersistent* target = &object;
  std::string_view rest = path;
  for (auto dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    target = &target->sub(rest.substr(0, dot));
    rest.remove_prefix(dot + 1);
  }
  return target->value(target->property(rest));
}

}  // namespace

class InspectorRoundTripTest : public vn::test::MainWindowTestBase {
  Q_OBJECT

  vn::PropertyInspector& inspector() { return *window_->properties(); }

  QTreeWidgetItem* item(const std::string& path) {
    QTreeWidgetItem* found = inspector().itemOf(path);
    if (found)
      for (QTreeWidgetItem* p = found->parent(); p; p = p->parent()) p->setExpanded(true);
    return found;
  }

  void clickValue(QTreeWidgetItem* row) {
    inspector().scrollToItem(row);
    QRect cell = inspector().visualItemRect(row);
    cell.setLeft(inspector().columnViewportPosition(1));
    QTest::mouseClick(inspector().viewport(), Qt::LeftButton, {}, cell.center());
  }

  // Clicks the row's value cell and gives back the editor that opens there.
  QWidget* openEditor(const std::string& path) {
    QTreeWidgetItem* row = item(path);
    if (!row) return nullptr;
    clickValue(row);
    QWidget* editor = nullptr;
    for (QWidget* w : inspector().viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->isVisible()) editor = w;
    return editor;
  }

  // The rows the test edits: per editor kind the first row in the inspector's
  // order, or the row named here for a kind. Name and TabOrder have tests of their own.
  std::vector<std::pair<Editor, const vn::PropertyInspector::Row*>> rowsToEdit() {
    const std::map<PropertyKind, std::string> preferred = {{PropertyKind::Integer, "Tag"},
                                                           {PropertyKind::String, "HelpKeyword"},
                                                           {PropertyKind::Boolean, "Enabled"},
                                                           {PropertyKind::Enumeration, "HelpType"}};
    std::map<PropertyKind, const vn::PropertyInspector::Row*> byKind;
    std::vector<const vn::PropertyInspector::Row*> floats;
    for (QTreeWidgetItemIterator it(&inspector()); *it; ++it) {
      const auto* row = inspector().rowOf(*it);
      if (!row || row->element >= 0 || row->path == "Name" || row->path == "TabOrder") continue;
      const vn::PropInfo& prop = *row->props.front();
      if (!editorOf(prop)) continue;
      // A reference with nothing of its class on the form (PopupMenu) has nothing to pick.
      if (prop.kind == PropertyKind::Component && inspector().componentChoices(*row).empty()) continue;
      if (prop.kind == PropertyKind::Float) floats.push_back(row);
      auto wanted = preferred.find(prop.kind);
      if (wanted != preferred.end() && wanted->second != row->path) continue;
      byKind.try_emplace(prop.kind, row);
    }
    std::vector<std::pair<Editor, const vn::PropertyInspector::Row*>> rows;
    for (const auto& [kind, row] : byKind) rows.emplace_back(*editorOf(*row->props.front()), row);
    // A float in each notation: with a decimal comma and with a point.
    if (floats.size() > 1) rows.emplace_back(Editor::Typed, floats[1]);
    return rows;
  }

  void typeInto(QWidget* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // Sets a value the row does not have, with the row's editor; the paths it
  // changed, the first of them always.
  std::vector<std::string> edit(Editor editor, const vn::PropertyInspector::Row& row, int floatsTyped) {
    const std::string path = row.path;
    const vn::PropInfo& prop = *row.props.front();
    switch (editor) {
      case Editor::Typed: {
        auto* line = qobject_cast<QLineEdit*>(openEditor(path));
        if (!line) return {};
        const std::map<PropertyKind, QString> texts = {{PropertyKind::Integer, "42"},
                                                       {PropertyKind::String, QStringLiteral("Hilfe zum Dialog")},
                                                       {PropertyKind::Char, "*"}};
        typeInto(line, prop.kind == PropertyKind::Float ? (floatsTyped == 0 ? "12,5" : "7.25") : texts.at(prop.kind));
        return {path};
      }
      case Editor::DropDown: {
        auto* combo = qobject_cast<QComboBox*>(openEditor(path));
        if (!combo) return {};
        // The last entry, or the first where the value is the last.
        QTest::keyClick(combo, combo->currentIndex() == combo->count() - 1 ? Qt::Key_Home : Qt::Key_End);
        return {path};
      }
      case Editor::TypedDropDown: {
        QWidget* cell = openEditor(path);
        auto* combo =
            cell ? (qobject_cast<QComboBox*>(cell) ? qobject_cast<QComboBox*>(cell) : cell->findChild<QComboBox*>())
                 : nullptr;
        if (!combo) return {};
        int pick = combo->count() / 2;
        if (combo->itemText(pick) == combo->currentText()) ++pick;
        typeInto(combo->lineEdit(), combo->itemText(pick));
        return {path};
      }
      case Editor::SetElement: {
        QTreeWidgetItem* set = item(path);
        set->setExpanded(true);
        for (int i = 0; i < set->childCount(); ++i) {
          if (set->child(i)->checkState(1) != Qt::Unchecked) continue;
          clickValue(set->child(i));
          QTest::keyClick(inspector().viewport(), Qt::Key_Space);
          return {path};
        }
        return {};
      }
      case Editor::StringsDialog: {
        QWidget* button = openEditor(path);
        if (!button) return {};
        QTimer typer;
        vn::test::answerModal<vn::StringListDialog>(typer, [](vn::StringListDialog* dialog) {
          QTest::keyClick(dialog->editor(), Qt::Key_End, Qt::ControlModifier);
          QTest::keyClick(dialog->editor(), Qt::Key_Return);
          QTest::keyClicks(dialog->editor(), "Neue Zeile");
          QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !typer.isActive(); })) return {};
        return {path};
      }
      case Editor::FontDialog: {
        QWidget* button = openEditor(path);
        if (!button) return {};
        QTimer chooser;
        vn::test::answerModal<QFontDialog>(chooser, [](QFontDialog* dialog) {
          QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
          font.setPointSize(12);
          font.setUnderline(true);
          dialog->setCurrentFont(font);
          QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !chooser.isActive(); })) return {};
        return {path + ".Size", path + ".Name", path + ".Style"};
      }
      case Editor::Picture: {
        QWidget* cell = openEditor(path);
        auto* load = cell ? cell->findChild<QPushButton*>("dialogButton") : nullptr;
        if (!load) return {};
        dialogs_->fileAnswers.push_back((dataDir / "tiny.bmp").string());
        QTest::mouseClick(load, Qt::LeftButton);
        return {path};
      }
    }
    return {};
  }

 private slots:
  void init() { setUpWindowTest(); }
  void cleanup() { tearDownWindowTest(); }

  void everyEditorKindOfTheClassSurvivesSaveAndOpen_data() {
    QTest::addColumn<QString>("className");
    for (const vn::ClassInfo* cls : vn::paletteClasses())
      QTest::newRow(cls->name().c_str()) << QString::fromStdString(cls->name());
  }

  void everyEditorKindOfTheClassSurvivesSaveAndOpen() {
    QFETCH(QString, className);
    vn::TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    const std::string name = className.toStdString().substr(1) + "1";
    auto* control = static_cast<TControl*>(w.document().DesignForm()->FindComponent(name));
    QVERIFY(control);
    w.designer().select(control);
    const std::unique_ptr<TPersistent> fresh = control->classInfo().create();

    std::set<Editor> kinds;
    for (QTreeWidgetItemIterator it(&inspector()); *it; ++it)
      if (const auto* row = inspector().rowOf(*it); row && row->element < 0)
        if (auto editor = editorOf(*row->props.front())) kinds.insert(*editor);

    std::map<std::string, PropertyValue> set;  // path -> value as set
    std::set<Editor> edited;
    int floatsTyped = 0;
    for (const auto& [editor, row] : rowsToEdit()) {
      const bool isFloat = row->props.front()->kind == PropertyKind::Float;
      std::string path = row->path;
      if (editor == Editor::FontDialog) path += ".Size";
      const PropertyValue before = valueAt(*control, path);
      std::vector<std::string> paths = edit(editor, *row, floatsTyped);
      QVERIFY2(!paths.empty() && paths.front() == path, path.c_str());
      floatsTyped += isFloat;
      QTRY_VERIFY2(valueAt(*control, path) != before, path.c_str());
      QTRY_VERIFY2(valueAt(*control, path) != valueAt(*fresh, path), path.c_str());
      for (const std::string& p : paths) set[p] = valueAt(*control, p);
      edited.insert(editor);
    }
    QCOMPARE(edited, kinds);
    QVERIFY(w.document().Modified());

    const std::string file = (dir_ / "alle.vnf").string();
    dialogs_->fileAnswers.push_back(file);
    QVERIFY(w.SaveDocument(true));
    QVERIFY(w.LoadDocument(file));
    const auto* reopened = w.document().DesignForm()->FindComponent(name);
    QVERIFY(reopened);
    for (const auto& [path, value] : set) QVERIFY2(valueAt(*reopened, path) == value, path.c_str());
    QCOMPARE(dialogs_->errors, std::vector<std::string>{});
  }
};

QTEST_MAIN(InspectorRoundTripTest)
#include "InspectorRoundTripTest.moc"
