#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/stringtree/IVTEditLink.h"
#include "platform/treeeditor/EditorKinds.h"

namespace vn {

class KREditWidget;
class KRButtonEditWidget;
class KRComboEditWidget;
class KRNumEditWidget;
class KRDateTimeEditWidget;
class KRColorEditWidget;
class KRFontEditWidget;
class TVSTEditorLink;

// Lends edits that live on a form to a string tree as in-place cell editors:
// one control per editor kind, each returned to the parent it had when a link
// ends. There is at most one current link.
class TVSTEditor : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* setLinkFailure = "TVSTEditor: Failure in SetLink (must be nil)!";

  explicit TVSTEditor(QObject* owner = nullptr);
  ~TVSTEditor() override;

  KREditWidget* Editor() const;
  KRButtonEditWidget* ButtonEditor() const;
  KRComboEditWidget* ComboEditor() const;
  KRNumEditWidget* NumEditor() const;
  KRDateTimeEditWidget* DateTimeEditor() const;
  KRColorEditWidget* ColorEditor() const;
  KRFontEditWidget* FontEditor() const;
  void SetEditor(KREditWidget* edit);
  void SetButtonEditor(KRButtonEditWidget* edit);
  void SetComboEditor(KRComboEditWidget* edit);
  void SetNumEditor(KRNumEditWidget* edit);
  void SetDateTimeEditor(KRDateTimeEditWidget* edit);
  void SetColorEditor(KRColorEditWidget* edit);
  void SetFontEditor(KRFontEditWidget* edit);

  // The control of a kind; nullptr when unassigned or the kind has none.
  QWidget* editorOf(int kind) const;
  // The parent the kind's control had when it was assigned or the current
  // link was registered.
  QWidget* savedParentOf(int kind) const;

  // A link of the kind for the tree's editor request, registered as the
  // current link.
  void CreateEditLink(std::unique_ptr<IVTEditLink>& editLink, int kind);
  // The combo kind, its control preloaded with the cell's text: a
  // drop-down list selects the item of that text (none when absent), the
  // other styles take the text.
  void CreateComboEditLink(std::unique_ptr<IVTEditLink>& editLink, const QString& text);

  // Registers the current link (nullptr: none). A second link is refused
  // with the message setLinkFailure.
  void SetLink(TVSTEditorLink* link);
  TVSTEditorLink* link() const { return FLink; }

  // Where a refusal is told; a message box unless set.
  void setMessageHandler(std::function<void(const QString&)> handler) { message_ = std::move(handler); }

 signals:
  // Every change of the in-place control, the control as sender.
  void OnChange(QWidget* sender);

 private:
  void setEditorOf(int kind, QWidget* control);

  struct Slot {
    QPointer<QWidget> control;
    QPointer<QWidget> savedParent;
  };
  std::array<Slot, kEditorKindCount> editors_;
  TVSTEditorLink* FLink = nullptr;
  std::function<void(const QString&)> message_;
};

}  // namespace vn
