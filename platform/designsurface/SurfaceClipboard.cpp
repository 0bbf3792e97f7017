// Cut, copy and paste through the system clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/classes/TControl.h"
#include "platform/designedit/DesignRules.h"
#include "platform/designsurface/ComponentStreamer.h"
#include "platform/designsurface/DesignSurface.h"
#include "platform/designedit/ControlsCommand.h"
#include "platform/qttext/QtCp1252.h"
#include "platform/views/ErrorDisplay.h"
#include "platform/views/FormView.h"

namespace vn {

namespace {

// Object text as a user copies it out of a form file: the first word is "object".
bool looksLikeObjectText(const QString& text) {
  // Compares the first seven characters of the trimmed text without regard to case, so "OBJECT
  // Form1: TForm1" qualifies and "objects" does not.
  return text.trimmed().left(7).compare(QStringLiteral("object "), Qt::CaseInsensitive) == 0 ||
         text.trimmed().left(7).compare(QStringLiteral("object\t"), Qt::CaseInsensitive) == 0;
}

const QMimeData* clipboardData() { return QApplication::clipboard()->mimeData(); }

}  // namespace

bool DesignSurface::canCopy() const {
  if (!active_ || !form_ || !streamer_) return false;
  std::vector<TControl*> copied = copyableSelection(selection_, *form_->form());
  // Copying needs at least one control sharing the last selected control's parent, with none of
  // them or their direct children locked against copy.
  return !copied.empty() && locks_.lockedBy(copied, lockNoCopy).empty();
}

bool DesignSurface::canCut() const {
  if (!canCopy()) return false;
  // Cut also deletes, so the same controls must be free of the delete lock too.
  return locks_.lockedBy(copyableSelection(selection_, *form_->form()), lockNoDelete).empty();
}

bool DesignSurface::canPaste() const {
  if (!active_ || !form_ || !streamer_) return false;
  const QMimeData* data = clipboardData();
  if (!data || !(data->hasFormat(clipboardFormat_) || (data->hasText() && looksLikeObjectText(data->text()))))
    return false;
  // The paste goes into the container that pasteContainer picks, which must not be locked against
  // insert.
  return !locks_.has(pasteContainer(selection_, *form_->form()), lockNoInsert);
}

void DesignSurface::copy() {
  if (!canCopy()) return;
  std::vector<TControl*> copied = copyableSelection(selection_, *form_->form());
  // The selection is narrowed to what is copied, even when streaming then fails.
  setSelection(copied);
  std::string binary;
  std::string text;
  try {
    binary = streamer_->binaryOf(copied);
    text = streamer_->textOf(copied);
  } catch (const std::exception& e) {
    showError(e.what());
    return;
  }
  // Built only after both streams succeed; the clipboard takes ownership of the mime data.
  auto* data = new QMimeData;
  data->setData(clipboardFormat_, QByteArray(binary.data(), static_cast<qsizetype>(binary.size())));
  // The text goes through the cp1252 conversion, and paste converts it back the same way.
  data->setText(fromCp1252(text));
  QApplication::clipboard()->setMimeData(data);
}

void DesignSurface::cut() {
  if (!canCut()) return;
  copy();
  // The copy runs first, while the selection still exists; deleteSelection then takes off the
  // narrowed selection.
  deleteSelection();
}

void DesignSurface::paste() {
  if (!canPaste()) return;
  const QMimeData* data = clipboardData();
  std::vector<std::unique_ptr<TControl>> pasted;
  try {
    // The binary format wins when both are present.
    if (data->hasFormat(clipboardFormat_)) {
      QByteArray bytes = data->data(clipboardFormat_);
      pasted = streamer_->fromBinary(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } else {
      pasted = streamer_->fromText(toCp1252(data->text()));
    }
  } catch (const std::exception& e) {
    showError(std::string("Der Inhalt der Zwischenablage ist nicht lesbar: ") + e.what());
    return;
  }
  if (pasted.empty()) return;
  TControl& form = *form_->form();
  TControl& container = pasteContainer(selection_, form);
  std::vector<TControl*> placed;
  for (auto& top : pasted) {
    // The form owns every control; a name already used on the form gives way
    // to a new default name.
    std::vector<TControl*> tree = controlTree(*top);
    std::vector<std::unique_ptr<TComponent>> owned;
    owned.push_back(std::move(top));
    // Index 0 is the top control, already held in owned. Each control below it is taken from its
    // own owner so the form can own it.
    for (std::size_t i = 1; i < tree.size(); ++i)
      if (TComponent* owner = tree[i]->Owner()) owned.push_back(owner->RemoveComponent(*tree[i]));
    for (auto& c : owned) {
      // An empty entry is skipped.
      if (!c) continue;
      // A name is replaced when it is empty or already on the form, including a name just given to
      // an earlier pasted control, so pasting the same clipboard twice renames the second set.
      if (c->Name().empty() || form.FindComponent(c->Name()))
        c->SetName(form.UniqueName(defaultNameBase(c->classInfo())));
      form.InsertComponent(std::move(c));
    }
    // Only the top control gets a new parent; the controls inside it keep the parents they came
    // with.
    tree.front()->SetParent(&container);
    placed.push_back(tree.front());
  }
  // inserted is false, so controlInserted is not emitted.
  placeNew(std::move(placed), false);
}

}  // namespace vn
