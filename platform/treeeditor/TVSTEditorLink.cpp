#include "platform/treeeditor/TVSTEditorLink.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/editlink/EditLinkRules.h"
#include "platform/stringtree/StringTree.h"
#include "platform/treeeditor/EditorKinds.h"
#include "platform/treeeditor/TVSTEditor.h"

namespace vn {

// Watches the control (and its focusable parts, which receive keys and focus
// changes themselves) for its link. It outlives a link destroyed from inside
// its own handling and goes later.
class LinkHooks : public QObject {
 public:
  explicit LinkHooks(TVSTEditorLink& link) : link_(&link) {}
  void detach() { link_ = nullptr; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!link_) return false;
    if (event->type() == QEvent::KeyPress) return link_->EditKeyDown(static_cast<QKeyEvent&>(*event));
    // An override left unaccepted lets the window's shortcut take the key.
    if (event->type() == QEvent::ShortcutOverride) return link_->leavesKeysToWindow(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusOut && link_->windowProcHooked_) return link_->EditWindowProc(*event);
    return false;
  }

 private:
  TVSTEditorLink* link_;
};

namespace {

int virtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_PageUp:
      return vkPageUp;
    case Qt::Key_PageDown:
      return vkPageDown;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Down:
      return vkDown;
    default:
      return 0;
  }
}

// The control and its focusable parts in its own window; the lists and popups
// it opens are windows of their own and keep their keys.
QList<QWidget*> hookedParts(QWidget& control) {
  QList<QWidget*> parts{&control};
  for (QWidget* child : control.findChildren<QWidget*>())
    if ((child->focusPolicy() != Qt::NoFocus || child->focusProxy()) && child->window() == control.window())
      parts << child;
  return parts;
}

// The row the focus goes to once the edit ended on a navigation key.
void moveFocus(StringTree& tree, LinkKeyAction action) {
  QTreeWidgetItem* node = tree.FocusedNode();
  if (!node) return;
  std::function<QTreeWidgetItem*(QTreeWidgetItem*)> previous = [&tree](QTreeWidgetItem* n) {
    return tree.GetPreviousVisible(n);
  };
  std::function<QTreeWidgetItem*(QTreeWidgetItem*)> next = [&tree](QTreeWidgetItem* n) {
    return tree.GetNextVisible(n);
  };
  std::function<int(QTreeWidgetItem*)> height = [&tree](QTreeWidgetItem* n) { return tree.NodeHeight(n); };
  const int page = tree.viewport()->height();
  QTreeWidgetItem* target = nullptr;
  switch (action) {
    case LinkKeyAction::endAndUp:
      target = previous(node);
      break;
    case LinkKeyAction::endAndDown:
      target = next(node);
      break;
    case LinkKeyAction::endAndPageUp:
      target = pageStep(node, page, previous, height);
      break;
    case LinkKeyAction::endAndPageDown:
      target = pageStep(node, page, next, height);
      break;
    default:
      return;
  }
  tree.SetFocusedNode(target);
  if (target) target->setSelected(true);
}

// An edit that ends while its control has the focus hands the focus to the
// tree, not to whatever follows the hidden control.
void focusTreeIfEditing(QWidget& control, QWidget* tree) {
  QWidget* focus = QApplication::focusWidget();
  if (tree && focus && (focus == &control || control.isAncestorOf(focus))) tree->setFocus();
}

}  // namespace

TVSTEditorLink::TVSTEditorLink(TVSTEditor& owner, int kind)
    : FOwnerEditor(&owner), FKind(static_cast<std::uint8_t>(kind)) {}

TVSTEditorLink::~TVSTEditorLink() {
  if (current()) {
    if (QWidget* control = FOwnerEditor->editorOf(FKind)) {
      QWidget* home = FOwnerEditor->savedParentOf(FKind);
      if (control->parentWidget() != home) control->setParent(home);
    }
    unhook();
    FOwnerEditor->SetLink(nullptr);
  }
  if (hooks_) {
    hooks_->detach();
    hooks_->deleteLater();
  }
  FOwnerEditor = nullptr;
  FEdit = nullptr;
}

bool TVSTEditorLink::current() const { return FOwnerEditor && FOwnerEditor->link() == this; }

void TVSTEditorLink::unhook() {
  QObject::disconnect(changeHook_);
  if (hooks_)
    for (QWidget* part : hookedParts_)
      if (part) part->removeEventFilter(hooks_);
  hookedParts_.clear();
  windowProcHooked_ = false;
}

bool TVSTEditorLink::BeginEdit() {
  if (FStopping || !FEdit) return false;
  FEdit->show();
  FEdit->setFocus();
  selectForTyping(*FEdit);
  windowProcHooked_ = true;
  return true;
}

bool TVSTEditorLink::CancelEdit() {
  if (FStopping) return false;
  FStopping = true;
  windowProcHooked_ = false;
  if (FEdit) {
    focusTreeIfEditing(*FEdit, FTree);
    FEdit->hide();
  }
  if (FTree) FTree->CancelEditNode();
  return true;
}

bool TVSTEditorLink::EndEdit() {
  if (FStopping) return false;
  FStopping = true;
  windowProcHooked_ = false;
  if (FModified && FEdit && FTree) {
    FTree->SetText(FNode, FColumn, writtenText(FKind, *FEdit));
    FModified = false;
  }
  if (FEdit) {
    focusTreeIfEditing(*FEdit, FTree);
    FEdit->hide();
  }
  if (FTree) FTree->EndEditNode();
  return true;
}

bool TVSTEditorLink::PrepareEdit(QWidget* tree, QTreeWidgetItem* node, int column) {
  auto* stringTree = qobject_cast<StringTree*>(tree);
  // A link the editor refused must not take the control from the one it has.
  if (!stringTree || !current()) return false;
  FTree = stringTree;
  FNode = node;
  FColumn = column;
  QWidget* control = FOwnerEditor->editorOf(FKind);
  if (!control) return false;
  FEdit = control;
  control->hide();
  control->setParent(stringTree->viewport());
  control->setFont(stringTree->font());
  QPalette palette = control->palette();
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  control->setPalette(palette);
  changeHook_ = connectChange(FKind, *control, [this] { EditChange(); });
  if (!hooks_) hooks_ = new LinkHooks(*this);
  for (QWidget* part : hookedParts(*control)) {
    part->installEventFilter(hooks_);
    hookedParts_.append(part);
  }
  return true;
}

QRect TVSTEditorLink::GetBounds() const { return FEdit ? FEdit->geometry() : QRect(); }

void TVSTEditorLink::ProcessMessage(QEvent* event) {
  if (FEdit) QCoreApplication::sendEvent(FEdit, event);
}

void TVSTEditorLink::SetBounds(QRect r) {
  if (FStopping || !FEdit || !FTree) return;
  EditorBoundsInput in;
  in.proposed = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  if (FTree->gridExtensions()) {
    QRect column = FTree->cellRect(FNode, FColumn);
    in.column = CellBounds{column.left(), column.top(), column.left() + column.width(), column.top() + column.height()};
  }
  in.rightAligned = rightAligned(FKind, *FEdit);
  in.clientWidth = FTree->viewport()->width();
  CellBounds b = editorBounds(in);
  FEdit->setGeometry(b.left, b.top, b.width(), b.bottom - b.top);
}

void TVSTEditorLink::EditChange() {
  FModified = true;
  if (FOwnerEditor && FEdit) emit FOwnerEditor->OnChange(FEdit);
}

// Until something is typed the control has nothing to undo: the undo and
// redo keys then undo and redo the document's steps.
bool TVSTEditorLink::leavesKeysToWindow(QKeyEvent& key) const {
  if (FModified) return false;
  return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
         key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool TVSTEditorLink::EditKeyDown(QKeyEvent& key) {
  if (!FEdit) return false;
  const Qt::KeyboardModifiers held = key.modifiers();
  LinkKeyAction action = editKeyAction(virtualKey(key.key()), held & Qt::ShiftModifier, held & Qt::ControlModifier,
                                       held & Qt::AltModifier, controlOpen(FKind, *FEdit));
  if (action == LinkKeyAction::pass) return false;
  QPointer<StringTree> tree = FTree;
  if (!tree) return true;
  if (action == LinkKeyAction::cancel) {
    tree->CancelEditNode();
    return true;
  }
  tree->EndEditNode();  // writes the text back and releases this link
  if (tree) moveFocus(*tree, action);
  return true;
}

// The focus leaving the control ends the edit unless the control is open (or
// a popup of its own took the focus, which gives it back): that loss is kept
// from the control. A loss that ends the edit still reaches the control, so
// that its colours follow.
bool TVSTEditorLink::EditWindowProc(QEvent& event) {
  if (!FEdit) return false;
  const bool popup = static_cast<QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
  if (controlOpen(FKind, *FEdit) || popup) return true;
  if (QPointer<StringTree> tree = FTree) tree->EndEditNode();
  return false;
}

}  // namespace vn
