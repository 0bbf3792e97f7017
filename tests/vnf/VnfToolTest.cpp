/*
 * Runs the vnf command-line tool as a child process for each of its commands, check, format, dump,
 * convert and render, and compares its exit code, stdout, stderr and written files with expected
 * values. The VnfTool fixture gives every test a fresh scratch folder, and run() sends the tool's
 * two output streams to files in it and reads them back. Some tests also load forms in the test
 * process through the class registry, the stream functions or ScriptFormDocument, so that the
 * tool's output is compared with what the designer itself reads and saves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <QImage>
#include <sstream>

#include "designer/document/ScriptFormDocument.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode so line endings stay as written; a file that cannot be
// opened gives an empty string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Path of a file in the folder given by VNF_TEST_DATA.
std::string data(const std::string& name) { return std::string(VNF_TEST_DATA) + "/" + name; }

// exitCode stays -1 when the tool did not end through a normal exit, for example when a signal
// stopped it.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Each test gets a scratch folder for the tool's output and its own files.
class VnfTool : public testing::Test {
 protected:
  // The folder name joins the process id and the test name, so two tests or two runs never share a
  // folder; TearDown removes it with everything in it.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vnf-test-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // args go into the shell command as they are, so callers quote every path with shellQuoted;
  // stdin is /dev/null so the tool can never wait for input.
  ToolRun run(const std::string& args) {
    std::string command = std::string("'") + VNF_BINARY + "' " + args + " > '" + (dir_ / "stdout").string() + "' 2> '" +
                          (dir_ / "stderr").string() + "' < /dev/null";
    int status = std::system(command.c_str());
    ToolRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readBytes(dir_ / "stdout");
    r.err = readBytes(dir_ / "stderr");
    return r;
  }

  fs::path dir_;
};

// Holds only for strings with no single quote inside them.
std::string shellQuoted(const std::string& s) { return "'" + s + "'"; }

// A good file gives exit 0 and nothing on either stream.
TEST_F(VnfTool, CheckAcceptsAGoodFile) {
  ToolRun r = run("check " + shellQuoted(data("NewFormWithButton.vnf")));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// check goes on after a bad file and reports each one on stderr as "path:line: message" in
// argument order; the good file adds nothing, the unreadable one has no line number, and any
// failure makes the exit code 1.
TEST_F(VnfTool, CheckReportsEachBadFileWithItsLine) {
  std::string missing = (dir_ / "missing.vnf").string();
  ToolRun r = run("check " + shellQuoted(data("NewFormWithButton.vnf")) + " " + shellQuoted(data("UnknownClass.vnf")) +
                  " " + shellQuoted(data("MissingEquals.vnf")) + " " + shellQuoted(missing));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, data("UnknownClass.vnf") + ":3: class TFoo not found\n" + data("MissingEquals.vnf") +
                       ":2: expected '=' but found '5'\n" + missing + ": cannot read the file\n");
}

TEST_F(VnfTool, FormatWritesTheFormAsTheDesignerSavesIt) {
  std::string expected = readBytes(data("NewFormWithButton.vnf"));
  // The only change format makes to this file is the root's class name, T_Form written as TForm;
  // 20 is the length of "object _Form: T_Form".
  expected.replace(expected.find("object _Form: T_Form"), 20, "object _Form: TForm");
  ToolRun r = run("format " + shellQuoted(data("NewFormWithButton.vnf")));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");

  // With -o the text goes to the file and stdout stays empty.
  fs::path out = dir_ / "out.vnf";
  ToolRun toFile = run("format " + shellQuoted(data("NewFormWithButton.vnf")) + " -o " + shellQuoted(out.string()));
  EXPECT_EQ(toFile.exitCode, 0);
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(readBytes(out), expected);
}

// Loads the text form with the standard classes registered and streams it out again with
// ComponentToStream; format must turn those bytes back into text that starts with the 21 bytes
// "object _Form: TForm" plus CRLF.
TEST_F(VnfTool, FormatTurnsABinaryFileIntoText) {
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  std::unique_ptr<TForm> form = StreamToForm(readBytes(data("NewFormWithButton.vnf")), position, classes);
  ASSERT_TRUE(form);
  std::string resource;
  ASSERT_TRUE(ComponentToStream(*form, resource, false));
  writeBytes(dir_ / "binary.vnf", resource);

  ToolRun r = run("format " + shellQuoted((dir_ / "binary.vnf").string()));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.substr(0, 21), "object _Form: TForm\r\n");
  EXPECT_NE(r.out.find("    Caption = 'Button1'\r\n"), std::string::npos);
}

TEST_F(VnfTool, FormatNeverWritesOverItsInput) {
  fs::path input = dir_ / "form.vnf";
  std::string original = readBytes(data("NewFormWithButton.vnf"));
  writeBytes(input, original);
  // The second target reaches the same file through a "." step and must be refused as well; the
  // message names the input path as it was given, and the input keeps its bytes.
  for (const std::string& target : {input.string(), (dir_ / "." / "form.vnf").string()}) {
    ToolRun r = run("format " + shellQuoted(input.string()) + " -o " + shellQuoted(target));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.err, "vnf: refusing to write over the input file " + input.string() + "\n");
    EXPECT_EQ(readBytes(input), original);
  }
}

// On a load error format exits 1 and creates no output file at all.
TEST_F(VnfTool, FormatOfABadFileFailsAndWritesNothing) {
  fs::path out = dir_ / "out.vnf";
  ToolRun r = run("format " + shellQuoted(data("UnknownClass.vnf")) + " -o " + shellQuoted(out.string()));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, data("UnknownClass.vnf") + ":3: class TFoo not found\n");
  EXPECT_FALSE(fs::exists(out));
}

// The caption in the input is read and given in the JSON as the UTF-8 bytes listed here, and
// Lines.Strings comes out as an array of its lines.
TEST_F(VnfTool, DumpPrintsTheTreeAsJsonInUtf8) {
  ToolRun r = run("dump " + shellQuoted(data("Cp1252Caption.vnf")));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json tree = nlohmann::json::parse(r.out);
  EXPECT_EQ(tree["name"], "Form1");
  EXPECT_EQ(tree["class"], "TForm");
  EXPECT_EQ(tree["properties"]["Caption"], "Caf\xC3\xA9 \xE2\x82\xAC");
  ASSERT_EQ(tree["children"].size(), 1u);
  EXPECT_EQ(tree["children"][0]["name"], "Memo1");
  EXPECT_EQ(tree["children"][0]["properties"]["Lines.Strings"], nlohmann::json::array({"one", "two"}));
}

// ordered_json keeps the keys in the order the tool wrote them, which must be the order of the
// file's properties, and values keep their JSON types: numbers, booleans, and an empty set as an
// empty array.
TEST_F(VnfTool, DumpKeepsThePropertyOrderAndTypes) {
  ToolRun r = run("dump " + shellQuoted(data("NewFormWithButton.vnf")));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::ordered_json tree = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (auto& [key, value] : tree["properties"].items()) keys.push_back(key);
  ASSERT_GE(keys.size(), 3u);
  EXPECT_EQ(keys[0], "Left");
  EXPECT_EQ(keys.back(), "TextHeight");
  EXPECT_EQ(tree["properties"]["Left"], 726);
  EXPECT_EQ(tree["properties"]["Scaled"], false);
  EXPECT_EQ(tree["properties"]["Font.Style"], nlohmann::json::array());
  EXPECT_EQ(tree["children"][0]["properties"]["TabOrder"], 0);
}

// The formatted output is pinned three ways: against a stored file, against ScriptFormDocument's
// load and save of the same input, and against formatting the formatted file again, which must
// change nothing.
TEST_F(VnfTool, FormatWritesTheEventsSectionAsTheDesignerSavesIt) {
  ToolRun r = run("format " + shellQuoted(data("WithEvents.vnf")));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, readBytes(data("WithEvents.formatted.vnf")));

  // The same bytes as the designer's own open and save.
  ScriptFormDocument document;
  ASSERT_TRUE(document.LoadDocument(data("WithEvents.vnf")));
  ASSERT_TRUE(document.SaveDocument((dir_ / "saved.vnf").string()));
  EXPECT_EQ(r.out, readBytes(dir_ / "saved.vnf"));

  ToolRun again = run("format " + shellQuoted(data("WithEvents.formatted.vnf")));
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.out, r.out);
}

TEST_F(VnfTool, DumpListsTheBindingsTheDesignerKeeps) {
  // Appends an events section whose handler name holds bytes above 0x7F; dump must give that name
  // as the UTF-8 bytes listed in the second case.
  writeBytes(dir_ / "umlaut.vnf", readBytes(data("NewFormWithButton.vnf")) +
                                      "{ EVENTS\r\n  Button1.OnClick = 'Gr\xFC\xDF' (TNotifyEvent)\r\n}\r\n");
  struct Case {
    std::string file;
    nlohmann::json events;
  };
  const Case cases[] = {
      {data("WithEvents.vnf"),
       nlohmann::json::array(
           {{{"component", "_Form"}, {"event", "OnShow"}, {"handler", "FormShow"}, {"type", "TNotifyEvent"}},
            {{"component", "Button1"},
             {"event", "OnClick"},
             {"handler", "Button1Clicked"},
             {"type", "TNotifyEvent"}}})},
      {(dir_ / "umlaut.vnf").string(), nlohmann::json::array({{{"component", "Button1"},
                                                               {"event", "OnClick"},
                                                               {"handler", "Gr\xC3\xBC\xC3\x9F"},
                                                               {"type", "TNotifyEvent"}}})},
      {data("NewFormWithButton.vnf"), nlohmann::json::array()},
  };
  // For each file the events array must match exactly, and in every binding object the fields must
  // come in the order component, event, handler, type, checked four keys at a time over the
  // flattened key list.
  for (const Case& c : cases) {
    ToolRun r = run("dump " + shellQuoted(c.file));
    ASSERT_EQ(r.exitCode, 0) << c.file << ": " << r.err;
    nlohmann::ordered_json tree = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(tree["name"], "_Form") << c.file;
    EXPECT_EQ(tree["children"][0]["name"], "Button1") << c.file;
    EXPECT_EQ(nlohmann::json(tree["events"]), c.events) << c.file;
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree["events"].items())
      for (const auto& [field, v] : value.items()) keys.push_back(field);
    for (std::size_t i = 0; i < keys.size(); i += 4)
      EXPECT_EQ(std::vector<std::string>(keys.begin() + i, keys.begin() + i + 4),
                (std::vector<std::string>{"component", "event", "handler", "type"}));
  }
}

// Skipped binding lines are only warnings: check still exits 0, and each warning names its line,
// 29, 30, 32 or 33, and the reason.
TEST_F(VnfTool, CheckWarnsAboutEachSkippedBindingLineAndPasses) {
  std::string file = data("WithEvents.vnf");
  ToolRun r = run("check " + shellQuoted(file));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, file + ":29: warning: binding line skipped: no component named \"Ghost1\"\n" + file +
                       ":30: warning: binding line skipped: no \".\" after the component name\n" + file +
                       ":32: warning: binding line skipped: empty handler\n" + file +
                       ":33: warning: binding line skipped: no \"(\" before the event type\n");
}

TEST_F(VnfTool, CheckWarnsOnceAboutAnIgnoredEventsSection) {
  const std::string form = readBytes(data("NewFormWithButton.vnf"));  // 25 lines
  const std::string line = "  Button1.OnClick = 'Button1Click' (TNotifyEvent)\n";
  const std::string notStart = "warning: events section ignored: it does not start with a line \"{ EVENTS\"\n";
  const std::string notEnd = "warning: events section ignored: it does not end with a last line \"}\"\n";
  struct Case {
    const char* name;
    std::string after;
    std::string expected;  // after "FILE:"
  };
  const Case cases[] = {
      {"closing_line_with_blank", "{ EVENTS\n" + line + "} \n", "28: " + notEnd},
      {"empty_line_after_closing", "{ EVENTS\r\n" + line + "}\r\n\r\n", "29: " + notEnd},
      {"other_opening", "\n\n{ Events\n" + line + "}\n", "28: " + notStart},
      {"lone_cr_breaks", "\r{ EVENTS\r" + line + "}\r\rjunk\r", "31: " + notEnd},
      {"two_line_section_is_fine", "{ EVENTS\r\n}\r\n", ""},
      {"only_blanks_after_the_form", "\r\n  \r\n\t", ""},
  };
  for (const Case& c : cases) {
    fs::path file = dir_ / (std::string(c.name) + ".vnf");
    writeBytes(file, form + c.after);
    ToolRun r = run("check " + shellQuoted(file.string()));
    EXPECT_EQ(r.exitCode, 0) << c.name;
    EXPECT_EQ(r.err, c.expected.empty() ? "" : file.string() + ":" + c.expected) << c.name;
  }
}

TEST_F(VnfTool, BadObjectTextFailsWhateverItsEvents) {
  std::string bad = readBytes(data("UnknownClass.vnf")) + "{ EVENTS\r\n  Ghost.OnClick = 'x' (T)\r\n}\r\n";
  writeBytes(dir_ / "bad.vnf", bad);
  std::string badPath = (dir_ / "bad.vnf").string();
  std::string good = data("WithEvents.vnf");

  ToolRun r = run("check " + shellQuoted(good) + " " + shellQuoted(badPath));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(good + ":29: warning: "), std::string::npos);
  EXPECT_TRUE(r.err.ends_with(badPath + ":3: class TFoo not found\n")) << r.err;
  EXPECT_EQ(r.err.find(badPath + ":5"), std::string::npos) << r.err;

  for (const char* command : {"format ", "dump "}) {
    ToolRun failed = run(command + shellQuoted(badPath));
    EXPECT_EQ(failed.exitCode, 1) << command;
    EXPECT_EQ(failed.out, "") << command;
    EXPECT_EQ(failed.err, badPath + ":3: class TFoo not found\n") << command;
  }
}

// The form files of the tests and the fuzz seeds: each converts to binary and to
// the resource form and back to the text `vnf format` writes, events included;
// one that does not load gives format's error and no file. (A binding whose
// event type starts with "(" loses one "(" at every save, the designer's too;
// so the round trip, two saves, is compared with formatting twice, which for
// every other file is what formatting once gives.)
TEST_F(VnfTool, ConvertRoundTripsGiveWhatFormatWrites) {
  const std::string root = VNF_SOURCE_DIR;
  int converted = 0;
  for (const char* folder : {"tests/vnf/data", "tests/objecttext/data", "tests/document/data", "tests/designer_ui/data",
                             "fuzz/objecttext/corpus/fuzz_form_load", "fuzz/objecttext/corpus/fuzz_objecttext_reader",
                             "fuzz/objecttext/corpus/fuzz_binary_stream", "fuzz/document/corpus/fuzz_document_load"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root + "/" + folder)) {
      const std::string input = entry.path().string();
      ToolRun format = run("format " + shellQuoted(input));
      writeBytes(dir_ / "once.vnf", format.out);
      // The second format reads the first one's output, so twice is the text after two saves, the
      // same count of saves as a round trip through another form and back.
      const std::string twice = run("format " + shellQuoted((dir_ / "once.vnf").string())).out;
      if (twice != format.out) {
        EXPECT_NE(format.out.find(" (("), std::string::npos) << input;
      }
      for (const char* form : {"binary", "resource"}) {
        fs::path middle = dir_ / (std::string("middle.") + form);
        fs::path back = dir_ / "back.vnf";
        fs::remove(middle);
        ToolRun there = run("convert " + shellQuoted(input) + " -o " + shellQuoted(middle.string()) + " --to " + form);
        // When format refused the input, convert must fail with exit 1, the same stderr and no
        // middle file; continue moves on to the next form, so both forms are checked for the
        // refusal.
        if (format.exitCode != 0) {
          EXPECT_EQ(there.exitCode, 1) << input;
          EXPECT_EQ(there.err, format.err) << input;
          EXPECT_FALSE(fs::exists(middle)) << input;
          continue;
        }
        ASSERT_EQ(there.exitCode, 0) << input << ": " << there.err;
        std::string bytes = readBytes(middle);
        // Each middle file must start with its form's header: the four bytes "TPF0" for binary, a
        // fixed nine-byte header for resource.
        const std::string magic = std::string(form) == "binary" ? "TPF0" : std::string("\xFF\x0A\x00TFORM\x00", 9);
        EXPECT_EQ(bytes.substr(0, magic.size()), magic) << input;
        ToolRun andBack =
            run("convert " + shellQuoted(middle.string()) + " -o " + shellQuoted(back.string()) + " --to text");
        ASSERT_EQ(andBack.exitCode, 0) << input << ": " << andBack.err;
        // The file converted back is compared with twice, not with the first format's output.
        EXPECT_EQ(readBytes(back), twice) << input << " via " << form;
        ++converted;
      }
    }
  }
  // Fails if the folders held too few files, so an empty or moved folder cannot pass unseen.
  EXPECT_GE(converted, 20);
}

// The events section follows the binary data byte for byte as format writes it, and
// ScriptFormDocument reads both bindings back from the binary file.
TEST_F(VnfTool, ConvertKeepsTheBindingsBehindABinaryForm) {
  fs::path binary = dir_ / "events.bin";
  ASSERT_EQ(
      run("convert " + shellQuoted(data("WithEvents.vnf")) + " -o " + shellQuoted(binary.string()) + " --to binary")
          .exitCode,
      0);
  std::string formatted = readBytes(data("WithEvents.formatted.vnf"));
  std::string section = formatted.substr(formatted.find("{ EVENTS"));
  EXPECT_TRUE(readBytes(binary).ends_with(section));
  ScriptFormDocument document;
  ASSERT_TRUE(document.LoadDocument(binary.string()));
  EXPECT_EQ(document.EventBindingCount(), 2);
}

// A cut binary file fails with exit 1, a "path: message" line naming the offset where data ran
// out, and no output file; for the file cut one byte short, the offset equals the kept length.
TEST_F(VnfTool, ConvertRefusesATruncatedBinaryInputAndWritesNothing) {
  fs::path binary = dir_ / "form.bin";
  ASSERT_EQ(run("convert " + shellQuoted(data("NewFormWithButton.vnf")) + " -o " + shellQuoted(binary.string()) +
                " --to binary")
                .exitCode,
            0);
  struct Case {
    std::size_t keep;
    std::string message;
  };
  const std::string whole = readBytes(binary);
  fs::path cut = dir_ / "cut.bin";
  fs::path out = dir_ / "out.vnf";
  for (const Case& c : {Case{100, "binary stream, offset 89: unexpected end of data"},
                        Case{whole.size() - 1, "binary stream, offset " + std::to_string(whole.size() - 1) +
                                                   ": unexpected end of data"}}) {
    writeBytes(cut, whole.substr(0, c.keep));
    ToolRun r = run("convert " + shellQuoted(cut.string()) + " -o " + shellQuoted(out.string()) + " --to text");
    EXPECT_EQ(r.exitCode, 1) << c.keep;
    EXPECT_EQ(r.err, cut.string() + ": " + c.message + "\n");
    EXPECT_FALSE(fs::exists(out)) << c.keep;
  }
}

// Writing over the input is a usage error with exit 2; an unknown --to form and a missing -o also
// fail, and neither writes anything.
TEST_F(VnfTool, ConvertNeverWritesOverItsInputNorToAnUnknownForm) {
  fs::path input = dir_ / "form.vnf";
  std::string original = readBytes(data("NewFormWithButton.vnf"));
  writeBytes(input, original);
  ToolRun r = run("convert " + shellQuoted(input.string()) + " -o " + shellQuoted(input.string()) + " --to binary");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vnf: refusing to write over the input file " + input.string() + "\n");
  EXPECT_EQ(readBytes(input), original);
  fs::path out = dir_ / "out.bin";
  EXPECT_NE(run("convert " + shellQuoted(input.string()) + " -o " + shellQuoted(out.string()) + " --to pdf").exitCode,
            0);
  EXPECT_NE(run("convert " + shellQuoted(input.string()) + " --to text").exitCode, 0);
  EXPECT_FALSE(fs::exists(out));
}

// Sample.vnf: 400 x 260 on clBtnFace, a red panel at 304,88, buttons at the
// bottom, a timer placeholder at 360,16; nothing at the grid point 10,10.
TEST_F(VnfTool, RenderDrawsTheClientAreaAsTheDesignerShowsIt) {
  // The colour the form's background must have in the picture.
  const QColor face(0xD4, 0xD0, 0xC8);
  const QColor red(255, 0, 0);
  struct Case {
    std::string options;
    int scale;
    bool grid;
  };
  // Four runs: no options and --scale 2 draw the design grid, --test draws none; at() multiplies
  // form coordinates by the scale, so the panel point 320,100 is pixel 1280,400 at scale 4.
  for (const Case& c : {Case{"", 1, true}, Case{" --test", 1, false}, Case{" --scale 2", 2, true},
                        Case{" --test --scale 4", 4, false}}) {
    fs::path png = dir_ / "form.png";
    ToolRun r = run("render " + shellQuoted(data("Sample.vnf")) + " -o " + shellQuoted(png.string()) + c.options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QImage image(QString::fromStdString(png.string()));
    ASSERT_EQ(image.size(), QSize(400 * c.scale, 260 * c.scale)) << c.options;
    auto at = [&](int x, int y) { return image.pixelColor(x * c.scale, y * c.scale); };
    EXPECT_EQ(at(10, 10), c.grid ? QColor(Qt::black) : face) << c.options;
    EXPECT_EQ(at(15, 15), face) << c.options;
    EXPECT_EQ(at(320, 100), red) << c.options;
    // The placeholder of the timer is drawn in design mode only.
    EXPECT_EQ(at(372, 28) == face, !c.grid) << c.options;
    // A button's face: a light grey of its own, not the form's.
    QColor button = at(230, 232);
    EXPECT_NE(button, face) << c.options;
    EXPECT_LE(std::abs(button.red() - button.blue()), 12) << c.options;
    EXPECT_GT(button.lightness(), face.lightness()) << c.options;
  }
}

// The maker's controls draw through their own views, as in the designer: a
// gradient from blue (top) to black (bottom), not an empty frame.
TEST_F(VnfTool, RenderDrawsTheMakersControlsThroughTheirViews) {
  fs::path form = dir_ / "gradient.vnf";
  writeBytes(form,
             "object Form1: TForm\r\n  ClientWidth = 100\r\n  ClientHeight = 100\r\n"
             "  object GradientFill1: TGradientFill\r\n    Left = 0\r\n    Top = 0\r\n"
             "    Width = 100\r\n    Height = 100\r\n  end\r\nend\r\n");
  fs::path png = dir_ / "gradient.png";
  // --test leaves out the grid, so the fill alone decides the sampled colours.
  ToolRun r = run("render " + shellQuoted(form.string()) + " -o " + shellQuoted(png.string()) + " --test");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  QImage image(QString::fromStdString(png.string()));
  // Rows 1 and 98 lie just inside the top and bottom of the 100-pixel fill.
  const QColor top = image.pixelColor(50, 1);
  const QColor bottom = image.pixelColor(50, 98);
  EXPECT_GT(top.blue(), 200) << top.name().toStdString();
  EXPECT_LT(top.red(), 40) << top.name().toStdString();
  EXPECT_LT(bottom.blue(), 40) << bottom.name().toStdString();
}

// render reports a load error exactly as check does, exits 1 and leaves no picture.
TEST_F(VnfTool, RenderOfABadFileGivesCheckErrorAndNoPicture) {
  fs::path png = dir_ / "form.png";
  for (const std::string& file : {data("UnknownClass.vnf"), data("MissingEquals.vnf")}) {
    ToolRun check = run("check " + shellQuoted(file));
    ToolRun r = run("render " + shellQuoted(file) + " -o " + shellQuoted(png.string()));
    EXPECT_EQ(r.exitCode, 1) << file;
    EXPECT_EQ(r.err, check.err) << file;
    EXPECT_FALSE(fs::exists(png)) << file;
  }
  // A form without area, and one too large for memory at scale 4.
  struct Size {
    std::string width, height, message;
  };
  // A 0 x 0 form and a 60000 x 60000 one are both refused at scale 4 with the message at the end
  // of stderr; scale 5 is refused even for a good form.
  for (const Size& size : {Size{"0", "0", "no picture of 0 x 0 at scale 4 can be made"},
                           Size{"60000", "60000", "no picture of 60000 x 60000 at scale 4 can be made"}}) {
    fs::path file = dir_ / "size.vnf";
    writeBytes(file, "object F: TForm\r\n  ClientWidth = " + size.width + "\r\n  ClientHeight = " + size.height +
                         "\r\nend\r\n");
    ToolRun r = run("render " + shellQuoted(file.string()) + " -o " + shellQuoted(png.string()) + " --scale 4");
    EXPECT_EQ(r.exitCode, 1) << size.width;
    EXPECT_TRUE(r.err.ends_with(file.string() + ": " + size.message + "\n")) << r.err;
    EXPECT_FALSE(fs::exists(png)) << size.width;
  }
  EXPECT_NE(
      run("render " + shellQuoted(data("Sample.vnf")) + " -o " + shellQuoted(png.string()) + " --scale 5").exitCode, 0);
  EXPECT_FALSE(fs::exists(png));
}

// Missing arguments and an unknown command exit non-zero; dump of a bad file exits 1, prints
// nothing to stdout and gives the same message as check.
TEST_F(VnfTool, UsageErrorsExitNonZero) {
  EXPECT_NE(run("").exitCode, 0);
  EXPECT_NE(run("check").exitCode, 0);
  EXPECT_NE(run("frobnicate x").exitCode, 0);
  ToolRun r = run("dump " + shellQuoted(data("MissingEquals.vnf")));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, data("MissingEquals.vnf") + ":2: expected '=' but found '5'\n");
}

}  // namespace
}  // namespace vn
