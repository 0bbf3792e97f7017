/*
 * Tests ScriptFormDocument end to end: a form is built in code, turned into a file image, written
 * and read back on disk or from memory, and its state is checked after loads and saves that fail.
 * A file image is the object text, optionally followed by a "{ EVENTS" section of bindings. The
 * helpers at the top build a document matching the data/button1.vnf fixture, so several tests
 * compare output with that fixture byte for byte, or with one part cut or replaced. Each test
 * makes its own document, and tests that touch the disk use a TempFolder that is removed
 * afterwards. The failed-save test lowers the process file-size limit and ignores SIGXFSZ, so it
 * relies on POSIX calls.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "designer/document/BitmapPicture.h"
#include "designer/document/FileImage.h"
#include "designer/document/ScriptFormDocument.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/document/TempFolder.h"

namespace vn {
namespace {

// Reads a file from the data folder, relative to the working directory; a missing file gives an
// empty string, so the comparison fails instead of dereferencing an empty optional.
std::string fixture(const std::string& name) { return readFileImage("data/" + name).value_or(""); }

// Does what the designer does when a control is added: the form owns it, parent holds it on
// screen, and the document's event table registers it so bindings can be set on it.
TControl& addControl(ScriptFormDocument& document, TControl& parent, const ClassInfo& cls, const std::string& name) {
  TControl& form = *document.DesignForm();
  auto made = cls.create();
  // create() returns the new object through a base-class pointer; ownership is moved into the
  // form, and the reference returned points at the form-owned control.
  auto& control = static_cast<TControl&>(
      form.InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(made.release()))));
  control.SetName(name);
  control.SetParent(&parent);
  document.RegisterComponentEvents(control);
  return control;
}

// The document of the example file: a new form with one button whose click is bound.
void buildButtonDocument(ScriptFormDocument& document) {
  ASSERT_TRUE(document.NewDocument());
  TControl& button = addControl(document, *document.DesignForm(), TButtonClass(), "Button1");
  // These bounds, the caption, the tab order and the single OnClick binding are exactly what
  // button1.vnf holds; changing any of them breaks the byte-for-byte tests.
  button.SetBounds(40, 30, 75, 25);
  button.assign("Caption", std::string("Button1"));
  button.assign("TabOrder", std::int64_t{0});
  document.SetComponentEvent(button, "OnClick", "TNotifyEvent", "Button1Click");
}

// Cuts the image where the events section starts; when there is none, find returns npos and substr
// keeps the whole text.
std::string withoutEvents(const std::string& image) { return image.substr(0, image.find("{ EVENTS")); }

// from must occur in text: if find returns npos, replace throws std::out_of_range.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Before NewDocument there is no form and nothing to build; afterwards the root is _Form of class
// T_Form, and Events holds a single entry.
TEST(ScriptFormDocument, NewDocumentIsTheDesignFormAlone) {
  ScriptFormDocument document;
  EXPECT_EQ(document.DesignForm(), nullptr);
  EXPECT_EQ(document.BuildFileImage(), std::nullopt);
  ASSERT_TRUE(document.NewDocument());
  ASSERT_NE(document.DesignForm(), nullptr);
  EXPECT_EQ(document.DesignForm()->Name(), "_Form");
  EXPECT_EQ(document.DesignForm()->ClassName(), "T_Form");
  EXPECT_EQ(document.Events().Count(), 1);
  EXPECT_EQ(document.FileName(), "");
  EXPECT_FALSE(document.Modified());
}

TEST(ScriptFormDocument, SavesTheExampleFileByteForByte) {
  TempFolder folder;
  ScriptFormDocument document;
  buildButtonDocument(document);
  // Set so the test can see that a successful save clears the flag.
  document.SetModified(true);
  const std::string path = folder.file("button1.vnf");
  ASSERT_TRUE(document.SaveDocument(path));
  EXPECT_EQ(readFileImage(path), fixture("button1.vnf"));
  EXPECT_EQ(document.FileName(), path);
  EXPECT_FALSE(document.Modified());
  // Hidden only while it was written.
  EXPECT_TRUE(document.DesignForm()->boolean("Visible"));
}

TEST(ScriptFormDocument, LoadsTheExampleFile) {
  TempFolder folder;
  const std::string path = folder.file("button1.vnf");
  // Written in binary mode so the fixture's \r\n line ends reach the disk unchanged.
  std::ofstream(path, std::ios::binary) << fixture("button1.vnf");
  ScriptFormDocument document;
  ASSERT_TRUE(document.NewDocument());
  // Set before loading to show that a successful load resets the flag.
  document.SetModified(true);
  ASSERT_TRUE(document.LoadDocument(path));
  EXPECT_EQ(document.FileName(), path);
  EXPECT_FALSE(document.Modified());
  TControl* form = document.DesignForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "_Form");
  EXPECT_EQ(form->ClassName(), "TForm");
  ASSERT_EQ(form->Controls().size(), 1u);
  TControl& button = *form->Controls()[0];
  EXPECT_EQ(button.Name(), "Button1");
  // Two entries here, against one in a new document, because the button has joined the form.
  EXPECT_EQ(document.Events().Count(), 2);
  EXPECT_EQ(document.Bindings(),
            (std::vector<EventBindingLine>{{"Button1", "OnClick", "Button1Click", "TNotifyEvent"}}));
  EXPECT_EQ(document.GetComponentHandler(button, "OnClick"), "Button1Click");

  // Saved again, only the root's class name differs: the form read is a plain TForm.
  auto image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(*image, replaceFirst(fixture("button1.vnf"), "_Form: T_Form", "_Form: TForm"));
}

TEST(ScriptFormDocument, WithoutBindingsTheFileIsTheObjectTextAlone) {
  ScriptFormDocument document;
  buildButtonDocument(document);
  // An empty handler name unbinds, so no bindings remain; then no events section is written at all
  // and the image ends with the object text's last "end" line.
  document.SetComponentEvent(*document.DesignForm()->Controls()[0], "OnClick", "TNotifyEvent", "");
  auto image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(*image, withoutEvents(fixture("button1.vnf")));
  EXPECT_TRUE(image->ends_with("end\r\n"));
}

// Bindings are tied to the control, not to its name: after the rename the line reads cmdOk. In the
// expected text the form's binding comes first, then the controls in the order they were added;
// Panel1 has no binding and writes no line.
TEST(ScriptFormDocument, BindingsFollowRenamesAndDieWithTheirControl) {
  ScriptFormDocument document;
  buildButtonDocument(document);
  TControl& form = *document.DesignForm();
  TControl& button = *form.Controls()[0];
  TControl& panel = addControl(document, form, TPanelClass(), "Panel1");
  TControl& inner = addControl(document, panel, TButtonClass(), "Button2");
  document.SetComponentEvent(inner, "OnClick", "TNotifyEvent", "InnerClick");
  document.SetComponentEvent(form, "OnShow", "TNotifyEvent", "FormShow");

  button.SetName("cmdOk");
  auto image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_TRUE(
      image->ends_with("{ EVENTS\r\n"
                       "  _Form.OnShow = 'FormShow' (TNotifyEvent)\r\n"
                       "  cmdOk.OnClick = 'Button1Click' (TNotifyEvent)\r\n"
                       "  Button2.OnClick = 'InnerClick' (TNotifyEvent)\r\n"
                       "}\r\n"))
      << *image;

  // Deleting a container frees the controls inside it with it.
  form.RemoveComponent(inner).reset();
  form.RemoveComponent(panel).reset();
  form.RemoveComponent(button).reset();
  // Only the form's OnShow binding is left, and Events is back to the form alone.
  EXPECT_EQ(document.EventBindingCount(), 1);
  EXPECT_EQ(document.Events().Count(), 1);
}

// Each case appends a section to the same object text and loads it from memory. A section followed
// by an empty line, or whose closing brace has trailing blanks, gives no bindings. Leading blank
// lines, indentation, an unquoted handler and a missing final line break are accepted. In the last
// case Ghost names no component and button1 differs in letter case, so both are dropped; the last
// line for Button1.OnClick wins, the form's binding comes first, and OnExit keeps its place ahead
// of OnClick.
TEST(ScriptFormDocument, EventsSectionEdgeCasesWhenLoading) {
  const std::string objectText = withoutEvents(fixture("button1.vnf"));
  struct Case {
    const char* name;
    std::string section;
    std::vector<EventBindingLine> expected;
  };
  const Case cases[] = {
      {"none", "", {}},
      {"followed_by_empty_line", "{ EVENTS\r\n  Button1.OnClick = 'A' (TNotifyEvent)\r\n}\r\n\r\n", {}},
      {"closing_line_trailing_blanks", "{ EVENTS\r\n  Button1.OnClick = 'A' (TNotifyEvent)\r\n}  \r\n", {}},
      {"blank_lines_before_section",
       "\r\n\r\n  { EVENTS\r\n  Button1.OnClick = A (TNotifyEvent)\r\n}",
       {{"Button1", "OnClick", "A", "TNotifyEvent"}}},
      {"form_unknown_later_and_order",
       "{ EVENTS\r\n"
       "  Button1.OnExit = 'Leave' (TNotifyEvent)\r\n"
       "  Ghost.OnClick = 'Lost' (TNotifyEvent)\r\n"
       "  _Form.OnCreate = 'Make' (TNotifyEvent)\r\n"
       "  Button1.OnClick = 'First' (TNotifyEvent)\r\n"
       "  button1.OnClick = 'WrongCase' (TNotifyEvent)\r\n"
       "  Button1.OnClick = '' (TNotifyEvent)\r\n"
       "  Button1.OnClick = 'Second' (TNotifyEvent)\r\n"
       "}\r\n",
       {{"_Form", "OnCreate", "Make", "TNotifyEvent"},
        {"Button1", "OnExit", "Leave", "TNotifyEvent"},
        {"Button1", "OnClick", "Second", "TNotifyEvent"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFormDocument document;
    ASSERT_TRUE(document.LoadFileImage(objectText + c.section));
    EXPECT_EQ(document.Bindings(), c.expected);
  }
}

// Each failure path here (an empty property value, an unknown class, an empty file, a missing file
// and a directory) must leave the form pointer, file name, modified flag, bindings and events as
// they were.
TEST(ScriptFormDocument, AFailedLoadKeepsTheDocument) {
  TempFolder folder;
  ScriptFormDocument document;
  buildButtonDocument(document);
  document.SetFileName("kept.vnf");
  document.SetModified(true);
  TControl* form = document.DesignForm();

  std::ofstream(folder.file("garbage.vnf"), std::ios::binary) << "object _Form: TForm\r\n  Left = \r\nend\r\n";
  std::ofstream(folder.file("unknown.vnf"), std::ios::binary)
      << "object _Form: TForm\r\n  object X: TNoSuchClass\r\n  end\r\nend\r\n";
  std::ofstream(folder.file("empty.vnf"), std::ios::binary) << "";
  for (const std::string& path : {folder.file("garbage.vnf"), folder.file("unknown.vnf"), folder.file("empty.vnf"),
                                  folder.file("missing.vnf"), folder.path()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(document.LoadDocument(path));
    EXPECT_EQ(document.DesignForm(), form);
    EXPECT_EQ(document.FileName(), "kept.vnf");
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.EventBindingCount(), 1);
    EXPECT_EQ(document.Events().Count(), 2);
  }
}

TEST(ScriptFormDocument, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  TempFolder folder;
  const std::string path = folder.file("form.vnf");
  ScriptFormDocument document;
  buildButtonDocument(document);
  ASSERT_TRUE(document.SaveDocument(path));
  const std::string saved = *readFileImage(path);

  // A 100000-character handler makes the image far larger than the 4096-byte limit set below, so
  // the write runs out of room partway through.
  document.SetComponentEvent(*document.DesignForm(), "OnShow", "TNotifyEvent", std::string(100000, 'x'));
  document.SetModified(true);
  rlimit limits{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limits), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, the
  // write fails with an error that SaveDocument can report.
  auto handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = limits;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = document.SaveDocument(path);
  // Restored before any check, so later tests and gtest's own output are not limited.
  setrlimit(RLIMIT_FSIZE, &limits);
  signal(SIGXFSZ, handler);

  EXPECT_FALSE(ok);
  EXPECT_TRUE(document.Modified());
  EXPECT_EQ(readFileImage(path), saved);
  // Only form.vnf is in the folder, so the failed save left no partial or extra file beside it.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});

  // Saving onto a directory fails and does not take the directory as the document's file name.
  EXPECT_FALSE(document.SaveDocument(folder.path()));
  EXPECT_EQ(document.FileName(), path);
  EXPECT_TRUE(document.Modified());

  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  std::error_code error;
  // With the file read-only, WriteFileImage reports permission_denied through the error code and
  // leaves the old content in place.
  EXPECT_FALSE(document.WriteFileImage(path, "new", error));
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(readFileImage(path), saved);
  EXPECT_TRUE(document.Modified());
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"form.vnf"});
}

TEST(ScriptFormDocument, SavesThroughALinkIntoTheFileItNames) {
  TempFolder folder;
  // The link points at real.vnf, which does not exist yet; saving must create real.vnf and leave
  // form.vnf a link, while FileName keeps the link's path.
  std::filesystem::create_symlink("real.vnf", folder.file("form.vnf"));
  ScriptFormDocument document;
  buildButtonDocument(document);
  document.SetModified(true);
  ASSERT_TRUE(document.SaveDocument(folder.file("form.vnf")));
  EXPECT_EQ(document.FileName(), folder.file("form.vnf"));
  EXPECT_FALSE(document.Modified());
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("form.vnf")));
  EXPECT_EQ(readFileImage(folder.file("real.vnf")), document.BuildFileImage());
}

// A timer keeps a fixed 28 by 28 size whatever SetBounds asks for, and writes only Left and Top
// while its other properties keep their defaults. Once Tag, Enabled and Interval are changed they
// appear too, Tag before Left and Top, Enabled and Interval after them, and a reload gives back
// their values and the binding.
TEST(ScriptFormDocument, TimerPlaceholderWritesOnlyWhatDiffers) {
  ScriptFormDocument document;
  ASSERT_TRUE(document.NewDocument());
  TControl& timer = addControl(document, *document.DesignForm(), TTimerClass(), "Timer1");
  timer.SetBounds(16, 24, 100, 100);
  EXPECT_EQ(timer.Width(), 28);
  EXPECT_EQ(timer.Height(), 28);
  document.SetComponentEvent(timer, "OnTimer", "TNotifyEvent", "Tick");
  auto image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_NE(image->find("  object Timer1: TTimer\r\n    Left = 16\r\n    Top = 24\r\n  end\r\n"), std::string::npos)
      << *image;
  EXPECT_NE(image->find("  Timer1.OnTimer = 'Tick' (TNotifyEvent)\r\n"), std::string::npos);

  timer.assign("Enabled", false);
  timer.assign("Interval", std::int64_t{250});
  timer.assign("Tag", std::int64_t{3});
  image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_NE(image->find("  object Timer1: TTimer\r\n"
                        "    Tag = 3\r\n"
                        "    Left = 16\r\n"
                        "    Top = 24\r\n"
                        "    Enabled = False\r\n"
                        "    Interval = 250\r\n"
                        "  end\r\n"),
            std::string::npos)
      << *image;

  ScriptFormDocument reloaded;
  ASSERT_TRUE(reloaded.LoadFileImage(*image));
  TControl& back = *reloaded.DesignForm()->Controls()[0];
  EXPECT_EQ(back.ClassName(), "TTimer");
  EXPECT_EQ(back.ordinal("Interval"), 250);
  EXPECT_FALSE(back.boolean("Enabled"));
  EXPECT_EQ(reloaded.GetComponentHandler(back, "OnTimer"), "Tick");
}

// The picture is written as a Picture.Data block of hex digits; after a reload,
// bitmapFromPictureData must give back exactly the bytes of the original bmp file.
TEST(ScriptFormDocument, APictureSurvivesSaveAndLoadWithTheFileBytes) {
  ScriptFormDocument document;
  ASSERT_TRUE(document.NewDocument());
  TControl& image = addControl(document, *document.DesignForm(), TImageClass(), "Image1");
  std::string error;
  ASSERT_TRUE(loadPictureFile(image, "data/tiny.bmp", error)) << error;
  auto text = document.BuildFileImage();
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("    Picture.Data = {\r\n      07544269746D6170"), std::string::npos) << *text;

  ScriptFormDocument reloaded;
  ASSERT_TRUE(reloaded.LoadFileImage(*text));
  const TControl& back = *reloaded.DesignForm()->Controls()[0];
  const std::string bmp = fixture("tiny.bmp");
  EXPECT_EQ(bitmapFromPictureData(back.bytes("Picture")), Bytes(bmp.begin(), bmp.end()));
}

// ComponentToStream with false produces a binary form, which the check on the next line confirms
// by its not starting with "object". LoadFileImage accepts it too, but it carries no events
// section, so no bindings come back, and a save writes it as text.
TEST(ScriptFormDocument, ABinaryFormFileLoadsAndIsSavedBackAsText) {
  ScriptFormDocument original;
  buildButtonDocument(original);
  std::string binary;
  ASSERT_TRUE(ComponentToStream(*original.DesignForm(), binary, false));
  ASSERT_FALSE(binary.starts_with("object"));

  ScriptFormDocument document;
  ASSERT_TRUE(document.LoadFileImage(binary));
  EXPECT_EQ(document.EventBindingCount(), 0);
  auto image = document.BuildFileImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(*image, replaceFirst(withoutEvents(fixture("button1.vnf")), "_Form: T_Form", "_Form: TForm"));
}

// An empty file name gives the bare title; any other name is added in square brackets.
TEST(ScriptFormDocument, Caption) {
  EXPECT_EQ(designerCaption(""), "Varnel Form Designer");
  EXPECT_EQ(designerCaption("/a/b.vnf"), "Varnel Form Designer [/a/b.vnf]");
}

}  // namespace
}  // namespace vn
