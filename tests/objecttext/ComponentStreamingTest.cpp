/*
 * Tests saving and loading whole design forms. Forms are built in code from the standard control
 * classes and placed as the design surface does. ComponentToStream writes them in text or resource
 * form, and the result is compared with a fixture file or searched for expected lines. loadForm
 * reads text, resource or plain binary streams back through a registry of the standard classes,
 * returning a form or an error plus the position where reading stopped. The parameterised cases
 * check that each fault in a form's text yields one message naming its line.
 */
#include <gtest/gtest.h>

#include "designer/objecttext/BinaryStream.h"
#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/ObjectTextReader.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/objecttext/TestData.h"

namespace vn {
namespace {

// Turns the object a class creates into an owner of the derived type T. The cast comes first, then
// the generic owner lets go, so only the returned pointer owns the object. The class must create a
// T for the result to be non-null.
template <typename T = TComponent>
std::unique_ptr<T> create(const ClassInfo& cls) {
  auto object = cls.create();
  auto* typed = dynamic_cast<T*>(object.get());
  object.release();
  return std::unique_ptr<T>(typed);
}

// A control placed on a parent as the design surface does.
TControl& place(TComponent& root, TControl& parent, const ClassInfo& cls, const std::string& name) {
  // The root takes ownership on insertion and hands back a reference, used from then on because
  // the unique_ptr has been moved from; the parent is set afterwards, apart from ownership.
  auto control = create<TControl>(cls);
  control->SetName(name);
  TControl& c = dynamic_cast<TControl&>(root.InsertComponent(std::move(control)));
  c.SetParent(&parent);
  return c;
}

// The design form as SaveDocument writes it: hidden.
std::string saved(TForm& form) {
  form.assign("Visible", false);
  std::string out;
  // true selects the text form; false, used further down, yields the resource form that starts
  // with FF 0A.
  EXPECT_TRUE(ComponentToStream(form, out, true));
  return out;
}

// Result of one load: form is set on success, error when loading failed, and position is where
// reading stopped in the input.
struct Loaded {
  std::unique_ptr<TForm> form;
  std::optional<ObjectTextError> error;
  std::size_t position = 0;
};

// A fresh registry holding only the standard classes is built for each load, so class lookup sees
// nothing from earlier tests.
Loaded load(std::string_view data) {
  ClassRegistry classes;
  registerStdClasses(classes);
  Loaded result;
  FormLoad l = loadForm(data, result.position, classes);
  result.form = std::move(l.form);
  result.error = std::move(l.error);
  return result;
}

// The saved text must equal the fixture exactly, so any change in property order, spelling or line
// endings fails here.
TEST(FormWriting, NewFormWithAButtonIsWrittenByteForByte) {
  auto form = create<TForm>(T_FormClass());
  TControl& button = place(*form, *form, TButtonClass(), "Button1");
  button.assign("Left", std::int64_t{40});
  button.assign("Top", std::int64_t{30});
  button.assign("Caption", std::string("Button1"));
  button.assign("TabOrder", std::int64_t{0});
  EXPECT_EQ(saved(*form), readTestData("NewFormWithButton.vnf"));
}

TEST(FormWriting, ColourByNameWhenItHasOneAndWindowlessChildrenFirst) {
  auto form = create<TForm>(T_FormClass());
  TControl& edit = place(*form, *form, TEditClass(), "Edit1");
  edit.assign("Color", std::int64_t{12345});
  TControl& label = place(*form, *form, TLabelClass(), "Label1");
  label.assign("Color", std::int64_t{255});
  std::string text = saved(*form);
  EXPECT_NE(text.find("    Color = clRed\r\n"), std::string::npos);
  EXPECT_NE(text.find("    Color = 12345\r\n"), std::string::npos);
  EXPECT_LT(text.find("object Label1: TLabel"), text.find("object Edit1: TEdit"));
}

TEST(FormWriting, PictureFloatAndStringListValues) {
  auto form = create<TForm>(T_FormClass());
  TControl& image = place(*form, *form, TImageClass(), "Image1");
  Bytes picture(1000);
  // Byte i holds i*7 modulo 256, so the data starts 00 07 0E 15, and the hex is expected to begin
  // on its own line after the brace.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
  image.assign("Picture", picture);
  TControl& multi = place(*form, *form, TMultiEditClass(), "MultiEdit1");
  multi.assign("Min", 1.5);
  TControl& memo = place(*form, *form, TMemoClass(), "Memo1");
  memo.assign("Lines", StringList{"It's", "a\tb"});
  std::string text = saved(*form);
  EXPECT_NE(text.find("    Picture.Data = {\r\n      00070E15"), std::string::npos);
  // Floats are written with 18 decimals. In string lists the quote and the tab leave the quoted
  // text as #39 and #9, and each string goes on its own line.
  EXPECT_NE(text.find("    Min = 1.500000000000000000\r\n"), std::string::npos);
  EXPECT_NE(text.find("    Lines.Strings = (\r\n      'It'#39's'\r\n      'a'#9'b')\r\n"), std::string::npos);

  // Loading the saved text must restore the picture bytes, the float and both strings exactly.
  Loaded back = load(text);
  // The error is dereferenced only when the assertion fails, that is, when no form came back.
  ASSERT_TRUE(back.form) << back.error->what();
  auto* image2 = back.form->FindComponent("Image1");
  ASSERT_NE(image2, nullptr);
  EXPECT_EQ(image2->bytes("Picture"), picture);
  EXPECT_EQ(back.form->FindComponent("MultiEdit1")->number("Min"), 1.5);
  EXPECT_EQ(back.form->FindComponent("Memo1")->lines("Lines"), (StringList{"It's", "a\tb"}));
}

TEST(FormReading, TheExampleLoadsAsAPlainForm) {
  std::string file = readTestData("NewFormWithButton.vnf");
  // The events block after the root is not part of the form. Loading stops after the root, so
  // position equals the file's size and the block stays unread.
  Loaded l = load(file + "{ EVENTS\r\n  Button1.OnClick = 'Button1Click' (TNotifyEvent)\r\n}\r\n");
  ASSERT_TRUE(l.form) << l.error->what();
  // The fixture's T_Form class loads as TForm, keeping the name _Form and the stored width,
  // caption and font.
  EXPECT_EQ(l.form->ClassName(), "TForm");
  EXPECT_EQ(l.form->Name(), "_Form");
  EXPECT_EQ(l.form->ordinal("Width"), 508);
  EXPECT_EQ(l.form->text("Caption"), "Varnel Form");
  EXPECT_EQ(l.form->sub("Font").text("Name"), "MS Sans Serif");
  EXPECT_EQ(l.position, file.size());
  auto* button = dynamic_cast<TControl*>(l.form->FindComponent("Button1"));
  ASSERT_NE(button, nullptr);
  // The button's parent and owner are both the form, and neither object is still marked as loading
  // once loadForm returns.
  EXPECT_EQ(button->Parent(), l.form.get());
  EXPECT_EQ(button->Owner(), l.form.get());
  EXPECT_EQ(button->Left(), 40);
  EXPECT_FALSE(button->loading());
  EXPECT_FALSE(l.form->loading());

  // Saving the loaded form reproduces the file except for the class name: 6 characters, the length
  // of T_Form, are replaced by TForm.
  std::string again;
  ASSERT_TRUE(ComponentToStream(*l.form, again, true));
  std::string expected = file;
  expected.replace(expected.find("T_Form"), 6, "TForm");
  EXPECT_EQ(again, expected);
}

TEST(FormReading, PositionSkipsBlanksAndControlCharactersAfterTheRoot) {
  // Position 26 is the first letter of "rest": 17 bytes of header line, 4 of "end ", then the line
  // ends and the tab are skipped. With only blank lines after the root, reading stops at 24, the
  // full length.
  Loaded l = load("object A: TForm\r\nend \r\n\t\r\nrest");
  ASSERT_TRUE(l.form);
  EXPECT_EQ(l.position, 26u);
  Loaded atEnd = load("object A: TForm\r\nend\r\n\r\n");
  EXPECT_EQ(atEnd.position, 24u);
}

TEST(FormReading, BinaryResourceAndPlainStreamsLoad) {
  auto form = load(readTestData("NewFormWithButton.vnf")).form;
  ASSERT_TRUE(form);
  std::string resource;
  // false asks for the resource form, recognised by its first two bytes.
  ASSERT_TRUE(ComponentToStream(*form, resource, false));
  ASSERT_EQ(resource.substr(0, 2), "\xFF\x0A");
  std::string text;
  ASSERT_TRUE(ComponentToStream(*form, text, true));

  // The loader detects the resource by itself, then skips the line break after it, so position
  // lands on the brace at resource.size() + 2. Written again as text, the form must match the text
  // written from the original.
  Loaded fromResource = load(resource + "\r\n{ EVENTS");
  ASSERT_TRUE(fromResource.form) << fromResource.error->what();
  std::string again;
  ASSERT_TRUE(ComponentToStream(*fromResource.form, again, true));
  EXPECT_EQ(again, text);
  EXPECT_EQ(fromResource.position, resource.size() + 2);

  std::string stream;
  // A plain stream without the resource header also loads; here it is built from componentToTree.
  writeBinaryStream(componentToTree(*form), stream);
  Loaded fromStream = load(stream);
  ASSERT_TRUE(fromStream.form) << fromStream.error->what();
  EXPECT_EQ(fromStream.form->FindComponent("Button1")->text("Caption"), "Button1");
}

TEST(FormReading, ADamagedResourceReportsTheBinaryError) {
  auto form = load(readTestData("NewFormWithButton.vnf")).form;
  std::string resource;
  ASSERT_TRUE(ComponentToStream(*form, resource, false));
  resource.resize(resource.size() - 10);
  Loaded l = load(resource);
  EXPECT_FALSE(l.form);
  ASSERT_TRUE(l.error);
  EXPECT_EQ(l.error->line(), 0);
  // rfind from position 0 returns 0 only when the message starts with the prefix.
  EXPECT_EQ(std::string(l.error->what()).rfind("binary stream, offset ", 0), 0u) << l.error->what();
}

struct BadForm {
  const char* label;
  std::string body;  // lines inside "object Form1: TForm ... end"
  std::string message;
};

class FormErrors : public testing::TestWithParam<BadForm> {};

TEST_P(FormErrors, NameTheLineAndTheFault) {
  Loaded l = load("object Form1: TForm\r\n" + GetParam().body + "end\r\n");
  EXPECT_FALSE(l.form);
  ASSERT_TRUE(l.error);
  EXPECT_EQ(std::string(l.error->what()), GetParam().message);
}

// Name checks ignore case, so B and b clash. A syntax fault is reported over any value fault, even
// one that comes earlier. When the text is syntactically whole, the first value fault is reported
// before a later unknown class.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormErrors,
    testing::Values(BadForm{"UnknownClass", "  object X1: TFoo\r\n  end\r\n", "line 2: class TFoo not found"},
                    BadForm{"UnknownProperty", "  Captoin = 'x'\r\n", "line 2: class TForm has no property Captoin"},
                    BadForm{"UnknownSubProperty", "  Caption = 'x'\r\n  Font.Nme = 'x'\r\n",
                            "line 3: class TForm has no property Font.Nme"},
                    BadForm{"UnknownListPath", "  object M: TMemo\r\n    Lines.Items = ('a')\r\n  end\r\n",
                            "line 3: class TMemo has no property Lines.Items"},
                    BadForm{"StringForInteger", "  Left = '10'\r\n",
                            "line 2: invalid value for property Left: expected integer but found string"},
                    BadForm{"IntegerForString", "  Caption = 5\r\n",
                            "line 2: invalid value for property Caption: expected string but found integer"},
                    BadForm{
                        "UnknownEnumName", "  BorderStyle = bsNothing\r\n",
                        "line 2: invalid value for property BorderStyle: bsNothing is not a value of TFormBorderStyle"},
                    BadForm{"UnknownSetName", "  Font.Style = [fsBold, fsWavy]\r\n",
                            "line 2: invalid value for property Font.Style: fsWavy is not a value of TFontStyle"},
                    BadForm{"UnknownColour", "  Color = clPlaid\r\n",
                            "line 2: invalid value for property Color: clPlaid is not a value of TColor"},
                    BadForm{"ByteOutOfRange", "  Font.Charset = 300\r\n",
                            "line 2: invalid value for property Font.Charset: 300 is out of range"},
                    BadForm{"BooleanAsInteger", "  Scaled = 1\r\n",
                            "line 2: invalid value for property Scaled: expected True or False but found integer"},
                    BadForm{"ListForString", "  Caption = ('a')\r\n",
                            "line 2: invalid value for property Caption: expected string but found list"},
                    BadForm{"LinesWithoutStrings", "  object M: TMemo\r\n    Lines = ('a')\r\n  end\r\n",
                            "line 3: invalid value for property Lines: expected list of strings but found list"},
                    BadForm{"EventBinding", "  object B: TButton\r\n    OnClick = Button1Click\r\n  end\r\n",
                            "line 3: method Button1Click not found for event OnClick"},
                    BadForm{"DuplicateName", "  object B: TButton\r\n  end\r\n  object b: TLabel\r\n  end\r\n",
                            "line 4: duplicate component name b"},
                    BadForm{"ChildOfALabel", "  object L: TLabel\r\n    object B: TButton\r\n    end\r\n  end\r\n",
                            "line 3: Control L cannot hold other controls"},
                    BadForm{"SyntaxStillFirst", "  Left = = 1\r\n", "line 2: expected value but found '='"},
                    BadForm{"SyntaxFurtherOnBeatsAnEarlierValue",
                            "  Captoin = 'x'\r\n  object B: TButton\r\n    Left = = 1\r\n  end\r\n",
                            "line 4: expected value but found '='"},
                    BadForm{"FirstValueFaultWhenTheTextIsWhole",
                            "  object B: TButton\r\n    Left = 'a'\r\n  end\r\n  object C: TFoo\r\n  end\r\n",
                            "line 3: invalid value for property Left: expected integer but found string"}),
    [](const testing::TestParamInfo<BadForm>& info) { return info.param.label; });

TEST(FormReading, NilEventsAndWideStringsAreAccepted) {
  // An event set to nil needs no method, unlike the named binding refused among the error cases.
  Loaded l = load(
      "object F: TForm\r\n  Caption = 'Caf'#233#8364\r\n  object B: TButton\r\n    OnClick = nil\r\n  end\r\nend\r\n");
  ASSERT_TRUE(l.form) << l.error->what();
  // The wide characters come back through text() as one byte each: #233 as E9 and #8364 as 80.
  EXPECT_EQ(l.form->text("Caption"), "Caf\xE9\x80");
}

}  // namespace
}  // namespace vn
