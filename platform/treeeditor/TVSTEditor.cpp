/*
 * Holds one control slot per editor kind and at most one active edit link. The typed getters and
 * setters all go through editorOf and setEditorOf, which index the slots by kind code.
 * CreateEditLink makes a link and registers it through SetLink, which refuses a second link while
 * one is set. The link is told when the editor goes away. Each slot keeps the control's parent
 * widget as it was when the control was set or a link was registered.
 */
#include "platform/treeeditor/TVSTEditor.h"

#include <QComboBox>
#include <QMessageBox>

#include "platform/editwidgets/KRButtonEditWidget.h"
#include "platform/editwidgets/KRColorEditWidget.h"
#include "platform/editwidgets/KRComboEditWidget.h"
#include "platform/editwidgets/KRDateTimeEditWidget.h"
#include "platform/editwidgets/KREditWidget.h"
#include "platform/editwidgets/KRFontEditWidget.h"
#include "platform/editwidgets/KRNumEditWidget.h"
#include "platform/treeeditor/TVSTEditorLink.h"

namespace vn {

TVSTEditor::TVSTEditor(QObject* owner) : QObject(owner) {}

// A link that outlives its editor no longer reaches it.
TVSTEditor::~TVSTEditor() {
  if (FLink) FLink->ownerGone();
}

// Each getter casts the slot's widget to the type its setter stored; an empty slot gives null.
KREditWidget* TVSTEditor::Editor() const { return static_cast<KREditWidget*>(editorOf(ekEdit)); }
KRButtonEditWidget* TVSTEditor::ButtonEditor() const {
  return static_cast<KRButtonEditWidget*>(editorOf(ekButtonEdit));
}
KRComboEditWidget* TVSTEditor::ComboEditor() const { return static_cast<KRComboEditWidget*>(editorOf(ekComboEdit)); }
KRNumEditWidget* TVSTEditor::NumEditor() const { return static_cast<KRNumEditWidget*>(editorOf(ekNumEdit)); }
KRDateTimeEditWidget* TVSTEditor::DateTimeEditor() const {
  return static_cast<KRDateTimeEditWidget*>(editorOf(ekDateTimeEdit));
}
KRColorEditWidget* TVSTEditor::ColorEditor() const { return static_cast<KRColorEditWidget*>(editorOf(ekColorEdit)); }
KRFontEditWidget* TVSTEditor::FontEditor() const { return static_cast<KRFontEditWidget*>(editorOf(ekFontEdit)); }

void TVSTEditor::SetEditor(KREditWidget* edit) { setEditorOf(ekEdit, edit); }
void TVSTEditor::SetButtonEditor(KRButtonEditWidget* edit) { setEditorOf(ekButtonEdit, edit); }
void TVSTEditor::SetComboEditor(KRComboEditWidget* edit) { setEditorOf(ekComboEdit, edit); }
void TVSTEditor::SetNumEditor(KRNumEditWidget* edit) { setEditorOf(ekNumEdit, edit); }
void TVSTEditor::SetDateTimeEditor(KRDateTimeEditWidget* edit) { setEditorOf(ekDateTimeEdit, edit); }
void TVSTEditor::SetColorEditor(KRColorEditWidget* edit) { setEditorOf(ekColorEdit, edit); }
void TVSTEditor::SetFontEditor(KRFontEditWidget* edit) { setEditorOf(ekFontEdit, edit); }

// Kinds without an editor, including out-of-range codes, give null without indexing the slots.
QWidget* TVSTEditor::editorOf(int kind) const { return hasEditorKind(kind) ? editors_[kind].control : nullptr; }

QWidget* TVSTEditor::savedParentOf(int kind) const {
  return hasEditorKind(kind) ? editors_[kind].savedParent : nullptr;
}

void TVSTEditor::setEditorOf(int kind, QWidget* control) {
  Slot& slot = editors_[kind];
  // Setting the same control again keeps the parent recorded earlier, and null clears both.
  if (slot.control == control) return;
  slot.control = control;
  slot.savedParent = control ? control->parentWidget() : nullptr;
}

void TVSTEditor::CreateEditLink(std::unique_ptr<IVTEditLink>& editLink, int kind) {
  auto link = std::make_unique<TVSTEditorLink>(*this, kind);
  SetLink(link.get());
  // The caller owns the link even when SetLink refused it; FLink then still points at the earlier
  // link.
  editLink = std::move(link);
}

void TVSTEditor::CreateComboEditLink(std::unique_ptr<IVTEditLink>& editLink, const QString& text) {
  CreateEditLink(editLink, ekComboEdit);
  // A refused link leaves the control to the link that has it.
  if (FLink != editLink.get()) return;
  QComboBox* combo = ComboEditor();
  if (!combo) return;
  // An editable combo takes the text as typed. Otherwise the item that matches the text regardless
  // of case is selected, and with no match findText gives -1, which clears the selection.
  if (combo->isEditable())
    combo->setEditText(text);
  else
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
}

void TVSTEditor::SetLink(TVSTEditorLink* link) {
  // A second link while one is active is refused: setLinkFailure is shown through message_ when it
  // is set, otherwise in a message box, and FLink stays unchanged.
  if (FLink && link) {
    QString text = QString::fromLatin1(setLinkFailure);
    if (message_)
      message_(text);
    else
      QMessageBox::information(nullptr, QString(), text);
    return;
  }
  // Passing null clears the link, and registering the current link again does nothing.
  if (link == FLink) return;
  FLink = link;
  if (!link) return;
  // On a new link, the present parent of every set control is recorded again.
  for (Slot& slot : editors_)
    if (slot.control) slot.savedParent = slot.control->parentWidget();
}

}  // namespace vn
