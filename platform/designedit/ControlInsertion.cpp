/*
 * Builds a control of the given class and hands it to the form. The name is chosen before
 * ownership passes, so InsertComponent finds it free; then the parent and position are set.
 */
#include "platform/designedit/ControlInsertion.h"

#include <memory>

#include "platform/classes/ClassInfo.h"
#include "platform/classes/PropertyError.h"
#include "platform/classes/TControl.h"

namespace vn {

TControl& insertControl(TControl& form, TControl& container, const ClassInfo& cls, int x, int y) {
  std::unique_ptr<TPersistent> made = cls.create();
  auto* control = dynamic_cast<TControl*>(made.get());
  if (!control) throw PropertyError(cls.name() + " is not a control");
  std::string_view base = cls.name();
  // TButton becomes Button and UniqueName adds the lowest free number, say Button1; a one-letter
  // class name keeps its letter.
  if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.remove_prefix(1);
  control->SetName(form.UniqueName(base));
  made.release();
  TComponent& owned = form.InsertComponent(std::unique_ptr<TComponent>(control));
  control->SetParent(&container);
  // Width and Height are passed back unchanged, which keeps the class's default size.
  control->SetBounds(x, y, control->Width(), control->Height());
  // A new control says what it is: its caption, or the text of an edit, starts as its name.
  for (const char* textProperty : {"Caption", "Text"})
    if (control->classInfo().findProperty(textProperty) && control->text(textProperty).empty())
      control->assign(textProperty, control->Name());
  return static_cast<TControl&>(owned);
}

}  // namespace vn
