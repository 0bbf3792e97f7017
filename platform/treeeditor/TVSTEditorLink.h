#pragma once

#include <cstdint>

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include "platform/stringtree/IVTEditLink.h"

class QKeyEvent;

namespace vn {

class LinkHooks;
class StringTree;
class TVSTEditor;

// One cell edit with a control of the tree editor: prepare moves the control
// into the tree and hooks its keys and changes, begin shows and focuses it and
// watches its focus, end writes the kind's text back when it changed, and the
// link's end puts the control back on its former parent. Only the editor's
// current link touches the control.
class TVSTEditorLink : public IVTEditLink {
 public:
  TVSTEditorLink(TVSTEditor& owner, int kind);
  ~TVSTEditorLink() override;
  TVSTEditorLink(const TVSTEditorLink&) = delete;
  TVSTEditorLink& operator=(const TVSTEditorLink&) = delete;

  bool BeginEdit() override;
  bool CancelEdit() override;
  bool EndEdit() override;
  bool PrepareEdit(QWidget* tree, QTreeWidgetItem* node, int column) override;
  QRect GetBounds() const override;
  void ProcessMessage(QEvent* event) override;
  void SetBounds(QRect r) override;

  int kind() const { return FKind; }
  QWidget* edit() const { return FEdit; }
  bool modified() const { return FModified; }
  bool stopping() const { return FStopping; }
  // The editor is being destroyed: the link forgets it.
  void ownerGone() { FOwnerEditor = nullptr; }

 private:
  friend class LinkHooks;
  bool current() const;
  void EditChange();
  // True when the key was handled; the link may be gone afterwards.
  bool EditKeyDown(QKeyEvent& key);
  bool leavesKeysToWindow(QKeyEvent& key) const;
  // The focus-loss part of the control's window procedure while editing; true
  // when the loss is kept from the control.
  bool EditWindowProc(QEvent& event);
  void unhook();

  TVSTEditor* FOwnerEditor;
  QPointer<QWidget> FEdit;
  std::uint8_t FKind;
  QPointer<StringTree> FTree;
  QTreeWidgetItem* FNode = nullptr;
  int FColumn = -1;
  bool FModified = false;
  bool FStopping = false;
  bool windowProcHooked_ = false;
  LinkHooks* hooks_ = nullptr;
  QList<QPointer<QWidget>> hookedParts_;
  QMetaObject::Connection changeHook_;
};

}  // namespace vn
