#pragma once

#include "platform/views/ControlView.h"

namespace vn {

class KREditWidget;
class KRButtonEditWidget;
class KRNumEditWidget;
class KRColorEditWidget;
class KRComboEditWidget;
class KRFontEditWidget;
class KRDateTimeEditWidget;

// TKREdit and TKRButtonEdit models shown by their widgets; the text the user
// types is written back. The colours the decoration shows while the user works
// (focus, required) stay in the widget: they are not the model's colour.
class KREditView : public ControlView {
 public:
  KREditView(TControl& model, QWidget* parent);

 protected:
  KREditView(TControl& model, KREditWidget* edit);
  void apply(const std::string& path) override;
  // The decoration paints the base colour itself.
  QPalette::ColorRole colorRole() const override { return QPalette::AlternateBase; }

 private:
  KREditWidget* edit_;
};

class KRButtonEditView : public KREditView {
 public:
  KRButtonEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  KRButtonEditWidget* edit_;
};

// TKRNumEdit: the value the user sets is written back to Value.
class KRNumEditView : public KREditView {
 public:
  KRNumEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;

 private:
  KRNumEditWidget* edit_;
};

// TKRComboEdit: the items and the text; what the user types or picks is
// written back to Text and ItemIndex.
class KRComboEditView : public ControlView {
 public:
  KRComboEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::AlternateBase; }

 private:
  KRComboEditWidget* edit_;
};

// TKRColorEdit: the colour the user chooses is written back to Selection.
class KRColorEditView : public ControlView {
 public:
  KRColorEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::AlternateBase; }

 private:
  KRColorEditWidget* edit_;
};

// TKRFontEdit: the font the user chooses is written back to FontName.
class KRFontEditView : public ControlView {
 public:
  KRFontEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::AlternateBase; }

 private:
  KRFontEditWidget* edit_;
};

// TKRDateTimeEdit: the date or time the user sets is written back.
class KRDateTimeEditView : public ControlView {
 public:
  KRDateTimeEditView(TControl& model, QWidget* parent);

 protected:
  void apply(const std::string& path) override;
  QPalette::ColorRole colorRole() const override { return QPalette::AlternateBase; }

 private:
  KRDateTimeEditWidget* edit_;
};

// Lets makeControlView build the views of the edit family.
void registerEditViews();

}  // namespace vn
