// Every value a control can hold comes back from a save and a reload: values
// equal to their default on objects constructed with another value, every value
// of every enumeration and set, and objects of the base classes.
#include <gtest/gtest.h>

#include <algorithm>

#include "designer/objecttext/ComponentStreaming.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/EnumType.h"
#include "platform/classes/PropertyError.h"
#include "platform/classes/StoredProperties.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/objecttext/TestData.h"

namespace vn {
namespace {

// A property reached from a class: "Color", "Font.Name".
struct PropertyPath {
  // This is the class the walk started from (walk's owner), which is not the sub-object class that
  // declares prop. The tests create this class.
  const ClassInfo* cls;
  std::string path;
  // Points at the entry of the property list that walk iterated.
  const PropInfo* prop;
};

// Every property of the class and of its sub-objects, events left out.
void walk(const ClassInfo& cls, const ClassInfo& owner, const std::string& prefix, std::vector<PropertyPath>& out) {
  // Recursion through Object-kind properties builds dotted paths. The prefix grows to "Font.", so
  // Font's Name property is recorded as "Font.Name". The owner stays the outer class at every
  // depth.
  for (const PropInfo& prop : cls.properties()) {
    // Events are skipped, so they get no construction or ordinal cases.
    if (prop.kind == PropertyKind::Event) continue;
    if (prop.kind == PropertyKind::Object) {
      walk(*prop.objectClass, owner, prefix + prop.name + ".", out);
      continue;
    }
    out.push_back({&owner, prefix + prop.name, &prop});
  }
}

// The palette classes, with the form class appended last. That order sets the order of
// constructionCases.
std::vector<const ClassInfo*> classesUnderTest() {
  std::vector<const ClassInfo*> classes = paletteClasses();
  classes.push_back(&TFormClass());
  return classes;
}

std::vector<PropertyPath> allProperties() {
  std::vector<PropertyPath> out;
  for (const ClassInfo* cls : classesUnderTest()) walk(*cls, *cls, "", out);
  return out;
}

// The value at a dotted path of an object.
TPersistent& holderOf(TPersistent& object, std::string_view path) {
  // Follows each dot through sub(). For "Font.Name", it calls sub("Font"), and the rest of the
  // path is "Name". A path with no dot returns the object itself.
  TPersistent* holder = &object;
  for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    holder = &holder->sub(path.substr(0, dot));
    path = path.substr(dot + 1);
  }
  return *holder;
}

// When there is no dot, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string leaf(std::string_view path) { return std::string(path.substr(path.rfind('.') + 1)); }

const PropertyValue& valueAt(const TPersistent& object, const std::string& path) {
  // The const_cast is there because holderOf hands out mutable sub-objects. Here the value is only
  // read.
  TPersistent& holder = holderOf(const_cast<TPersistent&>(object), path);
  return holder.value(holder.property(leaf(path)));
}

// A form (the design form, or a plain one for the form's own cases) holding one
// control of the class, named "X1".
struct Scene {
  // The form owns the subject and any control placed on it. subject points either at the form
  // itself or at the control inside it.
  std::unique_ptr<TForm> form;
  TPersistent* subject = nullptr;

  explicit Scene(const ClassInfo& cls) {
    std::unique_ptr<TPersistent> made = T_FormClass().create();
    form.reset(static_cast<TForm*>(made.release()));
    // A form class is tested on the form itself, so no control is created.
    if (cls.inheritsFrom(TFormClass())) {
      subject = form.get();
      return;
    }
    // Ownership of the new control passes to the form. The name X1 is what reload later looks up.
    auto control = cls.create();
    auto& placed = static_cast<TControl&>(
        form->InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(control.release()))));
    placed.SetName("X1");
    placed.SetParent(form.get());
    subject = &placed;
  }

  // Resolves the path the same way valueAt does, then sets the leaf property on the holder that
  // path reaches.
  void set(const std::string& path, PropertyValue value) {
    TPersistent& holder = holderOf(*subject, path);
    holder.setValue(holder.property(leaf(path)), std::move(value));
  }

  // Saved as the designer saves (hidden) and read back; the subject of the
  // form read, or nullptr with a test failure.
  struct Reloaded {
    std::string text;
    std::unique_ptr<TForm> form;
    TPersistent* subject = nullptr;
  };
  Reloaded reload() {
    Reloaded r;
    // FilesOfTodayKeepTheirLines checks that saving after this step leaves no Visible line in the
    // text.
    form->assign("Visible", false);
    EXPECT_TRUE(ComponentToStream(*form, r.text, true));
    // Reading uses a fresh registry, so the result does not depend on any state the scene's
    // classes picked up.
    ClassRegistry classes;
    registerStdClasses(classes);
    std::size_t position = 0;
    FormLoad load = loadForm(r.text, position, classes);
    // EXPECT is used, not ASSERT, because this method returns a value. On failure it prints the
    // load error and the saved text, then returns a null subject for the caller to assert on.
    EXPECT_TRUE(load.form) << (load.error ? load.error->what() : "") << "\n" << r.text;
    if (!load.form) return r;
    r.form = std::move(load.form);
    // The form subject is found again by comparing with the original form; a control is found
    // again by its name X1.
    r.subject = subject == form.get() ? static_cast<TPersistent*>(r.form.get()) : r.form->FindComponent("X1");
    return r;
  }
};

// --- Values equal to the default on objects constructed with another value ---

struct ConstructionCase {
  // construction is what the prototype holds after construction; declaredDefault is the value the
  // writer omits. The defaulted == compares all four fields.
  std::string className;
  std::string path;
  PropertyValue construction;
  PropertyValue declaredDefault;
  bool operator==(const ConstructionCase&) const = default;
};

// gtest prints failing parameters through this, as for example "TForm.Color".
std::ostream& operator<<(std::ostream& out, const ConstructionCase& c) { return out << c.className << "." << c.path; }

// Which properties are constructed with a value other than the one a writer
// leaves out; found from the class tables and prototypes.
std::vector<ConstructionCase> constructionCases() {
  // Keeps only the properties the writer may omit whose prototype holds a real value (not
  // monostate) that differs from the omitted one. The order follows classesUnderTest and then the
  // property order, and the expected table must match it element by element.
  std::vector<ConstructionCase> cases;
  for (const PropertyPath& p : allProperties()) {
    std::optional<PropertyValue> omitted = omittedValue(*p.prop);
    if (!omitted) continue;
    PropertyValue construction = valueAt(*p.cls->prototype(), p.path);
    if (std::holds_alternative<std::monostate>(construction) || construction == *omitted) continue;
    cases.push_back({p.cls->name(), p.path, construction, *omitted});
  }
  return cases;
}

constexpr std::int64_t clWindow = -16777211;
constexpr std::int64_t clBtnFace = -16777201;
const std::string kFontName = "MS Sans Serif";

// The table of cases: a class whose values are constructed differently shows
// up here, so that its round trip is seen to be covered.
std::vector<ConstructionCase> expectedConstructionCases() {
  std::vector<ConstructionCase> cases;
  // Every listed class constructs Font.Name as kFontName, while the writer omits an empty name.
  auto font = [&](const char* cls) { cases.push_back({cls, "Font.Name", kFontName, std::string()}); };
  font("TLabel");
  font("TEdit");
  font("TMultiEdit");
  cases.push_back({"TMultiEdit", "ParentFont", false, true});
  cases.push_back({"TMultiEdit", "Max", 2147483647.0, 0.0});
  font("TMemo");
  font("TButton");
  font("TCheckBox");
  font("TRadioButton");
  font("TListBox");
  font("TComboBox");
  cases.push_back({"TGroupBox", "Color", clBtnFace, clWindow});
  font("TGroupBox");
  cases.push_back({"TRadioGroup", "Color", clBtnFace, clWindow});
  font("TRadioGroup");
  cases.push_back({"TPanel", "Color", clBtnFace, clWindow});
  font("TPanel");
  font("TMaskEdit");
  font("TStringGrid");
  font("TCheckListBox");
  cases.push_back({"TForm", "Color", clBtnFace, clWindow});
  font("TForm");
  return cases;
}

// A new class or property that is constructed away from its omitted value makes this fail until it
// is added to the table. That keeps the parameterized round trip complete.
TEST(ConstructionValues, TheTableListsEveryPropertyConstructedAwayFromItsDefault) {
  EXPECT_EQ(constructionCases(), expectedConstructionCases());
}

class ConstructionRoundTrip : public testing::TestWithParam<ConstructionCase> {};

// First checks the construction value, then sets the value the writer omits. If reloading left the
// construction value in place, the last check would fail.
TEST_P(ConstructionRoundTrip, TheDefaultValueComesBack) {
  const ConstructionCase& c = GetParam();
  ClassRegistry classes;
  registerStdClasses(classes);
  Scene scene(*classes.FindClass(c.className));
  ASSERT_EQ(valueAt(*scene.subject, c.path), c.construction);
  scene.set(c.path, c.declaredDefault);
  ASSERT_EQ(valueAt(*scene.subject, c.path), c.declaredDefault);
  Scene::Reloaded back = scene.reload();
  ASSERT_NE(back.subject, nullptr);
  EXPECT_EQ(valueAt(*back.subject, c.path), c.declaredDefault) << back.text;
}

// Names come out as, for example, TForm_Font_Name; dots are replaced because gtest names may not
// contain them.
INSTANTIATE_TEST_SUITE_P(PaletteAndForm, ConstructionRoundTrip, testing::ValuesIn(expectedConstructionCases()),
                         [](const auto& info) {
                           std::string name = info.param.className + "_" + info.param.path;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST(ConstructionValues, FilesOfTodayKeepTheirLines) {
  // A design form and a control left as constructed write what they always did.
  Scene scene(TMultiEditClass());
  Scene::Reloaded back = scene.reload();
  EXPECT_EQ(back.text.find("Visible"), std::string::npos);
  EXPECT_EQ(back.text.find("Font.Name = ''"), std::string::npos);
  EXPECT_NE(back.text.find("    ParentFont = False\r\n"), std::string::npos);
  EXPECT_NE(back.text.find("    Max = 2147483647.000000000000000000\r\n"), std::string::npos);
}

// --- Every value of every enumeration and set ---

struct OrdinalCase {
  // spelled is used only for printing the case; value is what gets set and compared.
  const ClassInfo* cls;
  std::string path;
  PropertyValue value;
  std::string spelled;
};

std::ostream& operator<<(std::ostream& out, const OrdinalCase& c) {
  return out << c.cls->name() << "." << c.path << " = " << c.spelled;
}

// An enumeration gets one case per ordinal. A set gets one case per single member, plus the empty
// set and the full set. A 3-member set, for example, gives bits 1, 2 and 4, then 0, then 7.
std::vector<OrdinalCase> ordinalCases() {
  std::vector<OrdinalCase> cases;
  for (const PropertyPath& p : allProperties()) {
    // Read for every property, but dereferenced only in the Enumeration and Set branches.
    const EnumType* type = p.prop->enumType;
    if (p.prop->kind == PropertyKind::Enumeration) {
      for (std::size_t i = 0; i < type->size(); ++i)
        cases.push_back({p.cls, p.path, static_cast<std::int64_t>(i), type->nameOf(static_cast<int>(i))});
    } else if (p.prop->kind == PropertyKind::Set) {
      SetValue all;
      for (std::size_t i = 0; i < type->size(); ++i) {
        cases.push_back(
            {p.cls, p.path, SetValue{std::uint64_t{1} << i}, "[" + type->nameOf(static_cast<int>(i)) + "]"});
        all.bits |= std::uint64_t{1} << i;
      }
      cases.push_back({p.cls, p.path, SetValue{}, "[]"});
      cases.push_back({p.cls, p.path, all, "all of " + type->name()});
    }
  }
  return cases;
}

// A single loop rather than a parameterized suite. SCOPED_TRACE names the failing case, and the
// size guard catches a walk that found almost nothing.
TEST(EnumerationsAndSets, EveryValueOfEveryTypeComesBack) {
  const std::vector<OrdinalCase> cases = ordinalCases();
  ASSERT_GT(cases.size(), 300u);
  for (const OrdinalCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    Scene scene(*c.cls);
    scene.set(c.path, c.value);
    Scene::Reloaded back = scene.reload();
    ASSERT_NE(back.subject, nullptr);
    EXPECT_EQ(valueAt(*back.subject, c.path), c.value);
  }
}

TEST(EnumerationsAndSets, APanelWithSpaceBevelsOpens) {
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  FormLoad load = loadForm(
      "object F: TForm\r\n  object P: TPanel\r\n    BevelInner = bvSpace\r\n    BevelOuter = bvSpace\r\n  "
      "end\r\nend\r\n",
      position, classes);
  // Opening the file proves that the reader accepts bvSpace for both bevels.
  ASSERT_TRUE(load.form) << load.error->what();
  EXPECT_EQ(load.form->FindComponent("P")->ordinal("BevelOuter"), 3);
  EXPECT_EQ(load.form->FindComponent("P")->ordinal("BevelInner"), 3);
}

// --- The base classes and children of any windowed control ---

TEST(ForeignFiles, BaseClassesAndChildrenOfAnyWindowedControlLoadAndComeBack) {
  // A file holding base-class objects and children under windowed controls. It must load and then
  // write back byte for byte as the formatted fixture.
  const std::string file = readTestData("BaseClasses.vnf");
  ClassRegistry classes;
  registerStdClasses(classes);
  std::size_t position = 0;
  FormLoad load = loadForm(file, position, classes);
  ASSERT_TRUE(load.form) << load.error->what();
  TForm& form = *load.form;

  // dynamic_cast yields null for a component that is not a control, which the ASSERT_NE on Area
  // checks for.
  auto control = [&](const char* name) { return dynamic_cast<TControl*>(form.FindComponent(name)); };
  ASSERT_NE(form.FindComponent("Keeper"), nullptr);
  // The base classes load as themselves, keeping the properties they have, such as Tag.
  EXPECT_EQ(form.FindComponent("Keeper")->ClassName(), "TComponent");
  EXPECT_EQ(form.FindComponent("Keeper")->ordinal("Tag"), 5);
  ASSERT_NE(form.FindComponent("Plain"), nullptr);
  EXPECT_EQ(form.FindComponent("Plain")->ClassName(), "TPersistent");
  ASSERT_NE(control("Area"), nullptr);
  EXPECT_TRUE(control("Area")->isWindowed());
  // Each control must come back under the parent the file gave it.
  EXPECT_EQ(control("Mark")->Parent(), control("Area"));
  EXPECT_EQ(control("Mark")->Left(), 3);
  EXPECT_EQ(control("Inside")->Parent(), control("Push"));
  EXPECT_EQ(control("Choice")->Parent(), control("Group"));
  EXPECT_EQ(control("Note")->Parent(), control("Area"));

  std::string again;
  ASSERT_TRUE(ComponentToStream(form, again, true));
  EXPECT_EQ(again, readTestData("BaseClasses.formatted.vnf"));
}

// Normally, setting a button as a label's parent throws. Only while loading is it accepted. A
// window-less label refuses to be a parent even during loading.
TEST(ForeignFiles, OnlyTheReaderPutsControlsIntoWindowedControlsThatAreNoContainers) {
  auto made = TButtonClass().create();
  auto button = std::unique_ptr<TControl>(static_cast<TControl*>(made.release()));
  auto label = std::unique_ptr<TControl>(static_cast<TControl*>(TLabelClass().create().release()));
  EXPECT_THROW(label->SetParent(button.get()), PropertyError);
  label->setLoading(true);
  label->SetParent(button.get());
  EXPECT_EQ(label->Parent(), button.get());
  // Detaches the label, which then serves as the would-be parent of inner below.
  label->SetParent(nullptr);

  auto inner = std::unique_ptr<TControl>(static_cast<TControl*>(TButtonClass().create().release()));
  inner->setLoading(true);
  EXPECT_THROW(inner->SetParent(label.get()), PropertyError);  // a window-less control never holds others
}

}  // namespace
}  // namespace vn
