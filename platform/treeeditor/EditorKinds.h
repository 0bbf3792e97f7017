#pragma once

#include <cstdint>
#include <functional>

#include <QMetaObject>
#include <QString>

class QWidget;

namespace vn {

// The kinds of in-place editor, by the codes the tree editor's properties
// carry; the codes between them have no editor.
enum TEditorKind : std::uint8_t {
  ekEdit = 1,
  ekButtonEdit = 2,
  ekComboEdit = 3,
  ekNumEdit = 4,
  ekDateTimeEdit = 6,
  ekColorEdit = 9,
  ekFontEdit = 10,
};
inline constexpr int kEditorKindCount = 11;  // codes 0 to 10

bool hasEditorKind(int kind);

// What the link needs to know of the control of a kind. control is the
// widget of that kind (KREditWidget for ekEdit and so on).

// While the control is open (its list, calendar or popup shown, its button
// handler running), losing the focus does not end the edit and the
// navigation keys are the control's.
bool controlOpen(int kind, QWidget& control);
// The text the edit leaves in the cell.
QString writtenText(int kind, QWidget& control);
bool rightAligned(int kind, QWidget& control);
// Calls changed on every change of the control's value or text.
QMetaObject::Connection connectChange(int kind, QWidget& control, std::function<void()> changed);
// A fresh edit starts with the text (of a date or time, its first part)
// selected, so that typing replaces it.
void selectForTyping(QWidget& control);

}  // namespace vn
