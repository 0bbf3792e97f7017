/*
 * Fills the open document's design form with one control per class in a fixed table of class names
 * and positions. Each control is inserted, given its per-class setup, list contents where it has
 * the property, and fixed bounds for some classes. It is then registered for events and given a
 * view. Every class name must match a palette class.
 */
#pragma once

#include <string>

#include "platform/designedit/ControlInsertion.h"
#include "designer/ui/TfrmMain.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/views/FormView.h"

namespace vn::test {

// Places one control of each of the 19 palette classes on the open document's
// design form, with texts, items and values that show what each view draws.
inline void fillWithAllClasses(TfrmMain& window) {
  struct Placement {
    const char* cls;
    int x, y;
    // Optional per-class setup; nullptr means the class gets no text or value of its own.
    void (*setup)(TControl&);
  };
  auto lines = [](std::initializer_list<const char*> l) {
    StringList out;
    for (const char* s : l) out.emplace_back(s);
    return out;
  };
  static const Placement placements[] = {
      {"TLabel", 16, 12, [](TControl& c) { c.assign("Caption", std::string("Name:")); }},
      {"TEdit", 16, 32, [](TControl& c) { c.assign("Text", std::string("M\xFCller")); }},
      {"TMultiEdit", 16, 64, [](TControl& c) { c.assign("Text", std::string("1234,50")); }},
      {"TMemo", 16, 96, nullptr},
      {"TButton", 16, 196, nullptr},
      {"TCheckBox", 104, 198, [](TControl& c) { c.assign("Checked", true); }},
      {"TRadioButton", 16, 228, nullptr},
      {"TListBox", 216, 12, nullptr},
      {"TComboBox", 216, 116, nullptr},
      {"TGroupBox", 216, 148, nullptr},
      {"TRadioGroup", 352, 12, nullptr},
      {"TPanel", 216, 262, [](TControl& c) { c.assign("Caption", std::string("Panel1")); }},
      {"TMaskEdit", 136, 228, [](TControl& c) { c.assign("Text", std::string("12.03.2024")); }},
      {"TStringGrid", 16, 310, nullptr},
      {"TImage", 352, 124, nullptr},
      {"TCheckListBox", 352, 240, nullptr},
      {"TTrackBar", 16, 260, nullptr},
      {"TProgressBar", 200, 352, [](TControl& c) { c.assign("Position", std::int64_t{60}); }},
      {"TTimer", 460, 124, nullptr},
  };
  TControl& form = *window.document().DesignForm();
  for (const Placement& p : placements) {
    const ClassInfo* cls = nullptr;
    // Looks the class up by name; if a name appeared more than once, the last palette entry would
    // win.
    for (const ClassInfo* c : paletteClasses())
      if (c->name() == p.cls) cls = c;
    TControl& control = insertControl(form, form, *cls, p.x, p.y);
    if (p.setup) p.setup(control);
    // Lines and Items are chosen by whether the class has the property, not by its class name.
    if (control.classInfo().findProperty("Lines")) control.assign("Lines", lines({"Erste Zeile", "Zweite Zeile"}));
    if (control.classInfo().findProperty("Items")) control.assign("Items", lines({"Rot", "Gr\xFCn", "Blau"}));
    // ItemIndex 1 selects the second of the three items.
    if (std::string(p.cls) == "TComboBox" || std::string(p.cls) == "TRadioGroup")
      control.assign("ItemIndex", std::int64_t{1});
    if (std::string(p.cls) == "TComboBox") control.assign("Text", std::string("Gr\xFCn"));
    // The fixed bounds replace the size the control got at insertion.
    if (std::string(p.cls) == "TStringGrid") control.SetBounds(16, 292, 180, 100);
    if (std::string(p.cls) == "TRadioGroup") control.SetBounds(352, 12, 130, 100);
    if (std::string(p.cls) == "TCheckListBox") control.SetBounds(352, 240, 130, 80);
    if (std::string(p.cls) == "TGroupBox") control.SetBounds(216, 148, 120, 100);
    if (std::string(p.cls) == "TListBox") control.SetBounds(216, 12, 120, 90);
    if (std::string(p.cls) == "TComboBox") control.SetBounds(216, 116, 120, 21);
    if (std::string(p.cls) == "TImage") control.SetBounds(352, 124, 90, 90);
    if (std::string(p.cls) == "TTrackBar") control.SetBounds(16, 252, 180, 36);
    if (std::string(p.cls) == "TMemo") control.SetBounds(16, 96, 185, 90);
    if (std::string(p.cls) == "TMultiEdit") control.SetBounds(16, 64, 121, 21);
    if (std::string(p.cls) == "TEdit") control.SetBounds(16, 32, 121, 21);
    // Events are registered before the view is added to the design form.
    window.document().RegisterComponentEvents(control);
    window.designForm()->addControlView(control);
  }
}

}  // namespace vn::test
