#pragma once

// A generated form of every palette class (texts, items, fonts, small
// pictures), as object text: what the component-model benchmarks load.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "designer/document/BitmapPicture.h"
#include "designer/objecttext/VNFormLib.h"
#include "platform/stdctrls/StdCtrls.h"

namespace vn::bench {

inline Bytes tinyBitmap() {
  std::ifstream in(VN_TINY_BITMAP, std::ios::binary);
  Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return pictureDataFromBitmap(file);
}

// `count` controls, the palette's classes in turn, each with what a placed and
// edited control of its class carries. Each thousand sits in a panel of its own
// (a tab order counts to 32767 only); every tenth one sits in the panel or group
// box placed last before it.
inline std::string generatedFormText(std::size_t count) {
  const Bytes picture = tinyBitmap();
  std::unique_ptr<TPersistent> made = TFormClass().create();
  std::unique_ptr<TControl> form(static_cast<TControl*>(made.release()));
  form->SetName("Form1");
  form->assign("Caption", std::string("Generated"));
  form->assign("ClientWidth", std::int64_t{2000});
  form->assign("ClientHeight", std::int64_t{1300});
  const auto& classes = paletteClasses();
  TControl* container = nullptr;
  TControl* block = nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 1000 == 0) {
      block = static_cast<TControl*>(TPanelClass().create().release());
      block->SetName("Block" + std::to_string(i / 1000 + 1));
      form->InsertComponent(std::unique_ptr<TComponent>(block));
      block->SetParent(form.get());
      container = nullptr;
    }
    const ClassInfo& cls = *classes[i % classes.size()];
    auto* c = static_cast<TControl*>(cls.create().release());
    c->SetName(cls.name().substr(1) + std::to_string(i + 1));
    form->InsertComponent(std::unique_ptr<TComponent>(c));
    c->SetParent(i % 10 == 9 && container ? container : block);
    c->SetBounds(static_cast<std::int64_t>(8 + (i % 25) * 78), static_cast<std::int64_t>(8 + (i / 25 % 40) * 32), 74,
                 26);
    const std::string label = "Text of " + c->Name();
    if (cls.findProperty("Caption")) c->assign("Caption", label);
    if (cls.findProperty("Text") && cls.findProperty("Text")->kind == PropertyKind::String) c->assign("Text", label);
    if (cls.findProperty("Hint")) c->assign("Hint", "A hint for " + c->Name());
    if (cls.findProperty("ShowHint")) c->assign("ShowHint", true);
    if (cls.findProperty("Items") && cls.findProperty("Items")->kind == PropertyKind::Strings)
      c->assign("Items", StringList{"Rot", "Gr\xFCn", "Blau"});
    if (cls.findProperty("Lines")) c->assign("Lines", StringList{"Erste Zeile", "Zweite Zeile"});
    if (cls.findProperty("Font") && cls.findProperty("ParentFont") && i % 3 == 0) {
      c->assign("ParentFont", false);
      c->sub("Font").assign("Style", SetValue{1});             // fsBold
      c->sub("Font").assign("Color", std::int64_t{0x800000});  // clNavy
    }
    if (cls.findProperty("Picture")) c->assign("Picture", picture);
    if (cls.traits().acceptsControls) container = c;
  }
  std::string text;
  ComponentToStream(*form, text, true);
  return text;
}

}  // namespace vn::bench
