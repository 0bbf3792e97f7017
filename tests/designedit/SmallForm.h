/*
 * Builds a form in designing state with four controls. All four are owned by the form, while their
 * parents nest Edit1 inside GroupBox1. The raw pointers stay valid as long as form holds them.
 * Tests also call add to place further controls.
 */
#pragma once

#include <memory>

#include "platform/classes/ClassInfo.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn::test {

// A form with Button1, GroupBox1 holding Edit1, and Label1, owned and parented
// as the designer places them.
struct SmallForm {
  std::unique_ptr<TControl> form;
  TControl* button;
  TControl* group;
  TControl* inner;
  TControl* label;

  SmallForm() {
    std::unique_ptr<TPersistent> made = T_FormClass().create();
    form.reset(static_cast<TControl*>(made.release()));
    form->setDesigning(true);
    button = &add(TButtonClass(), "Button1", *form, 10, 10);
    group = &add(TGroupBoxClass(), "GroupBox1", *form, 100, 10);
    inner = &add(TEditClass(), "Edit1", *group, 8, 20);
    label = &add(TLabelClass(), "Label1", *form, 10, 60);
  }

  // Ownership always goes to the form, whatever the parent. The control is then parented and
  // moved, keeping its default width and height.
  TControl& add(const ClassInfo& cls, const char* name, TControl& parent, int x, int y) {
    auto* c = static_cast<TControl*>(cls.create().release());
    c->SetName(name);
    form->InsertComponent(std::unique_ptr<TComponent>(c));
    c->SetParent(&parent);
    c->SetBounds(x, y, c->Width(), c->Height());
    return *c;
  }
};

}  // namespace vn::test
