/*
 * Checks referencesTo on a form holding an edit and three labels. The form's ActiveControl and two
 * labels' FocusControl name Edit1, one of them in other letter case. The expected result lists the
 * form first, then Label1, then Label2, and keeps the spelling found in the holder in named.
 * Label3 holds no reference and is not listed. A mere prefix or an empty name finds nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/designedit/ComponentReferences.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn {
namespace {

TEST(ComponentReferences, FindsTheReferencesOfTheFormAndItsComponentsToTheName) {
  std::unique_ptr<TPersistent> formObject = TFormClass().create();
  auto& form = static_cast<TControl&>(*formObject);
  // Each control is owned by the form through InsertComponent and also parented to it.
  auto place = [&](const ClassInfo& cls, const char* name) -> TControl& {
    auto& c = static_cast<TControl&>(
        form.InsertComponent(std::unique_ptr<TComponent>(static_cast<TComponent*>(cls.create().release()))));
    c.SetName(name);
    c.SetParent(&form);
    return c;
  };
  place(TEditClass(), "Edit1");
  TControl& label1 = place(TLabelClass(), "Label1");
  TControl& label2 = place(TLabelClass(), "Label2");
  place(TLabelClass(), "Label3");
  label1.assign("FocusControl", std::string("Edit1"));
  label2.assign("FocusControl", std::string("EDIT1"));  // as a file may spell it
  form.assign("ActiveControl", std::string("Edit1"));
  std::vector<ComponentReference> found = referencesTo(form, "Edit1");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].holder, &form);
  EXPECT_EQ(found[0].path, "ActiveControl");
  EXPECT_EQ(found[1].holder, &label1);
  EXPECT_EQ(found[1].path, "FocusControl");
  EXPECT_EQ(found[2].holder, &label2);
  EXPECT_EQ(found[2].named, "EDIT1");
  EXPECT_TRUE(referencesTo(form, "Edit").empty());
  EXPECT_TRUE(referencesTo(form, "").empty());  // no reference names no component
}

}  // namespace
}  // namespace vn
