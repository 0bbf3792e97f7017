/*
 * Drives the real designer main window through its menu actions, command line and close path, with
 * every question answered by a ScriptedUserDialogs and a registry held in a fresh temporary
 * directory. Each test starts a window with start(), optionally with command-line arguments, and
 * inspects the document, the design form's widgets, the window caption and the recorded dialogs.
 * Fixture forms are copied from the test data directory into the temporary one so that tests can
 * change permissions and create links freely. cleanup clears the modified flag, destroys the
 * window and fails the test if any dialog was asked without a scripted answer.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "designer/ui/ControlPalette.h"
#include "designer/ui/QtUserDialogs.h"
#include "designer/ui/TfrmMain.h"
#include "platform/inspector/PropertyInspector.h"
#include "platform/stringtree/StringTree.h"
#include "platform/os/Registry.h"
#include "platform/views/ControlView.h"
#include "platform/views/FormView.h"
#include "shared/Brindle.h"
#include "shared/KRLib.h"
#include "tests/designer_ui/AllClassesForm.h"
#include "tests/designer_ui/ScriptedUserDialogs.h"

using vn::TfrmMain;
using vn::UserDialogs;
using vn::test::ScriptedUserDialogs;
namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes, so CRLF line ends and the exact saved text can be compared.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fixture directory compiled in by the build through VN_DESIGNER_UI_TEST_DATA.
const fs::path dataDir = VN_DESIGNER_UI_TEST_DATA;

}  // namespace

class TfrmMainTest : public QObject {
  Q_OBJECT

  fs::path dir_;
  std::unique_ptr<ScriptedUserDialogs> dialogs_;
  std::unique_ptr<TfrmMain> window_;

  // A started designer: created, shown and activated once, as on program start.
  TfrmMain& start(std::vector<std::string> arguments = {}) {
    // Command-line arguments are passed to the constructor, and FormActivate runs the
    // first-activation work such as opening a file named there.
    window_ = std::make_unique<TfrmMain>(*dialogs_, std::move(arguments));
    window_->show();
    window_->FormActivate();
    return *window_;
  }
  std::string file(const char* name) { return (dir_ / name).string(); }
  // Overwrites an existing copy so that a fixture can be copied under the name a test needs.
  void copyFixture(const char* fixture, const char* name) {
    fs::copy_file(dataDir / fixture, dir_ / name, fs::copy_options::overwrite_existing);
  }
  QString memoText() { return window_->selectionMemo()->toPlainText(); }

 private slots:
  // Each test gets its own directory, and the registry environment variable points at a subfolder
  // there, so registry reads and writes stay inside the test.
  void init() {
    std::string pattern = (fs::temp_directory_path() / "vn-frmmain-XXXXXX").string();
    QVERIFY(::mkdtemp(pattern.data()));
    dir_ = pattern;
    fs::create_directories(dir_ / "registry");
    qputenv("VARNEL_REGISTRY_DIR", QByteArray::fromStdString((dir_ / "registry").string()));
    dialogs_ = std::make_unique<ScriptedUserDialogs>();
  }
  // Any dialog call that found no scripted answer raised unexpected, and the count must be zero
  // once the window is gone.
  void cleanup() {
    if (window_) window_->document().SetModified(false);
    window_.reset();
    QCOMPARE(dialogs_->unexpected, 0);
    fs::remove_all(dir_);
  }

  void startsWithANewDocumentAndItsCaption() {
    TfrmMain& w = start();
    QVERIFY(w.document().DesignForm());
    QCOMPARE(w.document().DesignForm()->ClassName(), std::string("T_Form"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Varnel Form Designer"));
    QVERIFY(!w.document().Modified());
    QVERIFY(w.designForm()->isVisible());
    QVERIFY(w.designForm()->designing());
    QCOMPARE(memoText(), QStringLiteral("_Form: T_Form"));
    // A fresh design form opens at this fixed position and size.
    QCOMPARE(w.designForm()->geometry(), QRect(726, 297, 500, 393));
  }

  void commandLineOpensOnlyExistingVnfFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opens");
    // The extension check ignores case, so both spellings of the extension open; another extension
    // or a missing file opens nothing and reports nothing.
    QTest::newRow("upper-case extension") << "Dialog.VNF"
                                          << "Dialog.VNF" << true;
    QTest::newRow("lower-case extension") << "dialog.vnf"
                                          << "dialog.vnf" << true;
    QTest::newRow("other extension") << "dialog.txt"
                                     << "dialog.txt" << false;
    QTest::newRow("missing file") << "dialog.vnf"
                                  << "absent.vnf" << false;
  }
  void commandLineOpensOnlyExistingVnfFiles() {
    QFETCH(QString, name);
    QFETCH(QString, argument);
    QFETCH(bool, opens);
    copyFixture("button.vnf", name.toLatin1().constData());
    TfrmMain& w = start({file(argument.toLatin1().constData()), "ignored.vnf"});
    QCOMPARE(w.document().FileName(), opens ? file(argument.toLatin1().constData()) : std::string());
    QCOMPARE(w.document().DesignForm()->FindComponent("Button1") != nullptr, opens);
    QCOMPARE(w.windowTitle().contains(argument), opens);
    // A rejected argument neither falls back to the open dialog nor shows an error.
    QVERIFY(dialogs_->fileDialogTitles.empty());
    QVERIFY(dialogs_->errors.empty());
  }

  void firstActivationHappensOnce() {
    copyFixture("button.vnf", "a.vnf");
    TfrmMain& w = start({file("a.vnf")});
    vn::TControl* form = w.document().DesignForm();
    // A second activation does not reload, so the same form object is still in use.
    w.FormActivate();
    QCOMPARE(w.document().DesignForm(), form);
  }

  void deletesTheOldSettingsBranchAtStart() {
    // An entry under the old settings branch is created first so the test can see that start
    // deletes the whole branch.
    QVERIFY(vn::CreateRegKey(vn::HKEY_CURRENT_USER, "Software\\Varnel\\Old\\Deep"));
    vn::CreateCompanyKey("Varnel\\IDE");
    vn::WriteCompanyInteger("Varnel\\IDE", "Left", 12);
    start();
    vn::Registry reg = vn::Registry::forCurrentUser();
    QVERIFY(!reg.keyExists(vn::HKEY_CURRENT_USER, "Software\\Varnel"));
    QVERIFY(reg.keyExists(vn::HKEY_CURRENT_USER, "Software\\Brindle\\Varnel\\IDE"));
    // The stored Left value from the company key is applied to the window.
    QCOMPARE(window_->geometry().left(), 12);
  }

  void saveOfANeverSavedDocumentAsksForANameAndAddsVnf() {
    TfrmMain& w = start();
    w.document().SetModified(true);
    // The answered name has another extension; the save replaces it with .vnf and never creates
    // the .txt file.
    dialogs_->fileAnswers.push_back(file("chosen.txt"));
    w.action("itmFileSave")->trigger();
    QCOMPARE(dialogs_->fileDialogTitles, std::vector<std::string>{"Form sichern"});
    QCOMPARE(dialogs_->fileDialogPresets, std::vector<std::string>{""});
    QVERIFY(fs::exists(dir_ / "chosen.vnf"));
    QVERIFY(!fs::exists(dir_ / "chosen.txt"));
    QCOMPARE(w.document().FileName(), file("chosen.vnf"));
    QCOMPARE(w.windowTitle(), QString::fromStdString("Varnel Form Designer [" + file("chosen.vnf") + "]"));
    QVERIFY(!w.document().Modified());
    // Saved forms begin with the object header line, ended by CRLF.
    QCOMPARE(slurp(dir_ / "chosen.vnf").rfind("object _Form: T_Form\r\n", 0), 0u);

    // Now it has a name: Save writes without asking, Save As asks with the name preset.
    w.action("itmFileSave")->trigger();
    // The second Save found a file name and asked nothing, so the dialog count stays at one.
    QCOMPARE(dialogs_->fileDialogTitles.size(), 1u);
    // A name without an extension also gets .vnf appended.
    dialogs_->fileAnswers.push_back(file("other"));
    w.action("itmFileSaveAs")->trigger();
    QCOMPARE(dialogs_->fileDialogPresets.back(), file("chosen.vnf"));
    QCOMPARE(w.document().FileName(), file("other.vnf"));
  }

  void cancellingTheSaveDialogKeepsEverything() {
    TfrmMain& w = start();
    w.document().SetModified(true);
    dialogs_->fileAnswers.push_back(std::nullopt);
    // Cancelling the file dialog returns false and leaves the flag and caption untouched.
    QVERIFY(!w.SaveDocument(true));
    QVERIFY(w.document().Modified());
    QCOMPARE(w.windowTitle(), QStringLiteral("Varnel Form Designer"));
  }

  // A save that fails says so, for which file and why, and keeps everything:
  // the modified flag, the caption, the file on disk.
  void aFailedSaveIsReportedAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("command");  // "close": saved from the prompt of a close
    QTest::addColumn<QString>("target");   // the document's file; empty: chosen in the save dialog
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("reason");
    // The reason is taken from the standard library's message for the error code, so the expected
    // text matches the platform's own wording.
    const QString denied = QString::fromStdString(std::make_error_code(std::errc::permission_denied).message());
    QTest::newRow("read-only file") << "itmFileSave"
                                    << "readonly.vnf" << QString() << "readonly.vnf" << denied;
    QTest::newRow("link to a read-only file") << "itmFileSave"
                                              << "link.vnf" << QString() << "link.vnf" << denied;
    QTest::newRow("missing folder chosen")
        << "itmFileSave" << QString() << "missing/new"
        << "missing/new.vnf"
        << QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
    QTest::newRow("read-only file saved when closing") << "close"
                                                       << "readonly.vnf" << QString() << "readonly.vnf" << denied;
  }
  void aFailedSaveIsReportedAndKeepsTheOldFile() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, chosen);
    QFETCH(QString, reported);
    QFETCH(QString, reason);
    copyFixture("button.vnf", "readonly.vnf");
    // Owner and group may only read, so the open for writing fails with permission denied.
    fs::permissions(dir_ / "readonly.vnf", fs::perms::owner_read | fs::perms::group_read);
    // The link target is relative, resolved inside the test directory.
    fs::create_symlink("readonly.vnf", dir_ / "link.vnf");
    const std::string before = slurp(dir_ / "readonly.vnf");
    TfrmMain& w =
        start(target.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{file(qPrintable(target))});
    const QString caption = w.windowTitle();
    w.document().SetModified(true);
    if (!chosen.isEmpty()) dialogs_->fileAnswers.push_back(file(qPrintable(chosen)));

    // A failed save beeps with Stop; when the save came from the close prompt, the prompt's
    // Question beep comes first.
    std::vector<UserDialogs::Beep> beeps{UserDialogs::Beep::Stop};
    if (command == "close") {
      dialogs_->confirmAnswers.push_back(UserDialogs::Answer::Yes);
      // A close whose save failed is refused and the window stays open.
      QVERIFY(!w.close());
      beeps.insert(beeps.begin(), UserDialogs::Beep::Question);
    } else {
      w.action(qPrintable(command))->trigger();
    }
    QCOMPARE(dialogs_->errors, std::vector<std::string>{"Fehler beim Speichern der Form!\n\n" +
                                                        file(qPrintable(reported)) + "\n" + reason.toStdString()});
    QCOMPARE(dialogs_->beeps, beeps);
    QVERIFY(w.isVisible());
    QVERIFY(w.designForm()->isVisible());
    QVERIFY(w.document().Modified());
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(slurp(dir_ / "readonly.vnf"), before);
    QVERIFY(fs::is_symlink(dir_ / "link.vnf"));
    // The directory holds only the three entries it started with, so a failed save leaves no
    // temporary or partly written file behind.
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir_)) entries.push_back(e.path().filename().string());
    std::sort(entries.begin(), entries.end());
    QCOMPARE(entries, (std::vector<std::string>{"link.vnf", "readonly.vnf", "registry"}));
  }

  // The same through the program's own message box, closed by a timer once it is up.
  void aFailedSaveShowsAMessageBoxWithTheReason() {
    copyFixture("button.vnf", "readonly.vnf");
    fs::permissions(dir_ / "readonly.vnf", fs::perms::owner_read);
    vn::QtUserDialogs dialogs(nullptr);
    // The dialogs object is built before the window and then reassigned with the window as parent;
    // the box parent checked below shows the window uses the reassigned object.
    TfrmMain w(dialogs, {file("readonly.vnf")});
    dialogs = vn::QtUserDialogs(&w);
    w.show();
    w.FormActivate();
    w.document().SetModified(true);

    QString shown;
    QWidget* boxParent = nullptr;
    QTimer closer;
    // The message box runs modally inside SaveDocument, so a polling timer reads its text and
    // parent and clicks OK to let the call return.
    connect(&closer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      closer.stop();
      shown = box->text();
      boxParent = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    QVERIFY(!w.SaveDocument(false));
    QCOMPARE(shown, QString::fromStdString("Fehler beim Speichern der Form!\n\n" + file("readonly.vnf") + "\n" +
                                           std::make_error_code(std::errc::permission_denied).message()));
    QCOMPARE(boxParent, &w);
    QVERIFY(w.document().Modified());
    // The flag is cleared before this stack window is destroyed, as cleanup does for the scripted
    // window.
    w.document().SetModified(false);
  }

  void aFileThatIsNoPictureIsReportedWithItsName() {
    // A file that holds text, not image data, chosen as the picture for the Image1 control.
    std::ofstream(dir_ / "Gr\xC3\xBCn.bmp") << "no bitmap";
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    w.designer().select(static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Image1")));
    dialogs_->fileAnswers.push_back(file("Gr\xC3\xBCn.bmp"));
    w.popLoadImageClick();
    QCOMPARE(dialogs_->errors.size(), 1u);
    // Only the prefix up to the colon is compared; the reason that follows comes from the image
    // reader and is not fixed.
    const std::string expected = "Die Datei " + file("Gr\xFCn.bmp") + " ist kein lesbares Bild: ";
    QCOMPARE(dialogs_->errors.front().substr(0, expected.size()), expected);
  }

  void aSaveThroughALinkWritesTheFileItNames() {
    copyFixture("button.vnf", "real.vnf");
    fs::create_symlink("real.vnf", dir_ / "link.vnf");
    TfrmMain& w = start({file("link.vnf")});
    // Binding an event gives the saved file content that can be found in the link's target
    // afterwards.
    w.document().SetComponentEvent(*w.document().DesignForm(), "OnShow", "TNotifyEvent", "FormShow");
    w.document().SetModified(true);
    w.action("itmFileSave")->trigger();
    QVERIFY(dialogs_->errors.empty());
    QVERIFY(!w.document().Modified());
    QCOMPARE(w.document().FileName(), file("link.vnf"));
    QVERIFY(fs::is_symlink(dir_ / "link.vnf"));
    // The link is kept as it was and the write went to the file it names.
    QCOMPARE(fs::read_symlink(dir_ / "link.vnf"), fs::path("real.vnf"));
    QVERIFY(slurp(dir_ / "real.vnf").find("_Form.OnShow = 'FormShow' (TNotifyEvent)") != std::string::npos);
  }

  void aFormThatCannotBeWrittenIsReported() {
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    auto* edit = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("MultiEdit1"));
    // A NaN in a numeric property makes the form impossible to write as text; the error comes
    // before any file dialog, even though the document has never been saved.
    edit->assign("Min", std::numeric_limits<double>::quiet_NaN());
    w.document().SetModified(true);
    QVERIFY(!w.SaveDocument(true));
    QVERIFY(dialogs_->fileDialogTitles.empty());
    QCOMPARE(dialogs_->errors,
             std::vector<std::string>{
                 "Fehler beim Speichern der Form!\n\nDie Form kann nicht als Text geschrieben werden."});
    QVERIFY(w.document().Modified());
  }

  // Each command that would discard the document first asks whether to save it.
  void cancelInsideTheSavePromptCancelsThePendingAction_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "itmFileNew";
    QTest::newRow("open") << "itmFileOpen";
    QTest::newRow("close") << "close";
  }
  void cancelInsideTheSavePromptCancelsThePendingAction() {
    QFETCH(QString, command);
    TfrmMain& w = start();
    vn::TControl* form = w.document().DesignForm();
    w.document().SetModified(true);
    dialogs_->confirmAnswers.push_back(UserDialogs::Answer::Yes);
    dialogs_->fileAnswers.push_back(std::nullopt);  // the save dialog is cancelled
    if (command == "close")
      QVERIFY(!w.close());
    else
      w.action(command.toLatin1().constData())->trigger();
    // One prompt, one Question beep and one save dialog: cancelling the save dialog stops the
    // pending command, leaving the same form and the modified flag.
    QCOMPARE(dialogs_->confirmations, std::vector<std::string>{"\xC4nderungen sichern?"});
    QCOMPARE(dialogs_->beeps, std::vector<UserDialogs::Beep>{UserDialogs::Beep::Question});
    QCOMPARE(dialogs_->fileDialogTitles, std::vector<std::string>{"Form sichern"});
    QVERIFY(w.document().Modified());
    QCOMPARE(w.document().DesignForm(), form);
    QVERIFY(w.isVisible());
  }

  void answeringNoDiscardsAndGoesAhead() {
    TfrmMain& w = start();
    vn::TControl* form = w.document().DesignForm();
    w.document().SetModified(true);
    dialogs_->confirmAnswers.push_back(UserDialogs::Answer::No);
    w.action("itmFileNew")->trigger();
    // Answering No discards the changes without saving, and a new form replaces the old one.
    QVERIFY(w.document().DesignForm() != form);
    QVERIFY(!w.document().Modified());
    QVERIFY(dialogs_->fileDialogTitles.empty());
  }

  void answeringCancelInThePromptDoesNothing() {
    TfrmMain& w = start();
    w.document().SetModified(true);
    dialogs_->confirmAnswers.push_back(UserDialogs::Answer::Cancel);
    // Cancel in the prompt makes QuerySaveChanges return false and opens no save dialog.
    QVERIFY(!w.QuerySaveChanges());
    QVERIFY(dialogs_->fileDialogTitles.empty());
    QVERIFY(w.document().Modified());
  }

  void placementIsWrittenAlsoWhenTheCloseIsCancelled() {
    TfrmMain& w = start();
    w.setGeometry(100, 120, 700, 500);
    w.document().SetModified(true);
    dialogs_->confirmAnswers.push_back(UserDialogs::Answer::Cancel);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    // The placement is written when the close begins, before the prompt, so a cancelled close
    // still stores it.
    QCOMPARE(vn::ReadCompanyInteger("Varnel\\IDE", "Left", -1), 100);
    QCOMPARE(vn::ReadCompanyInteger("Varnel\\IDE", "Top", -1), 120);
    QCOMPARE(vn::ReadCompanyInteger("Varnel\\IDE", "Width", -1), 700);
    QCOMPARE(vn::ReadCompanyInteger("Varnel\\IDE", "Height", -1), 500);
  }

  // The real program: the application's loop runs until the main window is closed.
  void quittingEndsTheProgramAndTakesTheDesignFormAlong_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("refusedFirst");
    QTest::newRow("menu item") << "itmFileExit" << false;
    QTest::newRow("window closed") << "close" << false;
    QTest::newRow("menu item after a refused close") << "itmFileExit" << true;
  }
  void quittingEndsTheProgramAndTakesTheDesignFormAlong() {
    QFETCH(QString, how);
    QFETCH(bool, refusedFirst);
    TfrmMain& w = start();
    QPointer<vn::FormView> form = w.designForm();
    QVERIFY(form && form->isVisible());
    // Quits the same way the test row names: a window close or triggering the named menu action.
    auto quit = [&] {
      if (how == "close")
        w.close();
      else
        w.action(how.toLatin1().constData())->trigger();
    };
    bool keptAfterRefusal = false;
    if (refusedFirst) {
      w.document().SetModified(true);
      // The first prompt is answered with Cancel so the first quit is refused; the second with No
      // so the next quit discards and ends.
      dialogs_->confirmAnswers = {UserDialogs::Answer::Cancel, UserDialogs::Answer::No};
    }
    // A zero-delay timer fires only once QApplication::exec below is running its loop.
    QTimer::singleShot(0, &w, [&] {
      if (refusedFirst) {
        quit();
        // Recorded between the two attempts: the refused quit must leave the window and its design
        // form visible.
        keptAfterRefusal = w.isVisible() && form && form->isVisible();
      }
      quit();
    });
    // Only a safety net so that a loop that does not end fails instead of hanging.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);
    // exec returns 0 when the last window closes normally and 1 only if the safety timer ended the
    // loop.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(keptAfterRefusal, refusedFirst);
    QVERIFY(!w.isVisible());
    // The QPointer becomes null if the design form was deleted, which counts as gone as well.
    QVERIFY(!form || !form->isVisible());
  }

  void storedPlacementIsAppliedEvenOffTheScreen() {
    vn::CreateCompanyKey("Varnel\\IDE");
    vn::WriteCompanyInteger("Varnel\\IDE", "Left", -3000);
    vn::WriteCompanyInteger("Varnel\\IDE", "Top", 5000);
    TfrmMain& w = start();
    // Stored coordinates are applied as they are, even far off any screen.
    QCOMPARE(w.geometry().topLeft(), QPoint(-3000, 5000));
    // Width and height were not stored, so the window keeps its default size of 666 by 601.
    QCOMPARE(w.geometry().size(), QSize(666, 601));
  }

  void badFileIsReportedAndTheOldDocumentStays_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("unknown class") << "unknown-class.vnf"
                                   << "broken.vnf";
    // Chosen with another extension: the same name with ".vnf" is tried, which is missing.
    QTest::newRow("missing .vnf twin") << "button.vnf"
                                       << "button.txt";
  }
  void badFileIsReportedAndTheOldDocumentStays() {
    QFETCH(QString, fixture);
    QFETCH(QString, chosen);
    copyFixture(fixture.toLatin1().constData(), chosen.toLatin1().constData());
    copyFixture("button.vnf", "good.vnf");
    TfrmMain& w = start({file("good.vnf")});
    vn::TControl* form = w.document().DesignForm();
    dialogs_->fileAnswers.push_back(file(chosen.toLatin1().constData()));
    w.action("itmFileOpen")->trigger();
    QCOMPARE(dialogs_->fileDialogTitles, std::vector<std::string>{"Form laden"});
    // The open dialog is preset with the current document's file name.
    QCOMPARE(dialogs_->fileDialogPresets, std::vector<std::string>{file("good.vnf")});
    QCOMPARE(dialogs_->errors, std::vector<std::string>{"Fehler beim Laden der Form!"});
    QCOMPARE(dialogs_->beeps, std::vector<UserDialogs::Beep>{UserDialogs::Beep::Stop});
    QCOMPARE(w.document().DesignForm(), form);
    QCOMPARE(w.document().FileName(), file("good.vnf"));
    // The old form's button still has its view, so the design form kept showing the old document.
    QVERIFY(w.designForm()->viewOf(*static_cast<vn::TControl*>(form->FindComponent("Button1"))));
  }

  void openThroughTheDialogReplacesTheDesignForm() {
    copyFixture("button.vnf", "button.vnf");
    TfrmMain& w = start();
    dialogs_->fileAnswers.push_back(file("button.vnf"));
    w.action("itmFileOpen")->trigger();
    QCOMPARE(w.document().FileName(), file("button.vnf"));
    auto* button = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Button1"));
    QVERIFY(button);
    vn::ControlView* view = w.designForm()->viewOf(*button);
    QVERIFY(view);
    QCOMPARE(static_cast<QPushButton*>(view->widget())->text(), QStringLiteral("Button1"));
    // The button takes its caption and geometry from the fixture, and a freshly opened document is
    // unmodified.
    QCOMPARE(view->widget()->geometry(), QRect(40, 30, 75, 25));
    QVERIFY(!w.document().Modified());
  }

  void aSavedFileOpensAgainUnchanged() {
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    dialogs_->fileAnswers.push_back(file("all.vnf"));
    QVERIFY(w.SaveDocument(false));
    std::string first = slurp(dir_ / "all.vnf");
    QVERIFY(w.LoadDocument(file("all.vnf")));
    // The view count after reloading confirms that every control from the file was created again.
    QCOMPARE(w.designForm()->viewCount(), 19u);
    QVERIFY(w.SaveDocument(false));
    // A form read from a file is of the plain form class; all else stays as it was.
    std::string second = slurp(dir_ / "all.vnf");
    QCOMPARE(first.substr(0, first.find("\r\n")), std::string("object _Form: T_Form"));
    QCOMPARE(second.substr(0, second.find("\r\n")), std::string("object _Form: TForm"));
    // Everything after the first line matches, so only the form class name changes between the two
    // saves.
    QCOMPARE(second.substr(second.find("\r\n")), first.substr(first.find("\r\n")));
  }

  void aModelChangeReachesItsWidgetAtOnce() {
    copyFixture("button.vnf", "button.vnf");
    TfrmMain& w = start({file("button.vnf")});
    auto* button = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Button1"));
    auto* widget = static_cast<QPushButton*>(w.designForm()->viewOf(*button)->widget());
    button->assign("Caption", std::string("&Gr\xFC\xDF"
                                          "e"));
    // The widget already shows the new caption straight after assign, with no pass through the
    // event loop.
    QCOMPARE(widget->text(), QString::fromUtf8("&Gr\xC3\xBC\xC3\x9F"
                                               "e"));
    button->SetBounds(5, 6, 70, 20);
    QCOMPARE(widget->geometry(), QRect(5, 6, 70, 20));
    button->assign("Enabled", false);
    QVERIFY(!widget->isEnabled());
  }

  void designModeSelectsAndTestModeWritesBack() {
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    vn::TControl& form = *w.document().DesignForm();
    auto* edit = static_cast<vn::TControl*>(form.FindComponent("Edit1"));
    auto* check = static_cast<vn::TControl*>(form.FindComponent("CheckBox1"));
    auto* lineEdit = static_cast<QLineEdit*>(w.designForm()->viewOf(*edit)->widget());
    auto* checkBox = static_cast<QCheckBox*>(w.designForm()->viewOf(*check)->widget());
    w.document().SetModified(false);

    // Design mode: a click selects and changes nothing.
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.designer().selectedControls(), std::vector<vn::TControl*>{check});
    QCOMPARE(memoText(), QStringLiteral("CheckBox1: TCheckBox"));
    QVERIFY(check->boolean("Checked"));
    QTest::keyClicks(lineEdit, "xyz");
    // Typing into the line edit in design mode leaves the model's text as the fixture set it.
    QCOMPARE(edit->text("Text"), std::string("M\xFCller"));

    // Test mode: the form is live and the models follow.
    QVERIFY(!w.testMode());
    w.action("itmScriptTest")->trigger();
    QVERIFY(w.testMode());
    // Switching to test mode clears the selection.
    QVERIFY(w.designer().selectedControls().empty());
    // A click at half the widget's height toggles the live check box, and the change reaches the
    // model.
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(5, checkBox->height() / 2));
    QVERIFY(!check->boolean("Checked"));
    lineEdit->setFocus();
    lineEdit->selectAll();
    QTest::keyClicks(lineEdit, "Meier");
    QCOMPARE(edit->text("Text"), std::string("Meier"));
    QVERIFY(w.document().Modified());

    // In test mode the selection commands are refused.
    w.action("itmWorkSelectAll")->trigger();
    // A selection command in test mode is refused through the error dialog.
    QCOMPARE(dialogs_->errors, std::vector<std::string>{"Designer mast be active"});

    // Back to design mode: the form is selected and the typed text is kept.
    w.action("itmScriptTest")->trigger();
    // Returning to design mode selects the form itself, and the text typed in test mode stays in
    // the model.
    QCOMPARE(w.designer().selectedControls(), std::vector<vn::TControl*>{&form});
    QCOMPARE(edit->text("Text"), std::string("Meier"));
  }

  void timerPlaceholderShowsOnlyWhileDesigning() {
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    auto* timer = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Timer1"));
    QWidget* widget = w.designForm()->viewOf(*timer)->widget();
    // A timer has no widget of its own at run time; the designer shows a 28 by 28 placeholder that
    // is hidden in test mode and shown again on return.
    QCOMPARE(widget->size(), QSize(28, 28));
    QVERIFY(widget->isVisible());
    w.action("itmScriptTest")->trigger();
    QVERIFY(!widget->isVisible());
    w.action("itmScriptTest")->trigger();
    QVERIFY(widget->isVisible());
  }

  void paletteToolInsertsAtTheClickAndReturnsToSelection() {
    TfrmMain& w = start();
    vn::ControlPalette& palette = *w.palette();
    palette.pressTool("cmdButton");
    QCOMPARE(palette.pendingClassName(), std::string("TButton"));
    QTest::mouseClick(w.designForm(), Qt::LeftButton, {}, QPoint(50, 60));
    auto* button = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Button1"));
    QVERIFY(button);
    // The new button gets its default 75 by 25 size with its top-left corner at the click point.
    QCOMPARE(QRect(button->Left(), button->Top(), button->Width(), button->Height()), QRect(50, 60, 75, 25));
    // After one insert the palette returns to selection, so a second button needs the tool pressed
    // again.
    QCOMPARE(palette.pendingClassName(), std::string());
    QCOMPARE(memoText(), QStringLiteral("Button1: TButton"));
    QVERIFY(w.document().Modified());
    // The inserted control is also entered in the document's event list.
    QVERIFY(w.document().Events().IndexOfComponent(*button) >= 0);

    palette.pressTool("cmdButton");
    QTest::mouseClick(w.designForm(), Qt::LeftButton, {}, QPoint(50, 100));
    // Names count up per class, so the second button becomes Button2.
    QVERIFY(w.document().DesignForm()->FindComponent("Button2"));
  }

  void changingThePalettePageReturnsTheOtherBarsToSelection() {
    TfrmMain& w = start();
    vn::ControlPalette& palette = *w.palette();
    palette.pressTool("cmdTimer");
    // Changing the page drops a tool pending on another page, while selecting the page already
    // shown keeps the pending tool.
    palette.setCurrentIndex(1);
    QCOMPARE(palette.pendingClassName(), std::string());
    palette.pressTool("cmdImage");
    palette.setCurrentIndex(0);
    QCOMPARE(palette.pendingClassName(), std::string());
    palette.pressTool("cmdLabel");
    palette.setCurrentIndex(0);
    QCOMPARE(palette.pendingClassName(), std::string("TLabel"));
    QCOMPARE(palette.button("cmdMemo")->toolTip(), QStringLiteral("Memo"));
    QCOMPARE(palette.tabText(1), QString::fromUtf8("Zus\xC3\xA4tzlich"));
  }

  void selectAllListsEveryControlInTheMemo() {
    TfrmMain& w = start();
    vn::test::fillWithAllClasses(w);
    w.action("itmWorkSelectAll")->trigger();
    QStringList lines = memoText().split('\n');
    // One line per selected control: the form first, then each control added by
    // fillWithAllClasses.
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines.front(), QStringLiteral("_Form: T_Form"));
    QVERIFY(lines.contains(QStringLiteral("Timer1: TTimer")));
    w.action("itmWorkSelectNone")->trigger();
    QCOMPARE(memoText(), QString());
  }

  void theInspectorFollowsTheSelectionAndItsEditsAreSteps() {
    TfrmMain& w = start();
    w.palette()->pressTool("cmdButton");
    QTest::mouseClick(w.designForm(), Qt::LeftButton, {}, QPoint(50, 60));
    auto* button = static_cast<vn::TControl*>(w.document().DesignForm()->FindComponent("Button1"));
    QVERIFY(button);
    vn::PropertyInspector& inspector = *w.properties();
    QCOMPARE(inspector.itemOf("Left")->text(1), QStringLiteral("50"));
    QVERIFY(inspector.itemOf("TabOrder"));
    // Events are not listed in the property inspector; they appear in the event rows instead.
    QVERIFY(!inspector.itemOf("OnClick"));
    QStringList events;
    for (const vn::TEventData& row : w.eventRows()) events << QString::fromStdString(row.EventName);
    QCOMPARE(events, (QStringList{"OnClick", "OnEnter", "OnExit"}));

    w.document().SetModified(false);
    QTreeWidgetItem* left = inspector.itemOf("Left");
    QRect cell = inspector.visualItemRect(left);
    // The row's rectangle is narrowed to column 1, so the click opens the value editor instead of
    // the name cell.
    cell.setLeft(inspector.columnViewportPosition(1));
    QTest::mouseClick(inspector.viewport(), Qt::LeftButton, {}, cell.center());
    // The design form's window is the active one: the editor opens without focus.
    auto* editor = inspector.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "120");
    QTest::keyClick(editor, Qt::Key_Return);
    // The edited value reaches the model through the event loop, hence the retrying comparison.
    QTRY_COMPARE(button->Left(), 120);
    QVERIFY(w.document().Modified());
    QVERIFY(w.action("itmWorkUndo")->isEnabled());
    w.action("itmWorkUndo")->trigger();
    // Undo restores the model at once; the inspector row follows after the event loop runs.
    QCOMPARE(button->Left(), 50);
    QTRY_COMPARE(inspector.itemOf("Left")->text(1), QStringLiteral("50"));

    button->assign("Top", std::int64_t{80});  // as a drag on the design form ends
    QTRY_COMPARE(inspector.itemOf("Top")->text(1), QStringLiteral("80"));

    w.action("itmWorkSelectNone")->trigger();
    // With nothing selected the inspector, the event rows and the events tree are all empty.
    QCOMPARE(inspector.topLevelItemCount(), 0);
    QVERIFY(w.eventRows().empty());
    QCOMPARE(w.eventsTree()->topLevelItemCount(), 0);
  }
};

QTEST_MAIN(TfrmMainTest)
#include "TfrmMainTest.moc"
